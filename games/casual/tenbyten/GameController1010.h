#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "games/casual/base/BaseGameController.h"
#include "games/casual/base/PlaySfx.h"
#include "games/casual/progress/GameState1010.h"
#include "games/casual/tenbyten/FigureController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// The ten-by-ten block puzzle: figures dragged from the tray onto the board, full columns and rows
// cleared, one point per placed brick and per cleared cell. The game ends when no figure left in the
// tray fits anywhere. A game in progress is saved after every placement and resumed at the next start.
class GameController1010 : public BaseGameController {
public:
    std::string emptyBrickPrefab;
    std::vector<platform::Ref<FigureController>> figureControllers;
    platform::Ref<PlaySfx> landingSfx;
    platform::Ref<PlaySfx> mergingSfx;
    platform::Ref<platform::ui::Text> scoreText;

    // Per tray slot: the figure's index in the table (-1 for an empty slot) and its turn in degrees.
    std::vector<int32_t> figures;
    std::vector<float> figureRotations;
    std::shared_ptr<GameState1010> gameState;

    // Whether the slot's figure, as turned, fits with its lowest left corner on the cell.
    bool Fits(const FigureController& slot, glm::ivec2 cell) const;
    // The board cell under a brick's pivot; may lie off the board.
    glm::ivec2 BoardCellOf(const NumberedBrick& brick) const;
    void PutFigure(FigureController& slot, int32_t figure, float degrees);

protected:
    void Start() override;

private:
    std::vector<glm::ivec2> BrickOffsets(const FigureController& slot) const;
    bool LoadGame();
    void PlaceNewBrick(glm::ivec2 cell);
    void DealFigures();
    void OnFigureUp(FigureController* slot);
    bool PlaceFigure(FigureController& slot);
    void ClearFullLines();
    bool TrayIsEmpty() const;
    bool AnyFigureFits() const;
    void EndIfNoFigureFits();
    void SaveGame();
    void AddScore(int32_t points);
    int32_t SlotIndex(const FigureController& slot) const;
};

}  // namespace tessel
