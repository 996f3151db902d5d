/*
 * Fills move records; the castling and en-passant constructors run the plain one first and then
 * mark the result.
 */
#include "games/chess/cgSimpleMove.h"

namespace tessel {

cgSimpleMove::cgSimpleMove(uint8_t from, uint8_t to, int8_t positionalVal)
    : from(from), to(to), positionalVal(positionalVal) {}

cgCastlingMove::cgCastlingMove(uint8_t from, uint8_t to, int8_t positionalVal, uint8_t rookFrom,
                               uint8_t rookTo)
    : cgSimpleMove(from, to, positionalVal) {
    // Members of the base cannot appear in this initializer list, so they are assigned here,
    // replacing the default kind.
    kind = cgMoveKind::Castling;
    secondFrom = rookFrom;
    secondTo = rookTo;
}

cgEnPassantMove::cgEnPassantMove(uint8_t from, uint8_t to, int8_t positionalVal, uint8_t attackedSquare)
    : cgSimpleMove(from, to, positionalVal) {
    kind = cgMoveKind::EnPassant;
    attackingSquare = attackedSquare;
}

}  // namespace tessel
