#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/chess/cgBoard.h"

namespace tessel::chesstesting {

// A board set up from the piece placement and side-to-move fields of a FEN text. Kings and rooks
// count as unmoved, as on any board built from a position list.
cgBoard BoardFromFen(const std::string& fen);

// A deterministic game of random strictly legal moves (coordinate form), at most `plies` long; it
// ends early at mate or stalemate.
std::vector<std::string> RandomGame(uint32_t seed, int plies);

// A long-lived chess program speaking the UCI protocol on pipes, used as an oracle when installed.
class UciOracle {
public:
    static constexpr const char* StockfishPath = "/usr/games/stockfish";

    // None when the program is not installed or does not answer.
    static std::unique_ptr<UciOracle> Start(const std::string& path = StockfishPath);
    ~UciOracle();
    UciOracle(const UciOracle&) = delete;
    UciOracle& operator=(const UciOracle&) = delete;

    // `position` is "startpos" or "fen ..."; answers the count below every move ("e2e4", "e7e8q").
    std::map<std::string, uint64_t> Divide(const std::string& position, const std::vector<std::string>& moves,
                                           int depth);
    // The node count with promotions to a queen only, descending into subtrees only where the counts
    // of `expected` (our own divide at each node) differ, so that positions without under-promotions
    // cost one query.
    uint64_t QueenOnlyPerft(const std::string& position, const std::vector<std::string>& moves, int depth);
    // The program's own perft node count of `position` ("startpos" or "fen ..."); none when it stops
    // answering.
    std::optional<uint64_t> Perft(const std::string& position, int depth);

private:
    UciOracle(int pid, int toChild, int fromChild);
    void send(const std::string& line);
    std::optional<std::string> readLine();

    int m_Pid = -1;
    int m_ToChild = -1;
    int m_FromChild = -1;
    std::string m_Buffer;
};

// Runs a shell command and answers its standard output, or none when it fails.
std::optional<std::string> RunCommand(const std::string& command);

}  // namespace tessel::chesstesting

namespace tessel {

// Read access to a board's private bookkeeping for tests.
struct cgBoardTestAccess {
    struct Bookkeeping {
        std::vector<int8_t> squares;
        size_t movesPlayed = 0;
        bool whiteToMove = true;
        uint8_t whiteLeftRook = 0, whiteRightRook = 0, blackLeftRook = 0, blackRightRook = 0;
        uint8_t whiteKing = 0, blackKing = 0;
        bool whiteHasCastled = false, blackHasCastled = false;
        bool operator==(const Bookkeeping&) const = default;
    };
    static Bookkeeping Snapshot(const cgBoard& b) {
        return {b.squares,
                b.moves.size(),
                b._whiteTurnToMove,
                b._whiteLeftRookMoves,
                b._whiteRightRookMoves,
                b._blackLeftRookMoves,
                b._blackRightRookMoves,
                b._whiteKingMoves,
                b._blackKingMoves,
                b.whiteHasCastled,
                b.blackHasCastled};
    }
    static void UpdateEnPassant(cgBoard& b) { b._updateEnPassant(); }
    static bool CastlingEligible(const cgBoard& b, bool white, bool longSide) {
        return b._castlingEligible(white, longSide);
    }
    static const std::vector<uint8_t>& WhiteRooksStart(const cgBoard& b) { return b._whiteRooksStart; }
    static const std::vector<uint8_t>& BlackRooksStart(const cgBoard& b) { return b._blackRooksStart; }
    static uint8_t WhiteKingStart(const cgBoard& b) { return b._whiteKingStart; }
    static uint8_t BlackKingStart(const cgBoard& b) { return b._blackKingStart; }
    // King and rook targets: white long, white short, black long, black short.
    static std::vector<uint8_t> CastleTargets(const cgBoard& b) {
        return {b._whiteKingLeftCastleTo,  b._whiteRookLeftCastleTo, b._whiteKingRightCastleTo,
                b._whiteRookRightCastleTo, b._blackKingLeftCastleTo, b._blackRookLeftCastleTo,
                b._blackKingRightCastleTo, b._blackRookRightCastleTo};
    }
    static const std::vector<uint8_t>& WhiteLongCross(const cgBoard& b) {
        return b._whiteLeftCastleCrossSquares;
    }
    static const std::vector<uint8_t>& WhiteShortCross(const cgBoard& b) {
        return b._whiteRightCastleCrossSquares;
    }
};

}  // namespace tessel
