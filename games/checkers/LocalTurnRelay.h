#pragma once

#include "games/checkers/TurnRelay.h"

namespace Checkers {

class GameController;

// The turn and the clicks of a game on one client only (no room), the turn stored here. A click goes at
// once to the receiver (the table's board view) when one is set; without one it is applied to the model
// when its colour is the side to move.
class LocalTurnRelay : public TurnRelay {
public:
    explicit LocalTurnRelay(Checkers::GameController& controller) : m_Controller(controller) {}

    CheckerColor GetTurnColor() const override { return m_Turn; }
    void ChangeTurnColor() override;
    void ClickChecker(int32_t checkerId, UserColor userColor) override;
    void ClickSquare(int32_t squareId, UserColor userColor) override;

    void SetTurnColor(CheckerColor color) { m_Turn = color; }
    void SetReceiver(ClickReceiver* receiver) { m_Receiver = receiver; }

private:
    bool MayAct(UserColor userColor) const;

    Checkers::GameController& m_Controller;
    CheckerColor m_Turn = CheckerColor::White;
    ClickReceiver* m_Receiver = nullptr;
};

}  // namespace Checkers
