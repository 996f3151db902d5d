/*
 * Runs a board on which a moved brick merges with its equal neighbours. Start builds the board and
 * restores or deals bricks; one click then selects a brick and a second sends it off. Its arrival
 * starts either a merge chain or a drop of the coming bricks, which may merge in turn. Callbacks
 * handed from one animation to the next link these steps, and isAnimating keeps clicks out while a
 * merge or drop runs.
 */
#include "games/casual/merge/GameController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "games/casual/merge/WaveAlgorithm.h"
#include "games/casual/progress/UserProgress.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace Varnesse {
namespace {

using tessel::NumberedBrick;
using MergeBrickRef = platform::Ref<NumberedBrick>;

constexpr int32_t kMergeNumberPowers = 4;
constexpr std::array<int32_t, 5> kMergeStartingNumbers = {2, 4, 8, 16, 32};

}  // namespace

int32_t GameController::ColorIndexOf(int32_t number) {
    // The max keeps zero and negative numbers out of log2 and gives them index 0. Rounding takes
    // the nearest whole power: 16 gives 4.
    return static_cast<int32_t>(std::lround(std::log2(static_cast<double>(std::max(number, 1)))));
}

int32_t GameController::RandomNumber() {
    // The upper bound is exclusive, so the shift is 0 to 3 and the result 1, 2, 4 or 8.
    return 1 << platform::Random::Range(0, kMergeNumberPowers);
}

void GameController::Start() {
    CreateField(emptyBrickPrefab, [this](tessel::Brick& tile, glm::ivec2 cell) {
        // The handler keeps the cell, since the click passes only the tile.
        tile.PointerClick.Add([this, cell](tessel::Brick*) { OnCellClick(cell); }, this);
    });
    // The coming bricks are drawn afresh at every start; only the board and score are resumed.
    ShowNextBricks();
    gameState = TakeGameState<tessel::GameState>();
    if (gameState->HasGameInProgress(bricksCount.x, bricksCount.y)) {
        const std::vector<int32_t> board = gameState->GetField();
        for (glm::ivec2 cell : Cells()) {
            if (const int32_t number = board[tessel::GameState::CellIndex(cell.x, cell.y, bricksCount.y)];
                number > 0) {
                // Restored bricks are placed without looking for merges; those wait for a move or
                // a drop.
                PlaceNewBrick(cell, number);
            }
        }
        return;
    }
    gameState->SetScore(0);
    PlaceStartingBricks();
}

// The coming bricks stand in a row, or a column in an area taller than wide, centred in their area;
// they take no clicks.
void GameController::ShowNextBricks() {
    // Drops only the references; DropNextBricks destroys the old bricks before it calls this.
    nextBricks.clear();
    auto* area = nextBricksParent ? nextBricksParent->GetComponent<platform::ui::RectTransform>() : nullptr;
    const bool column = area && area->Size().y > area->Size().x;
    for (int32_t i = 0; i < nextBricksCount; ++i) {
        NumberedBrick* brick = CreateFromTemplate<NumberedBrick>(brickPrefab, nextBricksParent.Get());
        if (!brick) {
            continue;
        }
        brick->SetNumber(RandomNumber());
        brick->SetColorIndex(ColorIndexOf(brick->Number()));
        if (platform::ui::RectTransform* rect = brick->Rect()) {
            // Offsets lie evenly around zero: three bricks get -1, 0 and 1, four get -1.5 to 1.5.
            // The factor 1.1 below leaves a gap of a tenth of a brick.
            const float offset = static_cast<float>(i) - static_cast<float>(nextBricksCount - 1) / 2.0f;
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition(column ? glm::vec2(0, -offset * rect->Size().y * 1.1f)
                                             : glm::vec2(offset * rect->Size().x * 1.1f, 0));
        }
        if (brick->sprite) {
            brick->sprite->SetRaycastTarget(false);
        }
        nextBricks.emplace_back(brick);
    }
}

void GameController::PlaceStartingBricks() {
    std::vector<glm::ivec2> free = Cells();
    for (int32_t number : kMergeStartingNumbers) {
        if (free.empty()) {
            return;
        }
        const auto drawn = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(free.size())));
        PlaceNewBrick(free[drawn], number);
        // A drawn cell leaves the list, so no two starting bricks share one.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

NumberedBrick* GameController::PlaceNewBrick(glm::ivec2 cell, int32_t number) {
    NumberedBrick* brick =
        CreateFromTemplate<NumberedBrick>(brickPrefab, fieldTransform ? fieldTransform->entity() : nullptr);
    // Without a brick the cell stays empty, and the caller gets null.
    if (!brick) {
        return nullptr;
    }
    PlaceBrick(*brick, cell);
    SetNumberAndColor(*brick, number);
    SetBrickAt(cell, brick);
    brick->PointerClick.Add(
        [this](tessel::Brick* clicked) { OnBrickClick(static_cast<NumberedBrick*>(clicked)); }, this);
    return brick;
}

// A brick on the board is named after its number, so that a look at the scene shows the board.
void GameController::SetNumberAndColor(NumberedBrick& brick, int32_t number) {
    brick.SetNumber(number);
    brick.SetColorIndex(ColorIndexOf(number));
    brick.entity()->SetName("Brick_" + std::to_string(number));
}

std::vector<glm::ivec2> GameController::EmptyCells() const {
    std::vector<glm::ivec2> empty;
    for (glm::ivec2 cell : Cells()) {
        if (!BrickAt(cell)) {
            empty.push_back(cell);
        }
    }
    return empty;
}

std::vector<glm::ivec2> GameController::GroupOf(glm::ivec2 cell) const {
    // The cell must hold a brick, since its number is read unchecked. MergeFrom relies on the cell
    // itself coming first in the result.
    const int32_t number = BrickAt(cell)->Number();
    return WaveAlgorithm::GetArea<MergeBrickRef>(
        field, cell, [this](glm::ivec2 at) { return GetAdjacentCoords(at); },
        [number](const MergeBrickRef& brick) { return brick && brick->Number() == number; });
}

std::vector<glm::ivec2> GameController::PathOf(
    glm::ivec2 from, glm::ivec2 to, const std::function<bool(const MergeBrickRef&)>& passes) const {
    return WaveAlgorithm::GetPath<MergeBrickRef>(
        field, from, to, [this](glm::ivec2 at) { return GetAdjacentCoords(at); }, passes);
}

void GameController::ClearSelection() {
    currentBrick = MergeBrickRef();
}

void GameController::OnBrickClick(NumberedBrick* brick) {
    // A brick travelling after a click does not set isAnimating, so another can be picked
    // meanwhile.
    if (isAnimating || !brick || brick == currentBrick.Get()) {
        return;
    }
    // The cell is found by searching the board; a brick that has left the board is not found and
    // the selection stays as it was.
    for (glm::ivec2 cell : Cells()) {
        if (BrickAt(cell) == brick) {
            brick->DoBlinkingAnimation();
            currentBrick = MergeBrickRef(brick);
            currentBrickCoords = cell;
            if (clickSfx) {
                clickSfx->Play();
            }
            return;
        }
    }
}

void GameController::OnCellClick(glm::ivec2 cell) {
    if (isAnimating || !currentBrick || !IsOnBoard(cell) || BrickAt(cell)) {
        return;
    }
    // An arrival or a merge since the selection may have taken the brick from its cell.
    const MergeBrickRef brick = currentBrick;
    if (BrickAt(currentBrickCoords) != brick.Get()) {
        ClearSelection();
        return;
    }
    const std::vector<glm::ivec2> path =
        PathOf(currentBrickCoords, cell, [](const MergeBrickRef& at) { return !at; });
    // The path includes the starting cell, so even a step to the next cell has two entries; fewer
    // means there is no way.
    if (path.size() < 2) {
        ClearSelection();
        NoPath.Invoke();
        return;
    }
    // The board changes before the animation starts, so clicks made during the journey already
    // find the old cell free and the new one taken.
    SetBrickAt(currentBrickCoords, nullptr);
    SetBrickAt(cell, brick.Get());
    ClearSelection();
    std::vector<glm::vec2> positions;
    for (glm::ivec2 step : path) {
        positions.push_back(GetBrickPosition(step));
    }
    // A brick sent on again while still travelling leaves its first way where it is.
    brick->StopMoving();
    brick->DoLocalPath(std::move(positions), [this, brick, cell] { OnArrived(brick, cell); });
}

void GameController::OnArrived(const MergeBrickRef& brick, glm::ivec2 cell) {
    // If the brick was merged away or sent on in the meantime, this cell no longer holds it, and
    // the arrival causes neither a merge nor a drop.
    if (!brick || BrickAt(cell) != brick.Get()) {
        return;
    }
    // With the default of 4, a group of three is no merge and brings the drop.
    if (static_cast<int32_t>(GroupOf(cell).size()) < bricksToMerge) {
        DropNextBricks([this] {
            SaveGame();
            EndIfBoardIsFull();
        });
        return;
    }
    // No check for a full board is needed here: by default a merge frees at least three cells.
    MergeFrom({cell}, [this] { SaveGame(); });
}

void GameController::DropNextBricks(Then then) {
    isAnimating = true;
    // The numbers are taken out before their bricks are destroyed and the row is refilled. They
    // are shared because the landing callbacks still need them after this method has returned.
    auto numbers = std::make_shared<std::vector<int32_t>>();
    for (const MergeBrickRef& next : nextBricks) {
        if (next) {
            numbers->push_back(next->Number());
            platform::Destroy(next->entity());
        }
    }
    ShowNextBricks();
    DropNumber(std::move(numbers), 0, std::move(then));
}

// Places one number, waits for its landing and any merges, then goes on to the next index. The
// empty cells are collected anew each time, because the previous brick filled one and its merges
// may have freed others. Numbers left over when the board is full are dropped from the game.
void GameController::DropNumber(std::shared_ptr<std::vector<int32_t>> numbers, size_t next, Then then) {
    const std::vector<glm::ivec2> empty = EmptyCells();
    if (next >= numbers->size() || empty.empty()) {
        isAnimating = false;
        SaveGame();
        then();
        return;
    }
    isAnimating = true;
    // The last empty cell is drawn only when it is the only one.
    const auto drawn =
        static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(empty.size()) - 1));
    const glm::ivec2 cell = empty[drawn];
    NumberedBrick* brick = PlaceNewBrick(cell, (*numbers)[next]);
    if (!brick) {
        DropNumber(std::move(numbers), next + 1, std::move(then));
        return;
    }
    brick->DoLandingAnimation([this, cell, numbers, next, then = std::move(then)]() mutable {
        MergeFrom({cell}, [this, numbers = std::move(numbers), next, then = std::move(then)]() mutable {
            DropNumber(std::move(numbers), next + 1, std::move(then));
        });
    });
    if (landingSfx) {
        landingSfx->Play();
    }
}

// Starts a merge at the first listed cell whose group is large enough, then returns. FinishMerge
// calls back with all the group's cells, so the grown brick is tested again and the emptied cells
// are skipped. Only when no cell gives a merge does the chain end and then run.
void GameController::MergeFrom(std::vector<glm::ivec2> cells, Then then) {
    isAnimating = true;
    for (glm::ivec2 cell : cells) {
        NumberedBrick* target = BrickAt(cell);
        if (!target) {
            continue;
        }
        const std::vector<glm::ivec2> group = GroupOf(cell);
        if (static_cast<int32_t>(group.size()) < bricksToMerge) {
            continue;
        }
        const int32_t number = target->Number();
        auto paths = std::make_shared<std::vector<BrickPath>>();
        // Index 0 is the target, which stays where it is.
        for (size_t i = 1; i < group.size(); ++i) {
            std::vector<glm::ivec2> way = PathOf(
                group[i], cell, [number](const MergeBrickRef& at) { return at && at->Number() == number; });
            if (!way.empty()) {
                // The first entry is the cell the brick already stands on.
                way.erase(way.begin());
            }
            paths->push_back({MergeBrickRef(BrickAt(group[i])), std::move(way)});
        }
        // Cleared only after all paths are found, because those paths run over the group's own
        // bricks.
        for (size_t i = 1; i < group.size(); ++i) {
            SetBrickAt(group[i], nullptr);
        }
        AnimatePaths(paths, [this, brick = MergeBrickRef(target), group, then = std::move(then)]() mutable {
            FinishMerge(brick, std::move(group), std::move(then));
        });
        return;
    }
    isAnimating = false;
    then();
}

// The bricks farthest away step first, so that all reach the target cell together.
void GameController::AnimatePaths(std::shared_ptr<std::vector<BrickPath>> paths, Then then) {
    // Longest first, so the front gives the longest way and the loop below can stop at the first
    // shorter one. Ways of 3, 2 and 1 cells move one brick in the first round, two in the second
    // and three in the last.
    std::stable_sort(paths->begin(), paths->end(),
                     [](const BrickPath& a, const BrickPath& b) { return a.path.size() > b.path.size(); });
    // An empty longest way means every brick has reached the target, so the moved ones can go.
    if (paths->empty() || paths->front().path.empty()) {
        for (const BrickPath& moved : *paths) {
            if (moved.brick) {
                platform::Destroy(moved.brick->entity());
            }
        }
        then();
        return;
    }
    const size_t longest = paths->front().path.size();
    auto steps = std::make_shared<size_t>(0);
    // Shared by all copies of the callback; only the one that brings the count to zero moves it
    // out.
    auto shared = std::make_shared<Then>(std::move(then));
    auto stepDone = [this, paths, steps, shared] {
        if (--*steps == 0) {
            AnimatePaths(paths, std::move(*shared));
        }
    };
    // Gathered before any move starts, so that the count is complete when the first callback
    // comes. Two moves give 3: two arrivals and the call at the end.
    std::vector<std::pair<MergeBrickRef, glm::vec2>> moves;
    for (BrickPath& moving : *paths) {
        if (moving.path.size() != longest) {
            break;
        }
        const glm::vec2 target = GetBrickPosition(moving.path.front());
        moving.path.erase(moving.path.begin());
        if (moving.brick) {
            moves.emplace_back(moving.brick, target);
        }
    }
    *steps = moves.size() + 1;
    for (auto& [brick, target] : moves) {
        brick->DoLocalMove(target, stepDone);
    }
    // Counted apart, so that a round whose bricks are all gone still goes on.
    stepDone();
}

void GameController::FinishMerge(const MergeBrickRef& brick, std::vector<glm::ivec2> cells, Then then) {
    // If the target vanished during the animation, the chain stops, but then must still run to
    // finish the move.
    if (!brick) {
        isAnimating = false;
        then();
        return;
    }
    if (mergingSfx) {
        mergingSfx->Play();
    }
    SetNumberAndColor(*brick, brick->Number() * bricksToMerge);
    brick->entity()->SetAsLastSibling();
    brick->DoMergingAnimation([this, brick, cells = std::move(cells), then = std::move(then)]() mutable {
        // The brick may be gone when the animation ends; that costs only the coin, and the chain
        // goes on.
        if (brick) {
            RollCoin(brick->entity()->Position());
        }
        MergeFrom(std::move(cells), std::move(then));
    });
    // Read after the number has grown: by default four 2s become an 8 and add 8 to the score, and
    // so do five.
    gameState->SetScore(gameState->Score() + brick->Number());
}

void GameController::SaveGame() {
    gameState->SetField(EncodeField([](const NumberedBrick& brick) { return brick.Number(); }));
    tessel::UserProgress::Current().SaveGameState(GameKey());
}

void GameController::EndIfBoardIsFull() {
    if (!EmptyCells().empty()) {
        return;
    }
    // Left set on purpose of the ending: this method does not clear it, so the full board ignores
    // further clicks.
    isAnimating = true;
    // The empty field is saved so that the next start deals a new game instead of restoring the
    // full board.
    gameState->SetField({});
    tessel::UserProgress::Current().SaveGameState(GameKey());
    OnGameOver();
}

}  // namespace Varnesse
