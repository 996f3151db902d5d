#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/chess/cgBoard.h"
#include "games/chess/cgSimpleMove.h"

namespace tessel {

// The algebraic text of a game (what cgNotation(board).writeFullNotation(Algebraic, None) gives),
// kept up to date as the game goes on. A game that carries on the one written last costs only its new
// moves; any other (a move taken back, a new or loaded game, another start position) is written again
// from its start.
class cgIncrementalNotation {
public:
    const std::string& Write(const cgBoard& board);

private:
    bool Continues(const cgBoard& start, const cgBoard& board) const;
    void Restart(cgBoard start);

    // The start position of the game written, that game replayed up to its last written move, and
    // the records written (as the board gave them).
    std::optional<cgBoard> m_Start;
    std::optional<cgBoard> m_Replay;
    std::vector<cgSimpleMove> m_Written;
    std::string m_Text;
};

}  // namespace tessel
