#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "games/casual/base/NumberedBrick.h"
#include "games/casual/progress/UserProgress.h"
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scenes/SceneManager.h"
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
    // The brick on a cell of the board, none for an empty cell.
    NumberedBrick* BrickAt(glm::ivec2 cell) const {
        return field[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)].Get();
    }
    void SetBrickAt(glm::ivec2 cell, NumberedBrick* brick) {
        field[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)] = platform::Ref<NumberedBrick>(brick);
    }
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

    // The game's settings key: its scene object's name.
    std::string GameKey() const;

protected:
    void OnGameOver();

    // A copy of a template's root under the parent, as the component the template is made of; none
    // (with a warning) when the template is missing or is not one.
    template <typename T>
    static T* CreateFromTemplate(const std::string& templateName, platform::Entity* parent);
    // An empty board of bricksCount with a tile of the template on every cell, column by column;
    // each tile is handed over with its cell.
    void CreateField(const std::string& emptyTile,
                     const std::function<void(Brick&, glm::ivec2)>& tileCreated);
    // This game's stored or cached state, or a fresh one cached; the game becomes the current one.
    template <typename State>
    std::shared_ptr<State> TakeGameState();
    // The board in the stored encoding: a brick's value, 0 for an empty cell.
    std::vector<int32_t> EncodeField(const std::function<int32_t(const NumberedBrick&)>& valueOf) const;
    // Every cell, column by column.
    std::vector<glm::ivec2> Cells() const;

private:
    static void WarnMissingTemplate(const std::string& templateName, platform::Entity* copy);
};

template <typename T>
T* BaseGameController::CreateFromTemplate(const std::string& templateName, platform::Entity* parent) {
    platform::Entity* copy = platform::Instantiate(templateName, parent);
    T* component = copy ? copy->GetComponent<T>() : nullptr;
    if (!component) {
        WarnMissingTemplate(templateName, copy);
    }
    return component;
}

template <typename State>
std::shared_ptr<State> BaseGameController::TakeGameState() {
    UserProgress& progress = UserProgress::Current();
    const std::string key = GameKey();
    std::shared_ptr<State> state = progress.GetGameState<State>(key);
    if (!state) {
        state = std::make_shared<State>();
        progress.SetGameState(key, state);
    }
    progress.SetCurrentGameId(key);
    return state;
}

}  // namespace tessel
