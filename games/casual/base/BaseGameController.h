#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "games/casual/base/NumberedBrick.h"
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace tessel {

// What the casual puzzles share: a board of bricksCount.x columns by bricksCount.y rows drawn in
// fieldTransform's rectangle, (0, 0) being the bottom-left cell; the brick on each cell; the coin
// roll after a good move; and the game-over event. The game's scene object name is its settings key.
class BaseGameController : public platform::Behaviour {
public:
    static constexpr const char* kCoinEffect = "CoinVFX";
    static constexpr double kCoinEffectSeconds = 1.5;

    glm::ivec2 bricksCount{0, 0};
    platform::Ref<platform::ui::RectTransform> fieldTransform;
    // The template of every brick placed on the board, by its name in the template registry, and the
    // pivot of that template's rectangle.
    std::string brickPrefab;
    glm::vec2 brickPivot{0.5f, 0.5f};
    float coinProbability = 0.0f;
    platform::Ref<platform::Animator> fieldAnimator;

    // x columns of y cells; empty until the game starts.
    std::vector<std::vector<platform::Ref<NumberedBrick>>> field;

    platform::Event<> GameOver;

    bool IsOnBoard(glm::ivec2 cell) const;
    // The neighbours on the board, in the order up, down, left, right: the tie-break of every search.
    virtual std::vector<glm::ivec2> GetAdjacentCoords(glm::ivec2 cell) const;
    // Where a brick's anchor goes, from the board's bottom-left corner.
    virtual glm::vec2 GetBrickPosition(glm::vec2 cell) const;
    // Puts the brick on the board at the cell: anchored to the bottom-left corner, a child of the
    // board (keeping nothing of its world placement).
    void PlaceBrick(NumberedBrick& brick, glm::vec2 cell) const;

    // Earns a coin with coinProbability and shows the coin effect at the world position for 1.5 s.
    // Returns whether a coin was earned.
    bool RollCoin(const glm::vec3& worldPosition);
    // A uniform draw in [0, 1), so that a probability of 1 always pays and 0 never does.
    static float DrawBelowOne();

protected:
    void OnGameOver();
};

}  // namespace tessel
