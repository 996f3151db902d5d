#include "games/chess/cgBoard.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>

#include "games/chess/cgMoveGenerator.h"
#include "games/chess/cgNotation.h"
#include "games/chess/cgValueModifiers.h"
#include "platform/log/Log.h"

namespace tessel {

namespace {

constexpr int8_t Pawn = 1;
constexpr int8_t Rook = 2;
constexpr int8_t Knight = 3;
constexpr int8_t Bishop = 4;
constexpr int8_t Queen = 5;
constexpr int8_t King = 6;

int8_t kindOf(int8_t code) {
    return static_cast<int8_t>(code < 0 ? -code : code);
}

bool isWhitePiece(int8_t code) {
    return code > 0;
}

bool belongsTo(int8_t code, bool white) {
    return white ? code > 0 : code < 0;
}

// Slot of a piece code in the move-set table: the black pawn has its own sets, every other black
// piece uses the sets of its white counterpart.
int slotFor(int8_t code) {
    if (code == -Pawn) {
        return 0;
    }
    const int8_t kind = kindOf(code);
    return (kind >= Pawn && kind <= King) ? kind : -1;
}

bool isSlider(int8_t kind) {
    return kind == Rook || kind == Bishop || kind == Queen;
}

uint64_t bitOf(uint8_t square) {
    return uint64_t{1} << square;
}

// Whether a square among `among` holds the piece code.
bool anyHolds(uint64_t among, int8_t code, const int8_t* squares) {
    for (; among != 0; among &= among - 1) {
        if (squares[std::countr_zero(among)] == code) {
            return true;
        }
    }
    return false;
}

// The number of set bits. A build for every x86-64 processor makes std::popcount a library call, which
// costs more than the counting it stands for.
int countBits(uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((bits * 0x0101010101010101u) >> 56);
}

// A move set as the filter reads it. `nextMarker`, when there is one, holds for every entry the index
// of the next marker, so that a ray closed by a piece is left in one jump.
struct SetView {
    const int8_t* targets = nullptr;
    const int8_t* values = nullptr;
    const uint8_t* nextMarker = nullptr;
    size_t size = 0;
    int8_t type = 0;
    uint8_t from = 0;
};

// The moves the piece of a set can make on these squares, passed to emit(target, value, kind, taken
// pawn's square). Sliding pieces move along each ray up to the first piece and take it when it is an
// opponent's; knights and kings reach every square not holding an own piece; a pawn steps forward
// onto empty squares (its double step only over a free square) and takes diagonally, also en passant
// the pawn that has just made its double step.
template <typename Emit>
void forEachFilteredMove(const SetView& set, const int8_t* squares, size_t squareCount,
                         uint8_t enPassantSquare, uint8_t enPassantCapturesOn, Emit&& emit) {
    const int8_t mover = squares[set.from];
    auto captureValue = [](int8_t taken) {
        return static_cast<int8_t>(kindOf(taken) == King ? cgValueModifiers::AlphaBeta_Weight_Check
                                                         : cgValueModifiers::AlphaBeta_Weight_Capture);
    };
    // The same walk for the common kinds, without the bookkeeping the general one needs.
    if (set.type == Knight || set.type == King) {
        for (size_t k = 0; k < set.size; ++k) {
            const auto target = static_cast<uint8_t>(set.targets[k]);
            const int8_t t = squares[target];
            if (t == 0) {
                emit(target, set.values[k], cgMoveKind::Simple, uint8_t{0});
            } else if ((t ^ mover) < 0) {
                emit(target, captureValue(t), cgMoveKind::Simple, uint8_t{0});
            }
        }
        return;
    }
    if (isSlider(set.type) && set.nextMarker != nullptr) {
        for (size_t k = 0; k < set.size; ++k) {
            const int8_t e = set.targets[k];
            if (e < 0) {
                continue;
            }
            const auto target = static_cast<uint8_t>(e);
            const int8_t t = squares[target];
            if (t == 0) {
                emit(target, set.values[k], cgMoveKind::Simple, uint8_t{0});
                continue;
            }
            if ((t ^ mover) < 0) {
                emit(target, captureValue(t), cgMoveKind::Simple, uint8_t{0});
            }
            k = set.nextMarker[k];  // the ray ends at the first piece
        }
        return;
    }
    const bool pawnSet = set.type == Pawn || set.type == -Pawn;
    const bool reopenEachEntry = set.type == King || set.type == Knight;
    bool capturesAllowed = !pawnSet;
    bool forwardPhase = true;
    bool rayOpen = true;
    for (size_t k = 0; k < set.size; ++k) {
        const int8_t e = set.targets[k];
        if (reopenEachEntry) {
            rayOpen = true;
        }
        if (e == cgMoveSet::RayEnd) {
            rayOpen = true;
            continue;
        }
        if (e == cgMoveSet::CaptureMarker) {
            forwardPhase = false;
            capturesAllowed = true;
            continue;
        }
        if (!rayOpen && forwardPhase) {
            continue;
        }
        const auto target = static_cast<uint8_t>(e);
        const int8_t t = squares[target];
        if (forwardPhase && t == 0) {
            emit(target, set.values[k], cgMoveKind::Simple, uint8_t{0});
            continue;
        }
        const bool closesRay = t != 0;
        const bool opponent = mover > 0 ? t < 0 : t > 0;
        if (opponent && capturesAllowed) {
            emit(target, captureValue(t), cgMoveKind::Simple, uint8_t{0});
        } else if (!forwardPhase && capturesAllowed && t == 0 && target == enPassantSquare) {
            const int8_t victim = enPassantCapturesOn < squareCount ? squares[enPassantCapturesOn] : 0;
            if (kindOf(victim) == Pawn && (mover > 0) != (victim > 0)) {
                emit(target, static_cast<int8_t>(cgValueModifiers::AlphaBeta_Weight_Capture),
                     cgMoveKind::EnPassant, enPassantCapturesOn);
            }
        }
        if (closesRay) {
            rayOpen = false;
            if (forwardPhase && !reopenEachEntry && set.nextMarker != nullptr) {
                k = set.nextMarker[k] - 1u;  // straight on to the marker that ends this ray
            }
        }
    }
}

}  // namespace

struct cgBoard::MoveSetMap {
    // A set laid out flat for the generator (a queen on 8 x 8 has 35 entries with its markers).
    struct FlatSet {
        static constexpr size_t Capacity = 40;
        uint8_t size = 0;
        int8_t type = 0;
        std::array<int8_t, Capacity> targets{};
        std::array<int8_t, Capacity> values{};
        std::array<uint8_t, Capacity> nextMarker{};
    };

    // The same geometry as bit masks, for counting moves without listing them. Pawn masks are
    // indexed white, black.
    struct SquareMasks {
        uint64_t knight = 0;
        uint64_t king = 0;
        std::array<uint64_t, 2> pawnStep{};    // the single step forward
        std::array<uint64_t, 2> pawnDouble{};  // the double step, from the start row only
        std::array<uint64_t, 2> pawnTakes{};   // the diagonal captures
        std::array<uint64_t, 8> lines{};       // the queen's rays, in its set's order
    };

    size_t squareCount = 0;
    std::vector<cgMoveSet> sets;      // 7 slots of squareCount sets each
    std::vector<FlatSet> flat;        // the same sets, flat
    std::vector<SquareMasks> masks;   // one per square
    std::array<bool, 8> lineRises{};  // whether a ray's squares come in rising order

    const cgMoveSet* find(int8_t code, uint8_t square) const {
        const int slot = slotFor(code);
        if (slot < 0 || square >= squareCount) {
            return nullptr;
        }
        return &sets[static_cast<size_t>(slot) * squareCount + square];
    }

    // Only for piece codes on squares of the board.
    const FlatSet& flatFor(int8_t code, uint8_t square) const {
        return flat[static_cast<size_t>(slotFor(code)) * squareCount + square];
    }

    // The square of the ray's squares among `squares` that is nearest the ray's start.
    uint8_t nearest(uint64_t squares, size_t ray) const {
        return static_cast<uint8_t>(lineRises[ray] ? std::countr_zero(squares)
                                                   : 63 - std::countl_zero(squares));
    }

    // The squares a rook (the straight rays), bishop (the diagonal ones) or queen (all) on the square
    // reaches over the occupied squares: each ray up to and including its first piece.
    uint64_t slides(uint8_t square, int8_t kind, uint64_t occupied) const {
        const SquareMasks& from = masks[square];
        const size_t first = kind == Bishop ? 1 : 0;
        const size_t stride = kind == Queen ? 1 : 2;
        uint64_t reach = 0;
        for (size_t ray = first; ray < from.lines.size(); ray += stride) {
            uint64_t line = from.lines[ray];
            if (const uint64_t blockers = line & occupied; blockers != 0) {
                line &= ~masks[nearest(blockers, ray)].lines[ray];
            }
            reach |= line;
        }
        return reach;
    }

    static SetView View(const FlatSet& set, uint8_t from) {
        return {set.targets.data(), set.values.data(), set.nextMarker.data(), set.size, set.type, from};
    }

    static FlatSet Flatten(const cgMoveSet& set) {
        FlatSet flat;
        flat.type = set.type;
        flat.size = static_cast<uint8_t>(std::min(set.moves.size(), FlatSet::Capacity));
        size_t marker = flat.size;
        for (size_t k = flat.size; k-- > 0;) {
            flat.targets[k] = set.moves[k];
            flat.values[k] = set.positionalValues[k];
            if (set.moves[k] < 0) {
                marker = k;
            }
            flat.nextMarker[k] = static_cast<uint8_t>(marker);
        }
        return flat;
    }

    static std::shared_ptr<const MoveSetMap> Build(uint8_t width, uint8_t height) {
        auto map = std::make_shared<MoveSetMap>();
        map->squareCount = static_cast<size_t>(width) * height;
        map->sets.resize(7 * map->squareCount);
        const cgMoveGenerator generator(width, height);
        for (size_t i = 0; i < map->squareCount; ++i) {
            const auto square = static_cast<uint8_t>(i);
            auto put = [&](int8_t code, const std::vector<int32_t>& targets) {
                map->sets[static_cast<size_t>(slotFor(code)) * map->squareCount + i] =
                    cgMoveSet(targets, square, code, map->squareCount);
            };
            put(Queen, generator.FindRayMoves(generator.queenDirections, square));
            put(Rook, generator.FindRayMoves(generator.rookDirections, square));
            put(Bishop, generator.EmulateBishopAt(square));
            put(Knight, generator.EmulateKnightAt(square));
            put(King, generator.EmulateKingAt(square));
            put(Pawn, generator.EmulatePawnAt(square, true));
            put(-Pawn, generator.EmulatePawnAt(square, false));
        }
        map->flat.reserve(map->sets.size());
        for (const cgMoveSet& set : map->sets) {
            map->flat.push_back(Flatten(set));
        }
        for (size_t ray = 0; ray < map->lineRises.size(); ++ray) {
            map->lineRises[ray] = generator.queenDirections[ray] > 0;
        }
        map->masks.resize(map->squareCount);
        for (size_t i = 0; i < map->squareCount; ++i) {
            map->masks[i] = map->MasksOf(static_cast<uint8_t>(i));
        }
        return map;
    }

    // The masks of a square, read off its flat sets.
    SquareMasks MasksOf(uint8_t square) const {
        SquareMasks masks;
        auto all = [](const FlatSet& set) {
            uint64_t targets = 0;
            for (size_t k = 0; k < set.size; ++k) {
                if (set.targets[k] >= 0) {
                    targets |= bitOf(static_cast<uint8_t>(set.targets[k]));
                }
            }
            return targets;
        };
        masks.knight = all(flatFor(Knight, square));
        masks.king = all(flatFor(King, square));
        for (size_t colour = 0; colour < 2; ++colour) {
            const FlatSet& pawn = flatFor(colour == 0 ? Pawn : -Pawn, square);
            bool captures = false;
            int forward = 0;
            for (size_t k = 0; k < pawn.size; ++k) {
                const int8_t e = pawn.targets[k];
                if (e == cgMoveSet::CaptureMarker) {
                    captures = true;
                } else if (e >= 0 && captures) {
                    masks.pawnTakes[colour] |= bitOf(static_cast<uint8_t>(e));
                } else if (e >= 0) {
                    (forward++ == 0 ? masks.pawnStep : masks.pawnDouble)[colour] =
                        bitOf(static_cast<uint8_t>(e));
                }
            }
        }
        const FlatSet& queen = flatFor(Queen, square);
        size_t ray = 0;
        for (size_t k = 0; k < queen.size; ++k) {
            const int8_t e = queen.targets[k];
            if (e == cgMoveSet::RayEnd) {
                ++ray;
            } else {
                masks.lines[ray] |= bitOf(static_cast<uint8_t>(e));
            }
        }
        return masks;
    }

    static std::shared_ptr<const MoveSetMap> ForStandardBoard() {
        static const std::shared_ptr<const MoveSetMap> standard = Build(8, 8);
        return standard;
    }
};

// What the positions of the own kings allow: the pieces giving check, the squares that answer a
// single check, and the pieces pinned to a king with the squares they may still go to.
struct cgBoard::KingSafety {
    int kings = 0;     // own kings on the board: 0, 1, or 2 for two or more
    uint8_t king = 0;  // the king's square when there is exactly one
    int checkers = 0;
    uint8_t checker = 0;  // with one check: the checking piece's square
    uint64_t block = 0;   // with one check: that square and the squares between it and the king
    uint64_t pinned = 0;
    std::array<uint64_t, 64> pinLine;  // for a pinned piece: the line to its pinner, pinner included
};

// ---------------------------------------------------------------------------------------------
// Construction and copies

cgBoard::cgBoard(std::optional<std::vector<int8_t>> positions, uint8_t width, uint8_t height, bool castling)
    : castlingAllowed(castling) {
    if (width != 8 || height != 8) {
        platform::Log::Error("Chess board of " + std::to_string(width) + " x " + std::to_string(height) +
                             " is not supported; using 8 x 8");
    }
    if (positions) {
        const bool rightLength = positions->size() == defaultStartPosition.size();
        const bool allPieces = std::all_of(positions->begin(), positions->end(),
                                           [](int8_t code) { return code >= -King && code <= King; });
        if (rightLength && allPieces) {
            squares = std::move(*positions);
        } else {
            platform::Log::Error(rightLength ? "Chess position refused: a square holds no piece code"
                                             : "Chess position refused: it needs 64 squares");
        }
    }
    if (squares.empty()) {
        squares.assign(defaultStartPosition.begin(), defaultStartPosition.end());
    }
    _generateAllPossibleMoves(8, 8);
    _setUpCastlingFromPosition();
    _indexSquares();
}

void cgBoard::_generateAllPossibleMoves(uint8_t width, uint8_t height) {
    boardWidth = width;
    boardHeight = height;
    _createRules(width, height);
    _allHypotheticalMoves = MoveSetMap::ForStandardBoard();
}

void cgBoard::generateHypotheticalMoves() {
    _generateAllPossibleMoves(boardWidth, boardHeight);
}

void cgBoard::_createRules(uint8_t width, uint8_t height) {
    _whitePromotionBelow = width;
    _pawnDoubleMoveDistance = static_cast<uint8_t>(2 * width);
    _blackPromotionAbove = static_cast<uint8_t>(width * (height - 1));
    illegalCellIndex = static_cast<uint8_t>(width * height + 1);
    _halfwaySquare = static_cast<uint8_t>(width * (height / 2));
    _enPassantSquare = illegalCellIndex;
    _enPassantCapturesOn = illegalCellIndex;
    SquareNames.clear();
    for (int rank = height; rank >= 1; --rank) {
        for (int file = 0; file < width; ++file) {
            SquareNames.push_back(std::string(1, static_cast<char>('a' + file)) + std::to_string(rank));
        }
    }
}

std::vector<uint8_t> cgBoard::_range(uint8_t start, uint8_t end) {
    std::vector<uint8_t> between;
    if (start < end) {
        for (int i = start + 1; i < end; ++i)
            between.push_back(static_cast<uint8_t>(i));
    } else {
        for (int i = start - 1; i > end; --i)
            between.push_back(static_cast<uint8_t>(i));
    }
    return between;
}

void cgBoard::_findCastlingSquares(uint8_t kingSquare, uint8_t rookSquare, std::vector<uint8_t>& crossSquares,
                                   uint8_t& kingTo, uint8_t& rookTo) const {
    crossSquares = _range(kingSquare, rookSquare);
    const int n = (static_cast<int>(crossSquares.size()) + 2) / 2;
    if (kingSquare < rookSquare) {
        kingTo = static_cast<uint8_t>(kingSquare + n);
        rookTo = static_cast<uint8_t>(kingTo - 1);
    } else {
        kingTo = static_cast<uint8_t>(kingSquare - n);
        rookTo = static_cast<uint8_t>(kingTo + 1);
    }
}

void cgBoard::_setUpCastlingFromPosition() {
    _blackRooksStart.clear();
    _whiteRooksStart.clear();
    _blackKingStart = illegalCellIndex;
    _whiteKingStart = illegalCellIndex;
    for (size_t i = 0; i < squares.size(); ++i) {
        const auto square = static_cast<uint8_t>(i);
        switch (squares[i]) {
            case -Rook:
                _blackRooksStart.push_back(square);
                break;
            case Rook:
                _whiteRooksStart.push_back(square);
                break;
            case -King:
                _blackKingStart = square;
                break;
            case King:
                _whiteKingStart = square;
                break;
            default:
                break;
        }
    }
    _whiteLeftRookMoves = _whiteRightRookMoves = _blackLeftRookMoves = _blackRightRookMoves = 255;
    _whiteKingMoves = _blackKingMoves = 0;
    whiteHasCastled = blackHasCastled = true;

    // A rook can castle only with a king on its own rank; without one its counter stays at 255.
    auto setUpSide = [this](const std::vector<uint8_t>& rooks, uint8_t king, bool& hasCastled,
                            std::vector<uint8_t>& leftCross, uint8_t& kingLeftTo, uint8_t& rookLeftTo,
                            uint8_t& leftMoves, std::vector<uint8_t>& rightCross, uint8_t& kingRightTo,
                            uint8_t& rookRightTo, uint8_t& rightMoves) {
        if (rooks.empty()) {
            return;
        }
        hasCastled = false;
        auto sameRank = [&](uint8_t rook) {
            return isSquare(king) && rook / boardWidth == king / boardWidth;
        };
        if (sameRank(rooks[0])) {
            _findCastlingSquares(king, rooks[0], leftCross, kingLeftTo, rookLeftTo);
            leftMoves = 0;
        }
        if (rooks.size() >= 2 && sameRank(rooks[1])) {
            _findCastlingSquares(king, rooks[1], rightCross, kingRightTo, rookRightTo);
            rightMoves = 0;
        }
    };
    setUpSide(_whiteRooksStart, _whiteKingStart, whiteHasCastled, _whiteLeftCastleCrossSquares,
              _whiteKingLeftCastleTo, _whiteRookLeftCastleTo, _whiteLeftRookMoves,
              _whiteRightCastleCrossSquares, _whiteKingRightCastleTo, _whiteRookRightCastleTo,
              _whiteRightRookMoves);
    setUpSide(_blackRooksStart, _blackKingStart, blackHasCastled, _blackLeftCastleCrossSquares,
              _blackKingLeftCastleTo, _blackRookLeftCastleTo, _blackLeftRookMoves,
              _blackRightCastleCrossSquares, _blackKingRightCastleTo, _blackRookRightCastleTo,
              _blackRightRookMoves);
}

cgBoard cgBoard::duplicate() const {
    cgBoard copy(squares, boardWidth, boardHeight, castlingAllowed);
    copy.moves.reserve(moves.size());
    for (const cgSimpleMove& m : moves) {
        copy.moves.push_back(m.duplicate());
    }
    copy.setDuplicateValues(duplicateValues());
    return copy;
}

cgBoard::DuplicateValues cgBoard::duplicateValues() const {
    DuplicateValues values;
    values.enPassantSquare = _enPassantSquare;
    values.enPassantCapturesOn = _enPassantCapturesOn;
    values.whiteToMove = _whiteTurnToMove;
    values.whiteLeftRookMoves = _whiteLeftRookMoves;
    values.whiteRightRookMoves = _whiteRightRookMoves;
    values.blackLeftRookMoves = _blackLeftRookMoves;
    values.blackRightRookMoves = _blackRightRookMoves;
    values.whiteKingMoves = _whiteKingMoves;
    values.blackKingMoves = _blackKingMoves;
    values.blackRooksStart = _blackRooksStart;
    values.whiteRooksStart = _whiteRooksStart;
    values.blackKingStart = _blackKingStart;
    values.whiteKingStart = _whiteKingStart;
    values.whiteLeftCastleCrossSquares = _whiteLeftCastleCrossSquares;
    values.whiteRightCastleCrossSquares = _whiteRightCastleCrossSquares;
    values.blackLeftCastleCrossSquares = _blackLeftCastleCrossSquares;
    values.blackRightCastleCrossSquares = _blackRightCastleCrossSquares;
    values.whiteKingLeftCastleTo = _whiteKingLeftCastleTo;
    values.whiteKingRightCastleTo = _whiteKingRightCastleTo;
    values.blackKingLeftCastleTo = _blackKingLeftCastleTo;
    values.blackKingRightCastleTo = _blackKingRightCastleTo;
    values.whiteRookLeftCastleTo = _whiteRookLeftCastleTo;
    values.whiteRookRightCastleTo = _whiteRookRightCastleTo;
    values.blackRookLeftCastleTo = _blackRookLeftCastleTo;
    values.blackRookRightCastleTo = _blackRookRightCastleTo;
    return values;
}

void cgBoard::setDuplicateValues(const DuplicateValues& v) {
    _enPassantSquare = v.enPassantSquare;
    _enPassantCapturesOn = v.enPassantCapturesOn;
    _whiteTurnToMove = v.whiteToMove;
    _whiteLeftRookMoves = v.whiteLeftRookMoves;
    _whiteRightRookMoves = v.whiteRightRookMoves;
    _blackLeftRookMoves = v.blackLeftRookMoves;
    _blackRightRookMoves = v.blackRightRookMoves;
    _whiteKingMoves = v.whiteKingMoves;
    _blackKingMoves = v.blackKingMoves;
    _blackRooksStart = v.blackRooksStart;
    _whiteRooksStart = v.whiteRooksStart;
    _blackKingStart = v.blackKingStart;
    _whiteKingStart = v.whiteKingStart;
    _whiteLeftCastleCrossSquares = v.whiteLeftCastleCrossSquares;
    _whiteRightCastleCrossSquares = v.whiteRightCastleCrossSquares;
    _blackLeftCastleCrossSquares = v.blackLeftCastleCrossSquares;
    _blackRightCastleCrossSquares = v.blackRightCastleCrossSquares;
    _whiteKingLeftCastleTo = v.whiteKingLeftCastleTo;
    _whiteKingRightCastleTo = v.whiteKingRightCastleTo;
    _blackKingLeftCastleTo = v.blackKingLeftCastleTo;
    _blackKingRightCastleTo = v.blackKingRightCastleTo;
    _whiteRookLeftCastleTo = v.whiteRookLeftCastleTo;
    _whiteRookRightCastleTo = v.whiteRookRightCastleTo;
    _blackRookLeftCastleTo = v.blackRookLeftCastleTo;
    _blackRookRightCastleTo = v.blackRookRightCastleTo;
}

// ---------------------------------------------------------------------------------------------
// Playing and taking back

bool cgBoard::_isPlayable(const cgSimpleMove& m) const {
    if (!isSquare(m.from) || !isSquare(m.to)) {
        return false;
    }
    if (m.isCastling()) {
        return isSquare(m.secondFrom) && isSquare(m.secondTo);
    }
    if (m.isEnPassant()) {
        return isSquare(m.attackingSquare);
    }
    return true;
}

void cgBoard::_bump(uint8_t& counter, int delta) {
    // 255 marks a rook that was not there at construction; it never becomes a castling rook.
    if (counter != 255) {
        counter = static_cast<uint8_t>(counter + delta);
    }
}

void cgBoard::_countRookMove(const cgSimpleMove& m, int delta) {
    // After a move the rook stands on the target; after a take-back on the origin.
    const int8_t code = delta > 0 ? squares[m.to] : squares[m.from];
    if (code == -Rook && !_blackRooksStart.empty() && m.from == _blackRooksStart[0]) {
        _bump(_blackLeftRookMoves, delta);
    } else if (code == -Rook && _blackRooksStart.size() > 1 && m.from == _blackRooksStart[1]) {
        _bump(_blackRightRookMoves, delta);
    } else if (code == Rook && !_whiteRooksStart.empty() && m.from == _whiteRooksStart[0]) {
        _bump(_whiteLeftRookMoves, delta);
    } else if (code == Rook && _whiteRooksStart.size() > 1 && m.from == _whiteRooksStart[1]) {
        _bump(_whiteRightRookMoves, delta);
    }
}

// A rook taken on its start square has lost its castling, as if it had moved.
void cgBoard::_countRookCapture(const cgSimpleMove& m, int delta) {
    if (m.isEnPassant() || m.isCastling()) {
        return;
    }
    if (m.capturedType == -Rook) {
        if (!_blackRooksStart.empty() && m.to == _blackRooksStart[0]) {
            _bump(_blackLeftRookMoves, delta);
        } else if (_blackRooksStart.size() > 1 && m.to == _blackRooksStart[1]) {
            _bump(_blackRightRookMoves, delta);
        }
    } else if (m.capturedType == Rook) {
        if (!_whiteRooksStart.empty() && m.to == _whiteRooksStart[0]) {
            _bump(_whiteLeftRookMoves, delta);
        } else if (_whiteRooksStart.size() > 1 && m.to == _whiteRooksStart[1]) {
            _bump(_whiteRightRookMoves, delta);
        }
    }
}

void cgBoard::move(cgSimpleMove& m) {
    ++moveCount;
    if (!_isPlayable(m)) {
        moves.push_back(m);  // the null move: recorded, nothing else changes
        return;
    }
    m.queened = false;
    if (m.isCastling()) {
        const int8_t rook = squares[m.secondFrom];
        const int8_t king = squares[m.from];
        m.capturedType = 0;
        squares[m.to] = king;
        if (m.to != m.from) {
            squares[m.from] = 0;
        }
        squares[m.secondTo] = rook;
        if (kindOf(squares[m.secondFrom]) == Rook && m.secondFrom != m.secondTo) {
            squares[m.secondFrom] = 0;
        }
        (isWhitePiece(king) ? whiteHasCastled : blackHasCastled) = true;
    } else {
        m.capturedType = squares[m.to];
        squares[m.to] = squares[m.from];
        squares[m.from] = 0;
        if (m.isEnPassant()) {
            m.capturedType = squares[m.attackingSquare];
            squares[m.attackingSquare] = 0;
        }
    }
    if (m.to < _whitePromotionBelow && squares[m.to] == Pawn) {
        squares[m.to] = Queen;
        m.queened = true;
    } else if (m.to >= _blackPromotionAbove && squares[m.to] == -Pawn) {
        squares[m.to] = -Queen;
        m.queened = true;
    }
    _refreshSquaresOf(m);
    _countRookMove(m, +1);
    _countRookCapture(m, +1);
    if (squares[m.to] == King) {
        ++_whiteKingMoves;
    } else if (squares[m.to] == -King) {
        ++_blackKingMoves;
    }
    _whiteTurnToMove = !_whiteTurnToMove;
    moves.push_back(m);
}

void cgBoard::revert() {
    if (moves.empty()) {
        return;
    }
    ++revertCount;
    const cgSimpleMove& m = moves.back();
    if (!_isPlayable(m)) {
        moves.pop_back();
        return;
    }
    if (m.isCastling()) {
        const int8_t rook = squares[m.secondTo];
        const int8_t king = squares[m.to];
        squares[m.from] = king;
        if (m.to != m.from) {
            squares[m.to] = 0;
        }
        squares[m.secondFrom] = rook;
        if (kindOf(squares[m.secondTo]) == Rook && m.secondTo != m.secondFrom) {
            squares[m.secondTo] = 0;
        }
        (isWhitePiece(king) ? whiteHasCastled : blackHasCastled) = false;
    } else {
        squares[m.from] = squares[m.to];
        squares[m.to] = m.capturedType;
        if (m.isEnPassant()) {
            squares[m.attackingSquare] = m.capturedType;
            squares[m.to] = 0;
        }
    }
    if (m.queened) {
        squares[m.from] = m.from > _halfwaySquare ? -Pawn : Pawn;
    }
    _refreshSquaresOf(m);
    _countRookMove(m, -1);
    _countRookCapture(m, -1);
    if (squares[m.from] == King) {
        --_whiteKingMoves;
    } else if (squares[m.from] == -King) {
        --_blackKingMoves;
    }
    moves.pop_back();
    _whiteTurnToMove = !_whiteTurnToMove;
}

cgBoard& cgBoard::revertToStart() {
    const size_t count = moves.size();
    for (size_t i = 0; i < count; ++i) {
        revert();
    }
    return *this;
}

bool cgBoard::LoadGame(const cgNotation& notation) {
    cgBoard before = *this;
    for (size_t i = 0; i < notation.moves.size(); ++i) {
        const cgSimpleMove& record = notation.moves[i];
        bool played = false;
        for (cgSimpleMove& candidate : findStrictLegalMoves(_whiteTurnToMove)) {
            if (candidate.sameSquares(record)) {
                move(candidate);
                played = true;
                break;
            }
        }
        if (!played) {
            const std::string from =
                isSquare(record.from) ? SquareNames[record.from] : std::to_string(record.from);
            const std::string to = isSquare(record.to) ? SquareNames[record.to] : std::to_string(record.to);
            platform::Log::Error("Game not loaded: move " + std::to_string(i + 1) + " (" + from + "-" + to +
                                 ") is not a legal move");
            *this = std::move(before);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Move generation

const cgMoveSet* cgBoard::_findMoveSetFor(int8_t code, uint8_t square) const {
    return _allHypotheticalMoves->find(code, square);
}

std::vector<cgSimpleMove> cgBoard::_removeIllegalMoves(const cgMoveSet& set) const {
    std::vector<cgSimpleMove> result;
    const SetView view{set.moves.data(), set.positionalValues.data(), nullptr, set.moves.size(), set.type,
                       set.from};
    forEachFilteredMove(view, squares.data(), squares.size(), _enPassantSquare, _enPassantCapturesOn,
                        [&](uint8_t to, int8_t value, cgMoveKind kind, uint8_t taken) {
                            if (kind == cgMoveKind::EnPassant) {
                                result.push_back(cgEnPassantMove(set.from, to, value, taken));
                            } else {
                                result.emplace_back(set.from, to, value);
                            }
                        });
    return result;
}

void cgBoard::_updateEnPassant() {
    _enPassantSquare = illegalCellIndex;
    _enPassantCapturesOn = illegalCellIndex;
    if (moves.empty()) {
        return;
    }
    const cgSimpleMove& last = moves.back();
    if (!isSquare(last.from) || !isSquare(last.to) || kindOf(squares[last.to]) != Pawn) {
        return;
    }
    if (std::abs(static_cast<int>(last.from) - static_cast<int>(last.to)) != _pawnDoubleMoveDistance) {
        return;
    }
    _enPassantSquare =
        static_cast<uint8_t>(last.from < _halfwaySquare ? last.from + boardWidth : last.from - boardWidth);
    _enPassantCapturesOn = last.to;
}

std::optional<std::vector<uint8_t>> cgBoard::_getFullRayFor(const cgMoveSet& set, uint8_t square) const {
    if (!isSlider(set.type)) {
        return std::nullopt;
    }
    std::vector<uint8_t> ray;
    bool seen = false;
    for (int8_t e : set.moves) {
        if (e == cgMoveSet::RayEnd) {
            if (seen) {
                return ray;
            }
            ray.clear();
            continue;
        }
        ray.push_back(static_cast<uint8_t>(e));
        seen = seen || e == static_cast<int8_t>(square);
    }
    return std::nullopt;
}

std::vector<uint8_t> cgBoard::_getRayIn(const cgMoveSet& set, uint8_t square) const {
    std::vector<uint8_t> ray;
    for (int8_t e : set.moves) {
        if (e < 0) {
            ray.clear();
            continue;
        }
        if (e == static_cast<int8_t>(square)) {
            return ray;
        }
        ray.push_back(static_cast<uint8_t>(e));
    }
    return {};
}

std::vector<uint8_t> cgBoard::_getBlockAttackSquares(const cgSimpleMove& checkingMove) const {
    std::vector<uint8_t> block{checkingMove.from};
    const int8_t attacker = squares[checkingMove.from];
    if (isSlider(kindOf(attacker))) {
        if (const cgMoveSet* set = _findMoveSetFor(attacker, checkingMove.from)) {
            const std::vector<uint8_t> ray = _getRayIn(*set, checkingMove.to);
            block.insert(block.end(), ray.begin(), ray.end());
        }
    }
    return block;
}

bool cgBoard::_kingPathSafe(uint8_t kingSquare, uint8_t kingTarget, bool opponentIsWhite) const {
    if (isSquareAttacked(kingSquare, opponentIsWhite)) {
        return false;  // no castling out of check
    }
    const int step = kingTarget > kingSquare ? 1 : -1;
    for (int s = kingSquare + step; isSquare(s); s += step) {
        if (isSquareAttacked(static_cast<uint8_t>(s), opponentIsWhite)) {
            return false;
        }
        if (s == kingTarget) {
            break;
        }
    }
    return true;
}

bool cgBoard::_castlingEligible(bool white, bool longSide) const {
    if (!castlingAllowed || (white ? _whiteKingMoves : _blackKingMoves) != 0 ||
        (white ? whiteHasCastled : blackHasCastled)) {
        return false;
    }
    const uint8_t king = white ? _whiteKingStart : _blackKingStart;
    const std::vector<uint8_t>& rooks = white ? _whiteRooksStart : _blackRooksStart;
    const size_t rookIndex = longSide ? 0 : 1;
    const uint8_t counter = white ? (longSide ? _whiteLeftRookMoves : _whiteRightRookMoves)
                                  : (longSide ? _blackLeftRookMoves : _blackRightRookMoves);
    if (counter != 0 || rooks.size() <= rookIndex || !isSquare(king)) {
        return false;
    }
    const int8_t sign = white ? 1 : -1;
    if (squares[king] != sign * King || squares[rooks[rookIndex]] != sign * Rook) {
        return false;
    }
    const std::vector<uint8_t>& cross =
        white ? (longSide ? _whiteLeftCastleCrossSquares : _whiteRightCastleCrossSquares)
              : (longSide ? _blackLeftCastleCrossSquares : _blackRightCastleCrossSquares);
    if (!std::all_of(cross.begin(), cross.end(), [&](uint8_t s) { return squares[s] == 0; })) {
        return false;
    }
    const uint8_t kingTarget = white ? (longSide ? _whiteKingLeftCastleTo : _whiteKingRightCastleTo)
                                     : (longSide ? _blackKingLeftCastleTo : _blackKingRightCastleTo);
    return isSquare(kingTarget) && _kingPathSafe(king, kingTarget, !white);
}

// Looks outward from each own king: the opponent's pawns, knights and king next to it and the first
// piece on each line give check; an own piece first on a line with an opponent's rook, bishop or queen
// moving along that line right behind it is pinned.
void cgBoard::_findKingSafety(bool asWhite, KingSafety& safety) const {
    const int8_t* sq = squares.data();
    const MoveSetMap& map = *_allHypotheticalMoves;
    const int8_t enemy = asWhite ? -1 : 1;
    const size_t side = asWhite ? 0 : 1;
    const uint64_t theirs = _pieceMasks[1 - side];
    const uint64_t occupied = _pieceMasks[0] | _pieceMasks[1];
    const uint64_t kings = _kingMasks[side];
    safety.kings = kings == 0 ? 0 : (kings & (kings - 1)) == 0 ? 1 : 2;  // two stands for two or more
    safety.checkers = 0;
    safety.pinned = 0;
    auto addChecker = [&](uint8_t square, uint64_t block) {
        ++safety.checkers;
        safety.checker = square;
        safety.block = block | bitOf(square);
    };
    // The opponent's pieces of one code among the squares.
    auto checkersAmong = [&](uint64_t squaresNear, int8_t code) {
        for (uint64_t near = squaresNear & theirs; near != 0; near &= near - 1) {
            const auto square = static_cast<uint8_t>(std::countr_zero(near));
            if (sq[square] == code) {
                addChecker(square, 0);
            }
        }
    };
    for (uint64_t rest = kings; rest != 0; rest &= rest - 1) {
        const auto king = static_cast<uint8_t>(std::countr_zero(rest));
        const MoveSetMap::SquareMasks& near = map.masks[king];
        safety.king = king;
        // An opponent's pawn takes on the king's square from where an own pawn there would take.
        checkersAmong(near.pawnTakes[side], static_cast<int8_t>(enemy * Pawn));
        checkersAmong(near.knight, static_cast<int8_t>(enemy * Knight));
        checkersAmong(near.king, static_cast<int8_t>(enemy * King));
        // Queen rays alternate straight (even) and diagonal (odd) lines.
        for (size_t ray = 0; ray < near.lines.size(); ++ray) {
            const uint64_t line = near.lines[ray];
            if ((line & theirs) == 0) {
                continue;  // no opponent's piece to check or pin along it
            }
            const int8_t slider = static_cast<int8_t>(enemy * (ray % 2 == 0 ? Rook : Bishop));
            auto slides = [&](int8_t c) { return c == enemy * Queen || c == slider; };
            const uint8_t first = map.nearest(line & occupied, ray);
            // The line from the king up to and including a square on it.
            auto upTo = [&](uint8_t square) { return line & ~map.masks[square].lines[ray]; };
            const int8_t c = sq[first];
            if (slides(c)) {
                addChecker(first, upTo(first));
                continue;
            }
            if (!belongsTo(c, asWhite) || kindOf(c) == King) {
                continue;  // the rest of this line is hidden
            }
            // An own piece first on the line: pinned when an opponent's slider stands right behind it.
            const uint64_t behind = map.masks[first].lines[ray] & occupied;
            if (behind == 0) {
                continue;
            }
            const uint8_t pinner = map.nearest(behind, ray);
            if (slides(sq[pinner])) {
                const uint64_t pinLine = upTo(pinner);
                const uint64_t pin = bitOf(first);
                safety.pinLine[first] = (safety.pinned & pin) ? (safety.pinLine[first] & pinLine) : pinLine;
                safety.pinned |= pin;
            }
        }
    }
}

bool cgBoard::_kingMayStep(uint8_t to, bool asWhite) const {
    return belongsTo(squares[to], !asWhite) || !_attackedBy(to, !asWhite, false);
}

// The pseudo-legal moves of the asked side, passed to add() in square order, without those the board
// refuses: a pinned piece leaving its line (unless it takes a king), a king stepping onto a square an
// opponent piece other than a pawn reaches, and in check every move that neither moves the king nor,
// against a single checker, takes it or blocks its line. Castling is added last, never out of check.
// `safety` is what _findKingSafety found for the side.
template <typename Add>
void cgBoard::_generateOwnMoves(bool asWhite, const KingSafety& safety, Add&& add) {
    const int8_t* sq = squares.data();
    const MoveSetMap& map = *_allHypotheticalMoves;
    const size_t count = squares.size();
    const uint64_t answersCheck = safety.checkers == 0   ? ~uint64_t{0}
                                  : safety.checkers == 1 ? safety.block
                                                         : 0;

    for (uint64_t own = _pieceMasks[asWhite ? 0 : 1]; own != 0; own &= own - 1) {
        const auto from = static_cast<uint8_t>(std::countr_zero(own));
        const int8_t c = sq[from];
        const SetView set = MoveSetMap::View(map.flatFor(c, from), from);
        const bool pinned = (safety.pinned & bitOf(from)) != 0;
        if (kindOf(c) == King) {
            forEachFilteredMove(set, sq, count, _enPassantSquare, _enPassantCapturesOn,
                                [&](uint8_t to, int8_t value, cgMoveKind kind, uint8_t taken) {
                                    if (_kingMayStep(to, asWhite)) {
                                        add(PackedMove{from, to, value, kind, taken, 0});
                                    }
                                });
        } else if (!pinned && safety.checkers == 0) {
            forEachFilteredMove(set, sq, count, _enPassantSquare, _enPassantCapturesOn,
                                [&](uint8_t to, int8_t value, cgMoveKind kind, uint8_t taken) {
                                    add(PackedMove{from, to, value, kind, taken, 0});
                                });
        } else {
            const uint64_t line = pinned ? safety.pinLine[from] : ~uint64_t{0};
            forEachFilteredMove(
                set, sq, count, _enPassantSquare, _enPassantCapturesOn,
                [&](uint8_t to, int8_t value, cgMoveKind kind, uint8_t taken) {
                    const bool staysOnLine = (line & bitOf(to)) != 0 || kindOf(sq[to]) == King;
                    // Taking the checking pawn en passant removes the checker as well.
                    const bool answers =
                        (answersCheck & bitOf(to)) != 0 ||
                        (safety.checkers == 1 && kind == cgMoveKind::EnPassant && taken == safety.checker);
                    if (staysOnLine && answers) {
                        add(PackedMove{from, to, value, kind, taken, 0});
                    }
                });
        }
    }

    if (safety.checkers == 0) {
        _addCastlingMoves(asWhite, add);
    }
}

// Long castling, then short, for a side not in check.
template <typename Add>
void cgBoard::_addCastlingMoves(bool asWhite, Add&& add) {
    const uint8_t king = asWhite ? _whiteKingStart : _blackKingStart;
    const std::vector<uint8_t>& rooks = asWhite ? _whiteRooksStart : _blackRooksStart;
    auto addCastling = [&](uint8_t kingTo, uint8_t rookFrom, uint8_t rookTo, int8_t value) {
        if (_kingMayStep(kingTo, asWhite)) {
            add(PackedMove{king, kingTo, value, cgMoveKind::Castling, rookFrom, rookTo});
        }
    };
    if (_castlingEligible(asWhite, true)) {
        addCastling(asWhite ? _whiteKingLeftCastleTo : _blackKingLeftCastleTo, rooks[0],
                    asWhite ? _whiteRookLeftCastleTo : _blackRookLeftCastleTo,
                    cgValueModifiers::AlphaBeta_Weight_LongCastle);
    }
    if (_castlingEligible(asWhite, false)) {
        addCastling(asWhite ? _whiteKingRightCastleTo : _blackKingRightCastleTo, rooks[1],
                    asWhite ? _whiteRookRightCastleTo : _blackRookRightCastleTo,
                    cgValueModifiers::AlphaBeta_Weight_ShortCastle);
    }
}

// Writes the generated moves into `out` ordered by positional value, highest first, moves of equal
// value in the order they were generated (a counting sort over the 256 values). The records already
// in `out` are overwritten in place rather than destroyed and built again.
void cgBoard::_writeInValueOrder(std::vector<cgSimpleMove>& out) const {
    std::array<uint16_t, 256> next{};
    std::array<uint64_t, 4> used{};
    auto rankOf = [](const PackedMove& m) { return static_cast<uint8_t>(127 - m.value); };
    for (const PackedMove& m : _packed) {
        const uint8_t rank = rankOf(m);
        ++next[rank];
        used[rank >> 6] |= uint64_t{1} << (rank & 63);
    }
    uint16_t position = 0;
    for (size_t word = 0; word < used.size(); ++word) {
        for (uint64_t rest = used[word]; rest != 0; rest &= rest - 1) {
            const size_t rank = word * 64 + static_cast<size_t>(std::countr_zero(rest));
            const uint16_t count = next[rank];
            next[rank] = position;
            position = static_cast<uint16_t>(position + count);
        }
    }
    out.resize(_packed.size());
    for (const PackedMove& m : _packed) {
        _writeRecord(m, out[next[rankOf(m)]++]);
    }
}

void cgBoard::_writeRecord(const PackedMove& m, cgSimpleMove& record) {
    record.from = m.from;
    record.to = m.to;
    record.capturedType = 0;
    record.positionalVal = m.value;
    record.val = 0;
    if (record.bestResponse) {
        record.bestResponse.reset();
    }
    record.queened = false;
    record.kind = m.kind;
    record.secondFrom = m.kind == cgMoveKind::Castling ? m.a : 0;
    record.secondTo = m.kind == cgMoveKind::Castling ? m.b : 0;
    record.attackingSquare = m.kind == cgMoveKind::EnPassant ? m.a : 0;
}

cgSimpleMove cgBoard::_toRecord(const PackedMove& m) {
    switch (m.kind) {
        case cgMoveKind::Castling:
            return cgCastlingMove(m.from, m.to, m.value, m.a, m.b);
        case cgMoveKind::EnPassant:
            return cgEnPassantMove(m.from, m.to, m.value, m.a);
        case cgMoveKind::Simple:
            break;
    }
    return cgSimpleMove(m.from, m.to, m.value);
}

// Whether the move leaves no own king capturable, as verifyLegality answers. Most moves are decided
// without playing them: with one king, out of check, a piece that is not pinned cannot expose it.
// `untriedPlays` counts the plays verifyLegality would have made for the moves decided here.
bool cgBoard::_isStrictlyLegal(const PackedMove& m, const KingSafety& safety, int32_t& untriedPlays) {
    const bool settled =
        safety.kings == 0 || (safety.kings == 1 && safety.checkers == 0 && m.kind == cgMoveKind::Simple &&
                              m.from != safety.king && (safety.pinned & bitOf(m.from)) == 0);
    if (settled) {
        ++untriedPlays;
        return true;
    }
    return _tryOnSquares(m, safety, untriedPlays);
}

// The moves that could expose a king: castling and positions with several kings are played in full;
// the others on the squares alone.
bool cgBoard::_tryOnSquares(const PackedMove& m, const KingSafety& safety, int32_t& untriedPlays) {
    if (safety.kings > 1 || m.kind == cgMoveKind::Castling) {
        return verifyLegality(_toRecord(m));
    }
    ++untriedPlays;
    const bool kingMove = m.from == safety.king;
    int8_t* sq = squares.data();
    const int8_t mover = sq[m.from];
    const int8_t target = sq[m.to];
    const int8_t taken = m.kind == cgMoveKind::EnPassant ? sq[m.a] : 0;
    const uint64_t taking = bitOf(m.to) | (m.kind == cgMoveKind::EnPassant ? bitOf(m.a) : 0);
    sq[m.to] = mover;
    sq[m.from] = 0;
    if (m.kind == cgMoveKind::EnPassant) {
        sq[m.a] = 0;
    }
    // The piece masks follow the squares while the move stands (the king masks are not asked).
    const std::array<uint64_t, 2> masksBefore = _pieceMasks;
    const size_t side = mover > 0 ? 0 : 1;
    _pieceMasks[side] = (_pieceMasks[side] & ~bitOf(m.from)) | bitOf(m.to);
    _pieceMasks[1 - side] &= ~taking;
    const bool exposed = _attackedBy(kingMove ? m.to : safety.king, mover < 0, true);
    _pieceMasks = masksBefore;
    if (m.kind == cgMoveKind::EnPassant) {
        sq[m.a] = taken;
    }
    sq[m.from] = mover;
    sq[m.to] = target;
    return !exposed;
}

std::vector<cgSimpleMove> cgBoard::findLegalMoves(bool asWhite) {
    std::vector<cgSimpleMove> own;
    findLegalMoves(asWhite, own);
    return own;
}

void cgBoard::findLegalMoves(bool asWhite, std::vector<cgSimpleMove>& out) {
    _updateEnPassant();
    KingSafety safety;
    _findKingSafety(asWhite, safety);
    _packed.clear();
    _generateOwnMoves(asWhite, safety, [this](const PackedMove& m) { _packed.push_back(m); });
    if (_packed.empty()) {
        out.clear();
        out.push_back(nullMove());
        return;
    }
    _writeInValueOrder(out);
}

std::vector<cgSimpleMove> cgBoard::findStrictLegalMoves(bool asWhite) {
    std::vector<cgSimpleMove> result;
    findStrictLegalMoves(asWhite, result);
    return result;
}

void cgBoard::findStrictLegalMoves(bool asWhite, std::vector<cgSimpleMove>& out) {
    _updateEnPassant();
    KingSafety safety;
    _findKingSafety(asWhite, safety);
    _packed.clear();
    _generateOwnMoves(asWhite, safety, [this](const PackedMove& m) { _packed.push_back(m); });
    int32_t untried = 0;
    size_t kept = 0;
    for (size_t i = 0; i < _packed.size(); ++i) {
        if (_isStrictlyLegal(_packed[i], safety, untried)) {
            _packed[kept++] = _packed[i];
        }
    }
    _packed.count = kept;
    moveCount += untried;
    revertCount += untried;
    _writeInValueOrder(out);
}

size_t cgBoard::countStrictLegalMoves(bool asWhite) {
    _updateEnPassant();
    KingSafety safety;
    _findKingSafety(asWhite, safety);
    size_t legal = 0;
    int32_t untried = 0;
    auto decide = [&](const PackedMove& m) { legal += _isStrictlyLegal(m, safety, untried) ? 1 : 0; };
    if (safety.kings <= 1) {
        legal += _countSettledMoves(asWhite, safety, untried, decide);
    } else {
        _generateOwnMoves(asWhite, safety, decide);
    }
    moveCount += untried;
    revertCount += untried;
    return legal;
}

// The generator's moves for a side with at most one king, without listing them: the moves that
// _isStrictlyLegal settles unplayed (out of check, not pinned, not the king, not en passant) are
// counted over bit masks and the king's steps tried here; every other move is passed to decide() as
// the generator would pass it. Answers the number of legal moves counted here, with their plays added
// to `untriedPlays` as _isStrictlyLegal adds them.
template <typename Decide>
size_t cgBoard::_countSettledMoves(bool asWhite, const KingSafety& safety, int32_t& untriedPlays,
                                   Decide&& decide) {
    const int8_t* sq = squares.data();
    const MoveSetMap& map = *_allHypotheticalMoves;
    const size_t side = asWhite ? 0 : 1;
    const uint64_t own = _pieceMasks[side];
    const uint64_t theirs = _pieceMasks[1 - side];
    const uint64_t empty = ~(own | theirs);
    const uint64_t kings = _kingMasks[0] | _kingMasks[1];
    const uint64_t answersCheck = safety.checkers == 0   ? ~uint64_t{0}
                                  : safety.checkers == 1 ? safety.block
                                                         : 0;
    // The en-passant square, when a pawn stands to be taken there.
    const bool enPassantOpen = _enPassantSquare < squares.size() && sq[_enPassantSquare] == 0 &&
                               _enPassantCapturesOn < squares.size() &&
                               kindOf(sq[_enPassantCapturesOn]) == Pawn;
    const uint64_t passant = enPassantOpen ? bitOf(_enPassantSquare) : 0;
    auto decideEach = [&](uint8_t from, uint64_t targets) {
        for (; targets != 0; targets &= targets - 1) {
            decide(PackedMove{from, static_cast<uint8_t>(std::countr_zero(targets)), 0, cgMoveKind::Simple, 0,
                              0});
        }
    };
    size_t counted = 0;
    for (uint64_t rest = own & ~_kingMasks[side]; rest != 0; rest &= rest - 1) {
        const auto from = static_cast<uint8_t>(std::countr_zero(rest));
        const int8_t code = sq[from];
        const MoveSetMap::SquareMasks& masks = map.masks[from];
        const bool pinned = (safety.pinned & bitOf(from)) != 0;
        const uint64_t line = pinned ? safety.pinLine[from] | kings : ~uint64_t{0};
        uint64_t targets = 0;
        if (kindOf(code) == Pawn) {
            const size_t colour = code > 0 ? 0 : 1;
            const uint64_t step = masks.pawnStep[colour] & empty;
            targets = step | (step != 0 ? masks.pawnDouble[colour] & empty : 0) |
                      (masks.pawnTakes[colour] & theirs);
            // Taking the checking pawn en passant removes the checker as well.
            const bool takesEnPassant =
                (masks.pawnTakes[colour] & passant) != 0 && (code > 0) != (sq[_enPassantCapturesOn] > 0);
            const bool answers = (answersCheck & passant) != 0 ||
                                 (safety.checkers == 1 && _enPassantCapturesOn == safety.checker);
            if (takesEnPassant && (line & passant) != 0 && answers) {
                decide(PackedMove{from, _enPassantSquare, 0, cgMoveKind::EnPassant, _enPassantCapturesOn, 0});
            }
        } else if (kindOf(code) == Knight) {
            targets = masks.knight & ~own;
        } else {
            targets = map.slides(from, kindOf(code), ~empty) & ~own;
        }
        targets &= line & answersCheck;
        if (pinned || safety.checkers != 0) {
            decideEach(from, targets);
        } else {
            counted += static_cast<size_t>(countBits(targets));
        }
    }
    untriedPlays += static_cast<int32_t>(counted);
    if (safety.kings == 1) {
        for (uint64_t steps = map.masks[safety.king].king & ~own; steps != 0; steps &= steps - 1) {
            const PackedMove step{
                safety.king, static_cast<uint8_t>(std::countr_zero(steps)), 0, cgMoveKind::Simple, 0, 0};
            // A square the king is safe on once there was safe with it still at home, so the generator
            // offers that step: one look at the square decides it.
            if (_tryOnSquares(step, safety, untriedPlays)) {
                ++counted;
            } else if (!_kingMayStep(step.to, asWhite)) {
                --untriedPlays;  // a step the generator never offers
            }
        }
    }
    if (safety.checkers == 0) {
        _addCastlingMoves(asWhite, decide);
    }
    return counted;
}

bool cgBoard::_kingAttacked(bool white) const {
    for (uint64_t rest = _kingMasks[white ? 0 : 1]; rest != 0; rest &= rest - 1) {
        if (_attackedBy(static_cast<uint8_t>(std::countr_zero(rest)), !white, true)) {
            return true;
        }
    }
    return false;
}

bool cgBoard::verifyLegality(const cgSimpleMove& m) {
    if (m.to == illegalCellIndex || !_isPlayable(m)) {
        return false;
    }
    const int8_t mover = squares[m.from];
    if (mover == 0) {
        platform::Log::Error("Failed to test move to " + std::to_string(m.to));
        return false;
    }
    cgSimpleMove played = m;
    move(played);
    const bool legal = !_kingAttacked(isWhitePiece(mover));
    revert();
    return legal;
}

bool cgBoard::isChecked(bool asWhite) const {
    return _kingAttacked(asWhite);
}

bool cgBoard::isSquareAttacked(uint8_t square, bool byWhite) const {
    return isSquare(square) && _attackedBy(square, byWhite, true);
}

bool cgBoard::_attackedBy(uint8_t square, bool byWhite, bool withPawns) const {
    const int8_t* sq = squares.data();
    const MoveSetMap& map = *_allHypotheticalMoves;
    const MoveSetMap::SquareMasks& near = map.masks[square];
    const int8_t sign = byWhite ? 1 : -1;
    const uint64_t attackers = _pieceMasks[byWhite ? 0 : 1];
    // A pawn takes on the square from where a pawn of the other colour standing there would take.
    if (withPawns &&
        anyHolds(near.pawnTakes[byWhite ? 1 : 0] & attackers, static_cast<int8_t>(sign * Pawn), sq)) {
        return true;
    }
    if (anyHolds(near.knight & attackers, static_cast<int8_t>(sign * Knight), sq) ||
        anyHolds(near.king & attackers, static_cast<int8_t>(sign * King), sq)) {
        return true;
    }
    // Queen rays alternate straight (even) and diagonal (odd) lines; the first piece on each counts.
    const uint64_t occupied = _pieceMasks[0] | _pieceMasks[1];
    for (size_t ray = 0; ray < near.lines.size(); ++ray) {
        const uint64_t line = near.lines[ray];
        if ((line & attackers) == 0) {
            continue;
        }
        const int8_t c = sq[map.nearest(line & occupied, ray)];
        if (c == sign * Queen || c == sign * (ray % 2 == 0 ? Rook : Bishop)) {
            return true;
        }
    }
    return false;
}

void cgBoard::_refreshSquare(uint8_t square) {
    const uint64_t keep = ~bitOf(square);
    _kingMasks[0] &= keep;
    _kingMasks[1] &= keep;
    _pieceMasks[0] &= keep;
    _pieceMasks[1] &= keep;
    const int8_t code = squares[square];
    if (code != 0) {
        const size_t colour = code > 0 ? 0 : 1;
        _pieceMasks[colour] |= ~keep;
        if (kindOf(code) == King) {
            _kingMasks[colour] |= ~keep;
        }
    }
}

// Every square a move writes, after it was played or taken back.
void cgBoard::_refreshSquaresOf(const cgSimpleMove& m) {
    _refreshSquare(m.from);
    _refreshSquare(m.to);
    if (m.isCastling()) {
        _refreshSquare(m.secondFrom);
        _refreshSquare(m.secondTo);
    } else if (m.isEnPassant()) {
        _refreshSquare(m.attackingSquare);
    }
}

void cgBoard::_indexSquares() {
    _kingMasks = {0, 0};
    _pieceMasks = {0, 0};
    for (size_t i = 0; i < squares.size(); ++i) {
        _refreshSquare(static_cast<uint8_t>(i));
    }
}

// ---------------------------------------------------------------------------------------------
// Evaluation

namespace {

// Material and square value of every piece code (index code + 6) on every square, from White's side.
struct PieceSquareScores {
    std::array<std::array<int32_t, 64>, 13> score{};

    PieceSquareScores() {
        using V = cgValueModifiers;
        const std::array<int32_t, 7> material = {
            0, V::Value_Pawn, V::Value_Rook, V::Value_Knight, V::Value_Bishop, V::Value_Queen, V::Value_King};
        for (int8_t kind = Pawn; kind <= King; ++kind) {
            // Queens and kings have no square term in the evaluation.
            const V::Table* table = kind == Queen ? nullptr : V::TableFor(kind);
            for (int32_t i = 0; i < 64; ++i) {
                const int32_t value = material[kind] + (table ? V::ValueAt(*table, i, 64) : 0);
                score[static_cast<size_t>(6 + kind)][i] = value;
                score[static_cast<size_t>(6 - kind)][i] = -value;
            }
        }
    }
};

}  // namespace

int32_t cgBoard::Evaluate() const {
    static const PieceSquareScores tables;
    using V = cgValueModifiers;
    int32_t s = 0;
    std::array<int, 13> pieces{};
    for (uint64_t occupied = _pieceMasks[0] | _pieceMasks[1]; occupied != 0; occupied &= occupied - 1) {
        const auto i = static_cast<size_t>(std::countr_zero(occupied));
        const auto code = static_cast<size_t>(squares[i] + 6);
        s += tables.score[code][i];
        ++pieces[code];
    }
    const int whiteRooks = pieces[6 + Rook], blackRooks = pieces[6 - Rook];
    const int whiteBishops = pieces[6 + Bishop], blackBishops = pieces[6 - Bishop];
    if (whiteBishops >= 2)
        s += V::Value_BishopPairBonus;
    if (blackBishops >= 2)
        s -= V::Value_BishopPairBonus;
    if (blackRooks >= 2)
        s -= V::Value_RookPairBonus;
    if (whiteRooks >= 2)
        s += V::Value_RookPairBonus;
    if (longCastlingRights(true))
        s += V::Value_CastlingLongRights;
    if (longCastlingRights(false))
        s -= V::Value_CastlingLongRights;
    if (shortCastlingRights(true))
        s += V::Value_CastlingShortRights;
    if (shortCastlingRights(false))
        s -= V::Value_CastlingShortRights;
    if (blackHasCastled)
        s -= V::Value_Castle;
    if (whiteHasCastled)
        s += V::Value_Castle;
    return s;
}

bool cgBoard::longCastlingRights(bool white) const {
    return white ? (_whiteKingMoves == 0 && _whiteLeftRookMoves == 0 && !whiteHasCastled)
                 : (_blackKingMoves == 0 && _blackLeftRookMoves == 0 && !blackHasCastled);
}

bool cgBoard::shortCastlingRights(bool white) const {
    return white ? (_whiteKingMoves == 0 && _whiteRightRookMoves == 0 && !whiteHasCastled)
                 : (_blackKingMoves == 0 && _blackRightRookMoves == 0 && !blackHasCastled);
}

// ---------------------------------------------------------------------------------------------
// Names and log forms

uint8_t cgBoard::IndexFromCellName(std::string_view name) const {
    for (size_t i = 0; i < SquareNames.size(); ++i) {
        if (SquareNames[i] == name) {
            return static_cast<uint8_t>(i);
        }
    }
    return illegalCellIndex;
}

std::string cgBoard::moveToString(const cgSimpleMove& m) const {
    auto codeOn = [this](uint8_t square) {
        return isSquare(square) ? std::to_string(squares[square]) : std::string("?");
    };
    if (m.isCastling()) {
        return "(castling) " + std::to_string(m.from) + "(" + codeOn(m.from) + ") -> " +
               std::to_string(m.to) + " (" + codeOn(m.to) + ")  " + std::to_string(m.secondFrom) + "(" +
               codeOn(m.secondFrom) + ") -> " + std::to_string(m.secondTo) + "(" + codeOn(m.secondTo) + ")";
    }
    if (m.from >= illegalCellIndex || !isSquare(m.from)) {
        return "invalid move";
    }
    std::string text = "(" + codeOn(m.from) + ") " + std::to_string(m.from) + "->" + std::to_string(m.to);
    if (isSquare(m.to) && squares[m.to] != 0) {
        text += "(" + codeOn(m.to) + ")";
    }
    return text;
}

std::string cgBoard::_rightsText() const {
    auto word = [](bool value) { return std::string(value ? "True" : "False"); };
    return std::to_string(_enPassantSquare) + word(shortCastlingRights(true)) +
           word(longCastlingRights(true)) + word(shortCastlingRights(false)) +
           word(longCastlingRights(false));
}

std::string cgBoard::boardToString() const {
    std::string text;
    for (int8_t code : squares) {
        text += std::to_string(code);
    }
    return text + _rightsText();
}

std::string cgBoard::boardToNeatString() const {
    std::string text = "\n";
    for (size_t i = 0; i < squares.size(); ++i) {
        text += " ";
        if (squares[i] >= 0) {
            text += " ";
        }
        text += std::to_string(squares[i]) + " ";
        if ((i + 1) % boardWidth == 0) {
            text += "\n";
        }
    }
    return text + _rightsText();
}

}  // namespace tessel
