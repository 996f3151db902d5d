#pragma once

#include "games/checkers/BoardView.h"

namespace Checkers {

class GameController;

// A board view with nothing to show: moves end at once (so crowns are set at once) and the side to move
// comes from the controller's relay. For tools, benchmarks and games without a table.
class HeadlessBoardView : public BoardView {
public:
    explicit HeadlessBoardView(Checkers::GameController& controller) : m_Controller(controller) {}

    float MoveTime = 1.0f;

    void OnBoardPrepared(const std::vector<std::shared_ptr<Square>>& squares,
                         const std::vector<std::shared_ptr<Checker>>& checkers) override;
    void MarkSquares(const std::vector<std::shared_ptr<Square>>&) override {}
    void UnmarkSquares(const std::vector<std::shared_ptr<Square>>&) override {}
    void ShakeChecker(const Checker&) override {}
    void OnMoveChecker(const std::shared_ptr<Checker>& checker, bool capturedDuringTurn) override;
    void OnRemoveChecker(const std::shared_ptr<Checker>&) override {}
    void SetSuperChecker(const Checker&) override {}
    void Reset() override {}
    void SetCheckerHighlight(int32_t, float) override {}
    glm::vec3 CheckerWorldPosition(int32_t) const override { return glm::vec3(0.0f); }
    float AIMoveTime() const override { return MoveTime; }

private:
    Checkers::GameController& m_Controller;
};

}  // namespace Checkers
