#pragma once

#include <string>
#include <vector>

#include "games/chess/cgSimpleMove.h"
#include "games/chess/table/ChessUserColor.h"

namespace tessel {

class cgBoard;

// What the chess table asks of the network layer: the local seat's colour, every local move for the
// other clients, and the game to store for late joiners. A table without a network layer uses
// LocalChessTableNetwork.
class ChessTableNetwork {
public:
    virtual ~ChessTableNetwork() = default;
    virtual ChessUserColor CurrentUserColor() const = 0;
    virtual void SendMove(const cgSimpleMove& move) = 0;
    virtual void SaveBoard(const cgBoard& board) = 0;
};

// One table on one device: the seat is set by hand (White until then), sent moves and the stored game
// are kept for whoever looks, and the stored game is logged after every move.
class LocalChessTableNetwork : public ChessTableNetwork {
public:
    ChessUserColor seat = ChessUserColor::White;
    std::vector<cgSimpleMove> sentMoves;
    // The game in algebraic notation, as last stored.
    std::string savedBoard;
    int saveCount = 0;

    ChessUserColor CurrentUserColor() const override { return seat; }
    void SendMove(const cgSimpleMove& move) override { sentMoves.push_back(move); }
    void SaveBoard(const cgBoard& board) override;
};

}  // namespace tessel
