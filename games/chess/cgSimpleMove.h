#pragma once

#include <cstdint>
#include <memory>

namespace tessel {

// What a move record stands for. The board plays each kind differently.
enum class cgMoveKind : uint8_t { Simple = 0, Castling = 1, EnPassant = 2 };

// One chess move: the unit the board plays, the engine ranks, the notation writes and the network
// sends. Records are values; the castling and en-passant forms below only set the kind and their extra
// squares, so a record copied into a plain list keeps everything it is.
struct cgSimpleMove {
    uint8_t from = 0;
    uint8_t to = 0;
    int8_t capturedType = 0;   // written when the move is played
    int8_t positionalVal = 0;  // ordering value given by the generator
    int32_t val = 0;           // search score written by the engine
    std::shared_ptr<cgSimpleMove> bestResponse;
    bool queened = false;  // written when the move is played

    cgMoveKind kind = cgMoveKind::Simple;
    uint8_t secondFrom = 0;       // castling: the rook's origin
    uint8_t secondTo = 0;         // castling: the rook's target
    uint8_t attackingSquare = 0;  // en passant: the square of the pawn it takes

    cgSimpleMove() = default;
    cgSimpleMove(uint8_t from, uint8_t to, int8_t positionalVal);

    cgSimpleMove duplicate() const { return *this; }
    bool isCastling() const { return kind == cgMoveKind::Castling; }
    bool isEnPassant() const { return kind == cgMoveKind::EnPassant; }
    // Same origin and target (the identity callers match moves by).
    bool sameSquares(const cgSimpleMove& other) const { return from == other.from && to == other.to; }
};

struct cgCastlingMove : cgSimpleMove {
    cgCastlingMove(uint8_t from, uint8_t to, int8_t positionalVal, uint8_t rookFrom, uint8_t rookTo);
};

struct cgEnPassantMove : cgSimpleMove {
    cgEnPassantMove(uint8_t from, uint8_t to, int8_t positionalVal, uint8_t attackedSquare);
};

}  // namespace tessel
