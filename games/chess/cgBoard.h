#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/chess/cgMoveSet.h"
#include "games/chess/cgSimpleMove.h"

namespace tessel {

class cgNotation;

// The abstract chess position of a table: 64 signed piece codes (0 empty, 1 pawn, 2 rook, 3 knight,
// 4 bishop, 5 queen, 6 king; White positive, Black negative), the moves played, the turn and the
// bookkeeping for castling, en passant and promotion. Squares run row by row from a8 (0) to h1 (63).
// A board is not safe for two threads at once: every query plays and takes back moves on it.
// `squares` changes only through the board's own operations (construction, move, revert, LoadGame):
// the board keeps track of where the kings stand.
class cgBoard {
public:
    enum class OUTCOME : int32_t { Undecided = 0, Draw = 1, BlackWin = 2, WhiteWin = 3 };

    // clang-format off
    static constexpr std::array<int8_t, 64> defaultStartPosition = {
        -2, -3, -4, -5, -6, -4, -3, -2,
        -1, -1, -1, -1, -1, -1, -1, -1,
         0,  0,  0,  0,  0,  0,  0,  0,
         0,  0,  0,  0,  0,  0,  0,  0,
         0,  0,  0,  0,  0,  0,  0,  0,
         0,  0,  0,  0,  0,  0,  0,  0,
         1,  1,  1,  1,  1,  1,  1,  1,
         2,  3,  4,  5,  6,  4,  3,  2};
    // clang-format on

    std::vector<int8_t> squares;
    std::vector<cgSimpleMove> moves;
    int32_t moveCount = 0;
    int32_t revertCount = 0;
    bool whiteHasCastled = false;
    bool blackHasCastled = false;
    uint8_t illegalCellIndex = 65;
    uint8_t boardWidth = 8;
    uint8_t boardHeight = 8;
    bool castlingAllowed = true;
    std::vector<std::string> SquareNames;

    // The castling geometry and move counters a duplicate takes over from its source.
    struct DuplicateValues {
        uint8_t enPassantSquare = 65;
        uint8_t enPassantCapturesOn = 65;
        bool whiteToMove = true;
        uint8_t whiteLeftRookMoves = 255, whiteRightRookMoves = 255;
        uint8_t blackLeftRookMoves = 255, blackRightRookMoves = 255;
        uint8_t whiteKingMoves = 0, blackKingMoves = 0;
        std::vector<uint8_t> blackRooksStart, whiteRooksStart;
        uint8_t blackKingStart = 65, whiteKingStart = 65;
        std::vector<uint8_t> whiteLeftCastleCrossSquares, whiteRightCastleCrossSquares;
        std::vector<uint8_t> blackLeftCastleCrossSquares, blackRightCastleCrossSquares;
        uint8_t whiteKingLeftCastleTo = 65, whiteKingRightCastleTo = 65;
        uint8_t blackKingLeftCastleTo = 65, blackKingRightCastleTo = 65;
        uint8_t whiteRookLeftCastleTo = 65, whiteRookRightCastleTo = 65;
        uint8_t blackRookLeftCastleTo = 65, blackRookRightCastleTo = 65;
        friend bool operator==(const DuplicateValues&, const DuplicateValues&) = default;
    };

    // Without a list the board starts from the standard position. A list is taken as the position,
    // its kings and rooks counting as unmoved. Only 8 x 8 boards are supported; a list of the wrong
    // length or with a code that is no piece is refused with a log line (the board then starts from
    // the standard position).
    explicit cgBoard(std::optional<std::vector<int8_t>> positions = std::nullopt, uint8_t boardWidth = 8,
                     uint8_t boardHeight = 8, bool castlingAllowed = true);

    void generateHypotheticalMoves();
    cgBoard duplicate() const;
    DuplicateValues duplicateValues() const;
    void setDuplicateValues(const DuplicateValues& values);

    // Plays m and records it; the played record (with its captured type and promotion mark) is also
    // written back into m.
    void move(cgSimpleMove& m);
    void move(cgSimpleMove&& m) { move(m); }
    void revert();
    cgBoard& revertToStart();
    bool whiteTurnToMove() const { return _whiteTurnToMove; }
    void setWhiteTurnToMove(bool value) { _whiteTurnToMove = value; }
    // Replays the notation's moves, each matched to a strictly legal move of the side to move. A record
    // that matches none refuses the whole load (logged) and leaves the board as it was.
    bool LoadGame(const cgNotation& notation);

    std::vector<cgSimpleMove> findLegalMoves(bool asWhite);
    std::vector<cgSimpleMove> findStrictLegalMoves(bool asWhite);
    // The same lists written into a caller's buffer (cleared first), so that a caller that keeps its
    // buffers stops allocating once they have grown.
    void findLegalMoves(bool asWhite, std::vector<cgSimpleMove>& out);
    void findStrictLegalMoves(bool asWhite, std::vector<cgSimpleMove>& out);
    // The size of findStrictLegalMoves' list, with the same effects on the board, without the list.
    size_t countStrictLegalMoves(bool asWhite);
    bool verifyLegality(const cgSimpleMove& m);
    bool isChecked(bool asWhite) const;
    int32_t Evaluate() const;
    bool longCastlingRights(bool white) const;
    bool shortCastlingRights(bool white) const;
    // The square named by the text, or illegalCellIndex when no square has that name.
    uint8_t IndexFromCellName(std::string_view name) const;

    std::string moveToString(const cgSimpleMove& m) const;
    std::string boardToString() const;
    std::string boardToNeatString() const;

    // Whether an opponent piece of the given colour could take on the square (pawns by their
    // diagonals, sliders along open lines).
    bool isSquareAttacked(uint8_t square, bool byWhite) const;
    size_t squareCount() const { return squares.size(); }
    bool isSquare(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(squares.size()); }
    cgSimpleMove nullMove() const { return cgSimpleMove(illegalCellIndex, illegalCellIndex, 0); }
    bool isNullMove(const cgSimpleMove& m) const { return m.to == illegalCellIndex; }
    uint8_t enPassantSquare() const { return _enPassantSquare; }
    uint8_t enPassantCapturesOn() const { return _enPassantCapturesOn; }

    // The move set of a piece code on a square; none for an empty square or a code that is no piece.
    const cgMoveSet* _findMoveSetFor(int8_t code, uint8_t square) const;
    // The squares of the ray of a rook, bishop or queen set that passes through the square, from the
    // piece outward; none when the set has no rays or the square is on none.
    std::optional<std::vector<uint8_t>> _getFullRayFor(const cgMoveSet& set, uint8_t square) const;
    // The ray of the set that contains the square, from its start up to (not including) the square.
    std::vector<uint8_t> _getRayIn(const cgMoveSet& set, uint8_t square) const;
    // The squares that end a check by this move: the attacker's square and, for a slider, the squares
    // between it and the king.
    std::vector<uint8_t> _getBlockAttackSquares(const cgSimpleMove& checkingMove) const;
    // The moves the piece of the set can make in the current position.
    std::vector<cgSimpleMove> _removeIllegalMoves(const cgMoveSet& set) const;

private:
    friend struct cgBoardTestAccess;

    // A generated move before it becomes a record: castling keeps the rook's squares in `a`/`b`, en
    // passant the taken pawn's square in `a`.
    struct PackedMove {
        uint8_t from = 0;
        uint8_t to = 0;
        int8_t value = 0;
        cgMoveKind kind = cgMoveKind::Simple;
        uint8_t a = 0;
        uint8_t b = 0;
    };
    // The generator's own list: no piece has more than 27 targets, so no position overflows it.
    struct PackedList {
        static constexpr size_t Capacity = 64 * 27 + 2;
        std::array<PackedMove, Capacity> items;
        size_t count = 0;
        void clear() { count = 0; }
        void push_back(const PackedMove& m) { items[count++] = m; }
        bool empty() const { return count == 0; }
        size_t size() const { return count; }
        PackedMove& operator[](size_t i) { return items[i]; }
        const PackedMove* begin() const { return items.data(); }
        const PackedMove* end() const { return items.data() + count; }
    };
    struct KingSafety;
    struct MoveSetMap;
    void _generateAllPossibleMoves(uint8_t width, uint8_t height);
    void _createRules(uint8_t width, uint8_t height);
    void _findCastlingSquares(uint8_t kingSquare, uint8_t rookSquare, std::vector<uint8_t>& crossSquares,
                              uint8_t& kingTo, uint8_t& rookTo) const;
    static std::vector<uint8_t> _range(uint8_t start, uint8_t end);
    void _setUpCastlingFromPosition();
    void _updateEnPassant();
    void _findKingSafety(bool asWhite, KingSafety& safety) const;
    template <typename Add>
    void _generateOwnMoves(bool asWhite, const KingSafety& safety, Add&& add);
    template <typename Add>
    void _addCastlingMoves(bool asWhite, Add&& add);
    bool _kingMayStep(uint8_t to, bool asWhite) const;
    template <typename Decide>
    size_t _countSettledMoves(bool asWhite, const KingSafety& safety, int32_t& untriedPlays, Decide&& decide);
    void _writeInValueOrder(std::vector<cgSimpleMove>& out) const;
    static void _writeRecord(const PackedMove& m, cgSimpleMove& record);
    bool _isStrictlyLegal(const PackedMove& m, const KingSafety& safety, int32_t& untriedPlays);
    bool _tryOnSquares(const PackedMove& m, const KingSafety& safety, int32_t& untriedPlays);
    static cgSimpleMove _toRecord(const PackedMove& m);
    bool _attackedBy(uint8_t square, bool byWhite, bool withPawns) const;
    void _refreshSquare(uint8_t square);
    void _refreshSquaresOf(const cgSimpleMove& m);
    void _indexSquares();
    bool _castlingEligible(bool white, bool longSide) const;
    bool _kingPathSafe(uint8_t kingSquare, uint8_t kingTarget, bool opponentIsWhite) const;
    bool _kingAttacked(bool white) const;
    bool _isPlayable(const cgSimpleMove& m) const;
    void _countRookMove(const cgSimpleMove& m, int delta);
    void _countRookCapture(const cgSimpleMove& m, int delta);
    static void _bump(uint8_t& counter, int delta);
    std::string _rightsText() const;

    uint8_t _enPassantSquare = 65;
    uint8_t _enPassantCapturesOn = 65;
    bool _whiteTurnToMove = true;
    uint8_t _whiteLeftRookMoves = 255;
    uint8_t _whiteRightRookMoves = 255;
    uint8_t _blackLeftRookMoves = 255;
    uint8_t _blackRightRookMoves = 255;
    uint8_t _whiteKingMoves = 0;
    uint8_t _blackKingMoves = 0;
    std::vector<uint8_t> _blackRooksStart;
    std::vector<uint8_t> _whiteRooksStart;
    uint8_t _blackKingStart = 65;
    uint8_t _whiteKingStart = 65;
    std::vector<uint8_t> _whiteLeftCastleCrossSquares;
    std::vector<uint8_t> _whiteRightCastleCrossSquares;
    std::vector<uint8_t> _blackLeftCastleCrossSquares;
    std::vector<uint8_t> _blackRightCastleCrossSquares;
    uint8_t _whiteKingLeftCastleTo = 65;
    uint8_t _whiteKingRightCastleTo = 65;
    uint8_t _blackKingLeftCastleTo = 65;
    uint8_t _blackKingRightCastleTo = 65;
    uint8_t _whiteRookLeftCastleTo = 65;
    uint8_t _whiteRookRightCastleTo = 65;
    uint8_t _blackRookLeftCastleTo = 65;
    uint8_t _blackRookRightCastleTo = 65;
    uint8_t _whitePromotionBelow = 8;
    uint8_t _blackPromotionAbove = 54;
    uint8_t _pawnDoubleMoveDistance = 16;
    uint8_t _halfwaySquare = 32;
    // The move sets of every piece kind on every square. The geometry never changes after it is built,
    // so boards of one size share one table.
    std::shared_ptr<const MoveSetMap> _allHypotheticalMoves;
    // Scratch list of the own moves, reused by every query.
    PackedList _packed;
    // The squares of each colour's pieces and of its kings (white, black) as bit masks.
    std::array<uint64_t, 2> _pieceMasks{};
    std::array<uint64_t, 2> _kingMasks{};
};

}  // namespace tessel
