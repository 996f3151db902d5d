#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "games/checkers/Checker.h"
#include "games/checkers/Square.h"

namespace Checkers {

// What the rules model asks of the board's visuals. The scene's board controller implements it; the
// controller calls `Core::CheckForSuperChecker` back when a move's animation has finished.
class BoardView {
public:
    virtual ~BoardView() = default;

    virtual void OnBoardPrepared(const std::vector<std::shared_ptr<Square>>& squares,
                                 const std::vector<std::shared_ptr<Checker>>& checkers) = 0;
    virtual void MarkSquares(const std::vector<std::shared_ptr<Square>>& squares) = 0;
    virtual void UnmarkSquares(const std::vector<std::shared_ptr<Square>>& squares) = 0;
    virtual void ShakeChecker(const Checker& checker) = 0;
    virtual void OnMoveChecker(const std::shared_ptr<Checker>& checker, bool capturedDuringTurn) = 0;
    virtual void OnRemoveChecker(const std::shared_ptr<Checker>& checker) = 0;
    virtual void SetSuperChecker(const Checker& checker) = 0;
    // Empties the capture piles before a restart.
    virtual void Reset() = 0;

    // The "_Highlighted" float of the piece's material (0 or 1).
    virtual void SetCheckerHighlight(int32_t checkerId, float value) = 0;
    // World position of the piece's visual, where its sounds play.
    virtual glm::vec3 CheckerWorldPosition(int32_t checkerId) const = 0;
    // Seconds the bot waits before each of its moves.
    virtual float AIMoveTime() const = 0;
};

}  // namespace Checkers
