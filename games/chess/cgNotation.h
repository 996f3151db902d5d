#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/chess/cgSimpleMove.h"

namespace tessel {

class cgBoard;

// Turns a game into text and text back into a game. The writer's algebraic form is what a room stores
// and late joiners read: "N. " move numbers, one space after every move (the last included), no check
// marks. The reader also takes games pasted from elsewhere.
class cgNotation {
public:
    enum class NotationType : int32_t { Algebraic = 0, Coordinate = 1 };
    enum class FormatType : int32_t { None = 0, PGN = 1 };

    std::vector<cgSimpleMove> moves;
    const cgBoard* board = nullptr;  // not owned; must outlive the notation's use

    explicit cgNotation(const cgBoard& board);

    void AddMove(const cgSimpleMove& m);
    // Coordinate text such as "e2-e4". Other forms, and text that names no squares, add nothing.
    void AddMove(std::string_view text, NotationType type);

    std::string writeFullNotation(NotationType type, FormatType format) const;
    // The algebraic text broken into lines, one move number per line.
    std::string getLogFriendlyNotation() const;

    // Writes the algebraic text of one more move of the game being replayed on `scratch` (move number
    // first when White moves) and plays the move there. A move that cannot be played is logged and
    // answers false, with nothing written.
    static bool appendAlgebraicMove(cgBoard& scratch, const cgSimpleMove& record, std::string& text);

    // Replaces `moves` with the moves read from the text, replayed from the standard start. Answers
    // false when the reading stopped at a token that names no playable move (the moves before it stay),
    // and before replaying anything for a text over kMaxReadBytes or kMaxReadHalfMoves moves: the
    // fifty-move rule ends every game well before that.
    bool Read(std::string_view text);
    static constexpr size_t kMaxReadBytes = 128 * 1024;
    static constexpr size_t kMaxReadHalfMoves = 12'000;

private:
    std::string _algebraicMoves() const;
    std::string _coordinateMoves() const;
    static std::string _pgnHeaders();
};

}  // namespace tessel
