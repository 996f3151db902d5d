#pragma once

#include <cstdint>

#include "games/checkers/CheckersColors.h"

namespace Checkers {

// Where a relay hands each click it delivers: the board view, which applies a click to the model only
// when its colour has the room's turn and no board is being dealt.
class ClickReceiver {
public:
    virtual ~ClickReceiver() = default;
    virtual void OnCheckerClicked(int32_t checkerId, UserColor userColor) = 0;
    // True when the click moved a piece on this client.
    virtual bool OnSquareClicked(int32_t squareId, UserColor userColor) = 0;
};

// The room's turn and the clicks every client applies. The networked game sends clicks to every client,
// this one included; when a click call returns, it has been applied on this client.
class TurnRelay {
public:
    virtual ~TurnRelay() = default;

    virtual CheckerColor GetTurnColor() const = 0;
    // Flips the stored turn.
    virtual void ChangeTurnColor() = 0;
    virtual void ClickChecker(int32_t checkerId, UserColor userColor) = 0;
    virtual void ClickSquare(int32_t squareId, UserColor userColor) = 0;
};

}  // namespace Checkers
