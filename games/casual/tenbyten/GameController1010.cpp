/*
 * Runs the block puzzle: restores or deals the tray, puts a released figure on the board, clears
 * full lines and ends the game when no figure left in the tray fits. A slot's PointerUp drives
 * each move through OnFigureUp, whose steps depend on the board and tray left by the step before.
 * The slots' brick lists decide what can be placed, while figures and figureRotations mirror the
 * tray by slot index for saving, with -1 for an empty slot.
 */
#include "games/casual/tenbyten/GameController1010.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "games/casual/tenbyten/Figures1010.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace tessel {
namespace {

constexpr int32_t kFigureColours = 6;
// What the saved board holds for a filled cell; any value above 0 reads back as one.
constexpr int32_t kFilledCellValue = 1;

glm::quat FigureTurn(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

int32_t RoundHalfToEvenCell(float value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

void GameController1010::Start() {
    // The field has to exist before LoadGame puts the stored bricks on it.
    CreateField(emptyBrickPrefab, nullptr);
    gameState = TakeGameState<GameState1010>();
    for (const auto& slot : figureControllers) {
        if (slot) {
            slot->PointerUp.Add(this, &GameController1010::OnFigureUp);
        }
    }
    if (!LoadGame()) {
        // Resets only the score; the best score moves upwards only and so survives.
        gameState->SetScore(0);
        DealFigures();
    }
}

bool GameController1010::LoadGame() {
    const std::vector<int32_t> board = gameState->GetField();
    if (!gameState->HasGameInProgress(bricksCount.x, bricksCount.y)) {
        return false;
    }
    for (glm::ivec2 cell : Cells()) {
        if (board[GameState::CellIndex(cell.x, cell.y, bricksCount.y)] > 0) {
            PlaceNewBrick(cell);
        }
    }
    std::vector<int32_t> stored = gameState->GetFigures();
    std::vector<float> turns = gameState->GetFigureRotations();
    if (stored.size() != figureControllers.size()) {
        return false;
    }
    // Makes turns[i] valid for every stored figure: with three figures, [90] becomes [90, 0, 0],
    // and surplus entries are cut off.
    turns.resize(stored.size(), 0.0f);
    for (size_t i = 0; i < stored.size(); ++i) {
        // A stored index outside the table (a damaged store) leaves its slot empty.
        if (!Figures1010::IsFigure(stored[i])) {
            // A slot that was empty when saved also comes this way, as its -1 is no index of the
            // table.
            stored[i] = -1;
        } else if (figureControllers[i]) {
            PutFigure(*figureControllers[i], stored[i], turns[i]);
        }
    }
    figures = std::move(stored);
    figureRotations = std::move(turns);
    return true;
}

void GameController1010::PlaceNewBrick(glm::ivec2 cell) {
    platform::Entity* board = fieldTransform ? fieldTransform->entity() : nullptr;
    NumberedBrick* brick = CreateFromTemplate<NumberedBrick>(brickPrefab, board);
    if (!brick) {
        return;
    }
    PlaceBrick(*brick, cell);
    // The saved board holds only filled or not, so a restored brick gets a new random colour.
    brick->SetColorIndex(platform::Random::Range(0, kFigureColours));
    SetBrickAt(cell, brick);
}

// Both lists get an entry for each slot, even a missing one, so that their indices stay in step
// with the slots. A turn draw of 3 is kept as 270 degrees.
void GameController1010::DealFigures() {
    figures.assign(figureControllers.size(), -1);
    figureRotations.assign(figureControllers.size(), 0.0f);
    for (size_t i = 0; i < figureControllers.size(); ++i) {
        const int32_t figure = platform::Random::Range(0, Figures1010::Count());
        const float degrees = static_cast<float>(platform::Random::Range(0, Figures1010::kTurns)) *
                              Figures1010::kQuarterTurnDegrees;
        if (figureControllers[i]) {
            PutFigure(*figureControllers[i], figure, degrees);
        }
        figures[i] = figure;
        figureRotations[i] = degrees;
    }
}

// Expects an index within the table and a slot without bricks, since the new ones are appended to
// its list. All bricks of a figure share one colour.
void GameController1010::PutFigure(FigureController& slot, int32_t figure, float degrees) {
    // The slot may still carry the turn of its last figure. The bricks are laid out upright, and
    // the last line turns them together.
    slot.entity()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    const int32_t colour = platform::Random::Range(0, kFigureColours);
    const Figure1010& shape = Figures1010::Figures[static_cast<size_t>(figure)];
    const glm::vec2 slotSize = slot.Rect() ? slot.Rect()->Size() : glm::vec2(0);
    // A quarter of the slot, so that the longest figure, four bricks in a row, just fills it.
    const glm::vec2 cell = slotSize * 0.25f;
    // Halves in floating point, so that the figure sits centred on its slot.
    const glm::vec2 half{static_cast<float>(shape.columns) / 2.0f, static_cast<float>(shape.rows) / 2.0f};
    for (glm::ivec2 at : shape.Bricks()) {
        NumberedBrick* brick = CreateFromTemplate<NumberedBrick>(brickPrefab, slot.entity());
        if (!brick) {
            continue;
        }
        slot.bricks.emplace_back(brick);
        if (platform::ui::RectTransform* rect = brick->Rect()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            // For "111" in a slot 100 wide, with the pivot in the middle, the cell is 25 and half
            // is 1.5: the bricks land at x -25, 0 and 25.
            rect->SetAnchoredPosition((glm::vec2(at) - half) * cell + cell * rect->Pivot());
        }
        brick->SetColorIndex(colour);
    }
    slot.entity()->SetLocalRotation(FigureTurn(degrees));
}

// Needs fieldTransform, which OnFigureUp checks. The result may lie off the board, so callers must
// test it.
glm::ivec2 GameController1010::BoardCellOf(const NumberedBrick& brick) const {
    const auto corners = fieldTransform->WorldCorners();
    const glm::vec2 bottomLeft{corners[0]};
    const glm::vec2 topRight{corners[2]};
    const glm::vec2 cellSize = (topRight - bottomLeft) / glm::vec2(bricksCount);
    const glm::vec2 pivot = brick.Rect() ? brick.Rect()->Pivot() : glm::vec2(0.5f);
    // Takes off the pivot's share, so that a brick lying exactly on a cell gives a whole number.
    // With the board's corner at (0, 0), cells of 10 and a middle pivot, a brick at (37, 12) gives
    // 3.2 and 0.7, that is cell (3, 1).
    const glm::vec2 offset = glm::vec2(brick.entity()->Position()) - bottomLeft - cellSize * pivot;
    return {RoundHalfToEvenCell(offset.x / cellSize.x), RoundHalfToEvenCell(offset.y / cellSize.y)};
}

void GameController1010::OnFigureUp(FigureController* slot) {
    if (!slot || !fieldTransform || !PlaceFigure(*slot)) {
        return;
    }
    // Before the refill and the search for a fit, as the cells freed here can make room for a
    // figure.
    ClearFullLines();
    if (TrayIsEmpty()) {
        DealFigures();
    }
    SaveGame();
    // After the save, because at the end of the game this stores an empty board, which a later
    // SaveGame would overwrite.
    EndIfNoFigureFits();
}

// The first brick's cell is the one under it; the others keep their places in the figure from
// there. Taking each brick's nearest cell on its own would put two bricks on one cell when the figure
// is dropped exactly between cells, where both round the same way.
bool GameController1010::PlaceFigure(FigureController& slot) {
    const std::vector<glm::ivec2> offsets = BrickOffsets(slot);
    if (offsets.empty()) {
        return false;
    }
    // The cell of the figure's lowest left corner: a first brick over (5, 4) with offset (1, 0)
    // gives (4, 4).
    const glm::ivec2 first = BoardCellOf(*slot.bricks.front()) - offsets.front();
    std::vector<std::pair<NumberedBrick*, glm::ivec2>> placements;
    // Checks every cell before anything is placed, so a refused drop changes neither board, score
    // nor slot. The offsets match slot.bricks one to one, and none of the bricks is null here.
    for (size_t i = 0; i < slot.bricks.size(); ++i) {
        const glm::ivec2 cell = first + offsets[i];
        if (!IsOnBoard(cell) || BrickAt(cell)) {
            return false;
        }
        placements.emplace_back(slot.bricks[i].Get(), cell);
    }
    for (auto [brick, cell] : placements) {
        PlaceBrick(*brick, cell);
        SetBrickAt(cell, brick);
        AddScore(1);
    }
    // Has to come before ResetPosition, while the slot still stands where the figure was dropped.
    RollCoin(slot.entity()->Position());
    if (landingSfx) {
        landingSfx->Play();
    }
    if (const int32_t index = SlotIndex(slot); index >= 0 && static_cast<size_t>(index) < figures.size()) {
        figures[static_cast<size_t>(index)] = -1;
    }
    // The bricks now belong to the board; with its list empty the slot counts as used up in
    // TrayIsEmpty and AnyFigureFits.
    slot.bricks.clear();
    slot.ResetPosition();
    return true;
}

// Collects all full columns and rows first and removes them afterwards; removing at once would
// open a gap in a row that crosses a full column. A cell in both is listed once, so a full row and
// column on a 10 by 10 board clear 19 cells for 19 points.
void GameController1010::ClearFullLines() {
    std::vector<glm::ivec2> listed;
    std::set<std::pair<int32_t, int32_t>> seen;
    auto list = [&](glm::ivec2 cell) {
        if (seen.insert({cell.x, cell.y}).second) {
            listed.push_back(cell);
        }
    };
    auto full = [&](glm::ivec2 from, glm::ivec2 step, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            if (!BrickAt(from + step * i)) {
                return false;
            }
        }
        return true;
    };
    for (int32_t x = 0; x < bricksCount.x; ++x) {
        if (full({x, 0}, {0, 1}, bricksCount.y)) {
            for (int32_t y = 0; y < bricksCount.y; ++y) {
                list({x, y});
            }
        }
    }
    for (int32_t y = 0; y < bricksCount.y; ++y) {
        if (full({0, y}, {1, 0}, bricksCount.x)) {
            for (int32_t x = 0; x < bricksCount.x; ++x) {
                list({x, y});
            }
        }
    }
    if (!listed.empty() && mergingSfx) {
        mergingSfx->Play();
    }
    for (glm::ivec2 cell : listed) {
        platform::Ref<NumberedBrick> brick(BrickAt(cell));
        // The brick may be gone by the time the animation ends, so the callback holds a Ref and
        // tests it.
        brick->DoMergingAnimation([brick] {
            if (brick) {
                platform::Destroy(brick->entity());
            }
        });
        // Frees the cell at once, not at the end of the animation, so the search for a fit in the
        // same move already sees it empty.
        SetBrickAt(cell, nullptr);
        AddScore(1);
    }
}

bool GameController1010::TrayIsEmpty() const {
    return std::none_of(figureControllers.begin(), figureControllers.end(),
                        [](const auto& slot) { return slot && slot->HoldsBricks(); });
}

// The figure's bricks as its slot turns them, each as a whole number of bricks from the figure's
// lowest left corner; none when a brick is missing.
std::vector<glm::ivec2> GameController1010::BrickOffsets(const FigureController& slot) const {
    const glm::quat turn = slot.entity()->LocalRotation();
    std::vector<std::pair<glm::vec2, glm::vec2>> turned;  // position, brick size
    glm::vec2 lowest{std::numeric_limits<float>::max()};
    for (const auto& brick : slot.bricks) {
        if (!brick || !brick->Rect()) {
            return {};
        }
        // Applies the slot's turn to the brick's place around the slot's centre. For "11" with
        // cells of 25 turned by 90 degrees, (-12.5, 0) and (12.5, 0) become (0, -12.5) and (0,
        // 12.5), giving the offsets (0, 0) and (0, 1).
        const glm::vec2 at{turn * glm::vec3(brick->Rect()->AnchoredPosition(), 0.0f)};
        turned.emplace_back(at, brick->Rect()->Size());
        lowest = glm::min(lowest, at);
    }
    std::vector<glm::ivec2> offsets;
    for (const auto& [at, size] : turned) {
        // Rounding also removes the small errors the turn leaves in the coordinates.
        offsets.emplace_back(RoundHalfToEvenCell((at.x - lowest.x) / size.x),
                             RoundHalfToEvenCell((at.y - lowest.y) / size.y));
    }
    return offsets;
}

bool GameController1010::Fits(const FigureController& slot, glm::ivec2 cell) const {
    const std::vector<glm::ivec2> offsets = BrickOffsets(slot);
    for (glm::ivec2 offset : offsets) {
        if (!IsOnBoard(cell + offset) || BrickAt(cell + offset)) {
            return false;
        }
    }
    // Without offsets there is nothing to place, so an empty slot or one with a missing brick does
    // not fit.
    return !offsets.empty();
}

// Tries each figure only in the turn its slot has. Offsets are never negative, so using every
// board cell as the figure's lowest left corner covers all positions.
bool GameController1010::AnyFigureFits() const {
    for (const auto& slot : figureControllers) {
        if (!slot || !slot->HoldsBricks()) {
            continue;
        }
        for (glm::ivec2 cell : Cells()) {
            if (Fits(*slot, cell)) {
                return true;
            }
        }
    }
    return false;
}

void GameController1010::EndIfNoFigureFits() {
    if (AnyFigureFits()) {
        return;
    }
    // An empty field has the wrong length for a game in progress, so the next Start deals a new
    // game instead of restoring this one.
    gameState->SetField({});
    UserProgress::Current().SaveGameState(GameKey());
    if (scoreText) {
        scoreText->SetText(std::to_string(gameState->Score()));
    }
    OnGameOver();
}

void GameController1010::SaveGame() {
    gameState->SetField(EncodeField([](const NumberedBrick&) { return kFilledCellValue; }));
    gameState->SetFigures(figures);
    gameState->SetFigureRotations(figureRotations);
    UserProgress::Current().SaveGameState(GameKey());
}

void GameController1010::AddScore(int32_t points) {
    gameState->SetScore(gameState->Score() + points);
}

// Compares addresses, not contents; -1 for a slot that is not in the tray.
int32_t GameController1010::SlotIndex(const FigureController& slot) const {
    for (size_t i = 0; i < figureControllers.size(); ++i) {
        if (figureControllers[i].Get() == &slot) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

}  // namespace tessel
