#include "games/chess/cgIncrementalNotation.h"

#include <utility>

#include "games/chess/cgNotation.h"

namespace tessel {

namespace {

// Whether two records ask the replay for the same move (the played details are the replay's own).
bool sameRequest(const cgSimpleMove& a, const cgSimpleMove& b) {
    return a.from == b.from && a.to == b.to && a.kind == b.kind && a.secondFrom == b.secondFrom &&
           a.secondTo == b.secondTo && a.attackingSquare == b.attackingSquare;
}

// Whether two boards, before any move, would replay a game alike: the same position and everything a
// duplicate carries over.
bool sameStart(const cgBoard& a, const cgBoard& b) {
    return a.squares == b.squares && a.boardWidth == b.boardWidth && a.boardHeight == b.boardHeight &&
           a.castlingAllowed == b.castlingAllowed && a.whiteHasCastled == b.whiteHasCastled &&
           a.blackHasCastled == b.blackHasCastled && a.duplicateValues() == b.duplicateValues();
}

}  // namespace

const std::string& cgIncrementalNotation::Write(const cgBoard& board) {
    cgBoard start = board.duplicate();
    start.revertToStart();
    if (!Continues(start, board)) {
        Restart(std::move(start));
    }
    for (size_t i = m_Written.size(); i < board.moves.size(); ++i) {
        if (!cgNotation::appendAlgebraicMove(*m_Replay, board.moves[i], m_Text)) {
            // The text stops here, as a full writing does; the next write starts over, so that it
            // reports the stop again.
            m_Start.reset();
            break;
        }
        m_Written.push_back(board.moves[i]);
    }
    return m_Text;
}

bool cgIncrementalNotation::Continues(const cgBoard& start, const cgBoard& board) const {
    if (!m_Start || !sameStart(*m_Start, start) || board.moves.size() < m_Written.size()) {
        return false;
    }
    for (size_t i = 0; i < m_Written.size(); ++i) {
        if (!sameRequest(m_Written[i], board.moves[i])) {
            return false;
        }
    }
    return true;
}

void cgIncrementalNotation::Restart(cgBoard start) {
    m_Replay = start;
    m_Start = std::move(start);
    m_Written.clear();
    m_Text.clear();
}

}  // namespace tessel
