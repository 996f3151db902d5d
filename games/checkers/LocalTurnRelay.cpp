/*
 * Stores whose turn it is on a single client and routes clicks to a receiver or straight to the
 * model.
 */
#include "games/checkers/LocalTurnRelay.h"

#include "games/checkers/GameController.h"

namespace Checkers {

void LocalTurnRelay::ChangeTurnColor() {
    // The stored turn flips even without a model, so GetTurnColor stays right for a board prepared
    // later.
    m_Turn = tessel::OtherColor(m_Turn);
    if (m_Controller.CoreInstance) {
        m_Controller.CoreInstance->SetCurrentMoveColor(m_Turn);
    }
}

bool LocalTurnRelay::MayAct(UserColor userColor) const {
    // The null check also protects the callers, which use CoreInstance only after this returns
    // true.
    return m_Controller.CoreInstance && tessel::CheckerColorOf(userColor) == m_Turn;
}

void LocalTurnRelay::ClickChecker(int32_t checkerId, UserColor userColor) {
    if (m_Receiver) {
        m_Receiver->OnCheckerClicked(checkerId, userColor);
    } else if (MayAct(userColor)) {
        m_Controller.CoreInstance->FindAvailableSquares(checkerId, userColor);
    }
}

void LocalTurnRelay::ClickSquare(int32_t squareId, UserColor userColor) {
    if (m_Receiver) {
        m_Receiver->OnSquareClicked(squareId, userColor);
    } else if (MayAct(userColor)) {
        m_Controller.CoreInstance->TryToMoveChecker(squareId, userColor);
    }
}

}  // namespace Checkers
