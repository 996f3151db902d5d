/*
 * Lays out a board of bricks inside `fieldTransform`, turns its grid into a flat list of numbers
 * and pays out random coins. Empty tiles and bricks take their place from the same formula, so a
 * brick lines up with the tile of its cell. Cells() fixes the order in which tiles are created and
 * values are encoded.
 */
#include "games/casual/base/BaseGameController.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "games/casual/progress/UserProgress.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace tessel {

bool BaseGameController::IsOnBoard(glm::ivec2 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < bricksCount.x && cell.y < bricksCount.y;
}

// Diagonals don't count, and steps off the board are dropped: on a 3 x 3 board {0, 0} gives {0,
// 1}, then {1, 0}.
std::vector<glm::ivec2> BaseGameController::GetAdjacentCoords(glm::ivec2 cell) const {
    std::vector<glm::ivec2> neighbours;
    for (glm::ivec2 step : {glm::ivec2(0, 1), glm::ivec2(0, -1), glm::ivec2(-1, 0), glm::ivec2(1, 0)}) {
        if (IsOnBoard(cell + step)) {
            neighbours.push_back(cell + step);
        }
    }
    return neighbours;
}

// Scales the cell to the field's size and adds the pivot's share of one cell. With a 500 x 500
// field, 5 x 5 bricks and a pivot of one half, {2, 0} gives {250, 50}.
glm::vec2 BaseGameController::GetBrickPosition(glm::vec2 cell) const {
    if (!fieldTransform || bricksCount.x <= 0 || bricksCount.y <= 0) {
        return {0, 0};
    }
    const glm::vec2 size = fieldTransform->Size();
    const glm::vec2 cellSize{size.x / static_cast<float>(bricksCount.x),
                             size.y / static_cast<float>(bricksCount.y)};
    return cell * cellSize + cellSize * brickPivot;
}

// Moves only the brick's object; `field` is left as it was.
void BaseGameController::PlaceBrick(NumberedBrick& brick, glm::vec2 cell) const {
    if (!fieldTransform) {
        return;
    }
    brick.entity()->SetParent(fieldTransform->entity(), false);
    if (auto* rect = brick.GetComponent<platform::ui::RectTransform>()) {
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetAnchoredPosition(GetBrickPosition(cell));
    }
}

float BaseGameController::DrawBelowOne() {
    const float draw = std::uniform_real_distribution<float>(0.0f, 1.0f)(platform::Random::Generator());
    // Rounding can give the upper end itself; it belongs to the range's open side.
    return draw < 1.0f ? draw : std::nextafter(1.0f, 0.0f);
}

bool BaseGameController::RollCoin(const glm::vec3& worldPosition) {
    // The draw stays below one, so a probability of 0 never pays and 1 always does.
    if (!(DrawBelowOne() < coinProbability)) {
        return false;
    }
    UserProgress& progress = UserProgress::Current();
    progress.SetCoins(progress.Coins() + 1);
    platform::Entity* parent = fieldTransform ? fieldTransform->entity()->Parent() : nullptr;
    // The coin is already counted here, so a missing effect still returns true.
    platform::Entity* effect = platform::Resources::InstantiateTemplate(kCoinEffect, parent);
    if (!effect) {
        platform::Log::Warning(std::string("No ") + kCoinEffect +
                               " template: the coin is earned without its effect");
        return true;
    }
    effect->SetPosition(worldPosition);
    platform::Destroy(effect, kCoinEffectSeconds);
    return true;
}

std::string BaseGameController::GameKey() const {
    return entity()->Name();
}

void BaseGameController::WarnMissingTemplate(const std::string& templateName, platform::Entity* copy) {
    platform::Log::Warning("No brick template '" + templateName + "'");
    if (copy) {
        platform::Destroy(copy);
    }
}

std::vector<glm::ivec2> BaseGameController::Cells() const {
    std::vector<glm::ivec2> cells;
    // Column by column: a 2 x 3 board starts {0, 0}, {0, 1}, {0, 2}, {1, 0}, which puts a cell at
    // index x * bricksCount.y + y.
    for (int32_t x = 0; x < bricksCount.x; ++x) {
        for (int32_t y = 0; y < bricksCount.y; ++y) {
            cells.emplace_back(x, y);
        }
    }
    return cells;
}

void BaseGameController::CreateField(const std::string& emptyTile,
                                     const std::function<void(Brick&, glm::ivec2)>& tileCreated) {
    // Indexed x first, with every slot unset. Negative counts become 0, as the cast would
    // otherwise make them huge.
    field.assign(static_cast<size_t>(std::max(bricksCount.x, 0)),
                 std::vector<platform::Ref<NumberedBrick>>(static_cast<size_t>(std::max(bricksCount.y, 0))));
    platform::Entity* board = fieldTransform ? fieldTransform->entity() : nullptr;
    for (glm::ivec2 cell : Cells()) {
        Brick* tile = CreateFromTemplate<Brick>(emptyTile, board);
        // A tile that can't be created leaves a gap and gets no callback; the rest are still
        // built.
        if (!tile) {
            continue;
        }
        tile->entity()->SetName("Cell_" + std::to_string(cell.x) + "_" + std::to_string(cell.y));
        if (auto* rect = tile->GetComponent<platform::ui::RectTransform>()) {
            rect->SetAnchors({0, 0}, {0, 0});
            rect->SetAnchoredPosition(GetBrickPosition(cell));
        }
        if (tileCreated) {
            tileCreated(*tile, cell);
        }
    }
}

std::vector<int32_t> BaseGameController::EncodeField(
    const std::function<int32_t(const NumberedBrick&)>& valueOf) const {
    std::vector<int32_t> cells;
    for (glm::ivec2 cell : Cells()) {
        const NumberedBrick* brick = BrickAt(cell);
        // An empty cell encodes as 0, so a brick whose value is 0 reads the same as none.
        cells.push_back(brick ? valueOf(*brick) : 0);
    }
    return cells;
}

void BaseGameController::OnGameOver() {
    GameOver.Invoke();
}

}  // namespace tessel
