/*
 * Gives the model what a view owes it: the side to move when a board is ready, and the crown check
 * when a piece has moved.
 */
#include "games/checkers/HeadlessBoardView.h"

#include "games/checkers/GameController.h"

namespace Checkers {

void HeadlessBoardView::OnBoardPrepared(const std::vector<std::shared_ptr<Square>>&,
                                        const std::vector<std::shared_ptr<Checker>>&) {
    // Without a relay the model keeps its own side to move.
    if (m_Controller.CoreInstance && m_Controller.Relay) {
        m_Controller.CoreInstance->SetCurrentMoveColor(m_Controller.Relay->GetTurnColor());
    }
}

void HeadlessBoardView::OnMoveChecker(const std::shared_ptr<Checker>& checker, bool) {
    if (m_Controller.CoreInstance) {
        m_Controller.CoreInstance->CheckForSuperChecker(checker->Id);
    }
}

}  // namespace Checkers
