#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "games/casual/base/BaseGameController.h"
#include "games/casual/base/PlaySfx.h"
#include "games/casual/merge/BrickPath.h"
#include "games/casual/progress/GameState.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Varnesse {

// The number-merge bricks: the player picks a brick and an empty cell, and the brick travels there
// over empty cells. A group of at least bricksToMerge equal bricks around it merges into it (its
// number times bricksToMerge), which may set off further merges; a move that merges nothing lets the
// coming bricks drop onto random empty cells. The game ends when the board is full. The board is
// saved after every move.
class GameController : public tessel::BaseGameController {
public:
    int32_t bricksToMerge = 4;
    int32_t nextBricksCount = 3;
    std::string emptyBrickPrefab;
    platform::Ref<platform::Entity> nextBricksParent;
    platform::Ref<tessel::PlaySfx> clickSfx;
    platform::Ref<tessel::PlaySfx> landingSfx;
    platform::Ref<tessel::PlaySfx> mergingSfx;

    platform::Event<> NoPath;

    platform::Ref<tessel::NumberedBrick> currentBrick;
    glm::ivec2 currentBrickCoords{0};
    std::vector<platform::Ref<tessel::NumberedBrick>> nextBricks;
    bool isAnimating = false;
    std::shared_ptr<tessel::GameState> gameState;

    // The colour of a number: its power of two.
    static int32_t ColorIndexOf(int32_t number);

    void OnBrickClick(tessel::NumberedBrick* brick);
    void OnCellClick(glm::ivec2 cell);

protected:
    void Start() override;

private:
    using Then = std::function<void()>;

    static int32_t RandomNumber();
    void ShowNextBricks();
    void PlaceStartingBricks();
    tessel::NumberedBrick* PlaceNewBrick(glm::ivec2 cell, int32_t number);
    static void SetNumberAndColor(tessel::NumberedBrick& brick, int32_t number);
    std::vector<glm::ivec2> EmptyCells() const;
    std::vector<glm::ivec2> GroupOf(glm::ivec2 cell) const;
    std::vector<glm::ivec2> PathOf(
        glm::ivec2 from, glm::ivec2 to,
        const std::function<bool(const platform::Ref<tessel::NumberedBrick>&)>& passes) const;
    void ClearSelection();

    void OnArrived(const platform::Ref<tessel::NumberedBrick>& brick, glm::ivec2 cell);
    void DropNextBricks(Then then);
    void DropNumber(std::shared_ptr<std::vector<int32_t>> numbers, size_t next, Then then);
    void MergeFrom(std::vector<glm::ivec2> cells, Then then);
    void AnimatePaths(std::shared_ptr<std::vector<BrickPath>> paths, Then then);
    void FinishMerge(const platform::Ref<tessel::NumberedBrick>& brick, std::vector<glm::ivec2> cells,
                     Then then);
    void SaveGame();
    void EndIfBoardIsFull();
};

}  // namespace Varnesse
