#include "games/chess/cgBoard.h"

#include <algorithm>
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

bool contains(const std::vector<uint8_t>& list, uint8_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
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

}  // namespace

struct cgBoard::MoveSetMap {
    size_t squareCount = 0;
    std::vector<cgMoveSet> sets;  // 7 slots of squareCount sets each

    const cgMoveSet* find(int8_t code, uint8_t square) const {
        const int slot = slotFor(code);
        if (slot < 0 || square >= squareCount) {
            return nullptr;
        }
        return &sets[static_cast<size_t>(slot) * squareCount + square];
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
        return map;
    }

    static std::shared_ptr<const MoveSetMap> ForStandardBoard() {
        static const std::shared_ptr<const MoveSetMap> standard = Build(8, 8);
        return standard;
    }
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
    copy.setDuplicateValues(values);
    return copy;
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
    const cgSimpleMove m = moves.back();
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

void cgBoard::_appendFilteredMoves(const cgMoveSet& set, std::vector<cgSimpleMove>& out) const {
    const int8_t mover = squares[set.from];
    const bool pawnSet = set.type == Pawn || set.type == -Pawn;
    const bool reopenEachEntry = set.type == King || set.type == Knight;
    bool capturesAllowed = !pawnSet;
    bool forwardPhase = true;
    bool rayOpen = true;
    for (size_t k = 0; k < set.moves.size(); ++k) {
        const int8_t e = set.moves[k];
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
            out.emplace_back(set.from, target, set.positionalValues[k]);
            continue;
        }
        const bool opponent = mover > 0 ? t < 0 : t > 0;
        if (opponent) {
            if (capturesAllowed) {
                out.emplace_back(set.from, target,
                                 kindOf(t) == King ? cgValueModifiers::AlphaBeta_Weight_Check
                                                   : cgValueModifiers::AlphaBeta_Weight_Capture);
            }
            rayOpen = false;
            continue;
        }
        if (!forwardPhase && capturesAllowed && t == 0 && target == _enPassantSquare) {
            // Only the pawn that has just made its double step can be taken this way.
            const int8_t victim = isSquare(_enPassantCapturesOn) ? squares[_enPassantCapturesOn] : 0;
            if (kindOf(victim) == Pawn && (mover > 0) != (victim > 0)) {
                out.push_back(cgEnPassantMove(set.from, target, cgValueModifiers::AlphaBeta_Weight_Capture,
                                              _enPassantCapturesOn));
            }
            continue;
        }
        if (t != 0) {
            rayOpen = false;
        }
    }
}

std::vector<cgSimpleMove> cgBoard::_removeIllegalMoves(const cgMoveSet& set) const {
    std::vector<cgSimpleMove> result;
    _appendFilteredMoves(set, result);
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

void cgBoard::_applyPinTest(const cgSimpleMove& attack, std::vector<cgSimpleMove>& own) const {
    const int8_t attacker = squares[attack.from];
    if (!isSlider(kindOf(attacker))) {
        return;
    }
    const cgMoveSet* set = _findMoveSetFor(attacker, attack.from);
    if (set == nullptr) {
        return;
    }
    const std::optional<std::vector<uint8_t>> ray = _getFullRayFor(*set, attack.to);
    if (!ray) {
        return;
    }
    const int8_t defendingKing = attacker > 0 ? -King : King;
    int occupied = 0;
    size_t kingAt = ray->size();
    for (size_t i = 0; i < ray->size(); ++i) {
        const int8_t code = squares[(*ray)[i]];
        if (code == defendingKing) {
            kingAt = i;
            break;
        }
        if (code != 0 && ++occupied > 1) {
            return;
        }
    }
    if (kingAt == ray->size() || occupied != 1) {
        return;
    }
    // The line up to the king, the king's own square left out: the king itself is not pinned.
    const std::vector<uint8_t> line(ray->begin(), ray->begin() + static_cast<std::ptrdiff_t>(kingAt));
    own.erase(std::remove_if(own.begin(), own.end(),
                             [&](const cgSimpleMove& m) {
                                 return contains(line, m.from) && !contains(line, m.to) &&
                                        m.to != attack.from && kindOf(squares[m.to]) != King;
                             }),
              own.end());
}

void cgBoard::_applyCheckFilter(const std::vector<cgSimpleMove>& checks,
                                std::vector<cgSimpleMove>& own) const {
    auto keeps = [&](const cgSimpleMove& m) {
        if (isNullMove(m) || kindOf(squares[m.from]) == King) {
            return true;
        }
        if (checks.size() > 1) {
            return false;
        }
        const std::vector<uint8_t> block = _getBlockAttackSquares(checks.front());
        // Taking the checking pawn en passant removes the checker as well.
        return contains(block, m.to) || (m.isEnPassant() && m.attackingSquare == checks.front().from);
    };
    own.erase(std::remove_if(own.begin(), own.end(), [&](const cgSimpleMove& m) { return !keeps(m); }),
              own.end());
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

std::vector<cgSimpleMove> cgBoard::findLegalMoves(bool asWhite) {
    _updateEnPassant();
    std::vector<cgSimpleMove> own;
    own.reserve(64);
    std::vector<cgSimpleMove>& opponent = _opponentScratch;
    opponent.clear();
    for (size_t i = 0; i < squares.size(); ++i) {
        const int8_t c = squares[i];
        if (c == 0) {
            continue;
        }
        const cgMoveSet* set = _findMoveSetFor(c, static_cast<uint8_t>(i));
        if (set == nullptr) {
            platform::Log::Error("No moves for piece code " + std::to_string(c) + " on square " +
                                 std::to_string(i));
            continue;
        }
        _appendFilteredMoves(*set, belongsTo(c, asWhite) ? own : opponent);
    }

    std::vector<cgSimpleMove> checks;
    std::bitset<256> attackedByPiece;
    for (const cgSimpleMove& o : opponent) {
        const int8_t t = squares[o.to];
        if (kindOf(squares[o.from]) != Pawn) {
            attackedByPiece.set(o.to);
        }
        if (kindOf(t) == King) {
            checks.push_back(o);
        } else if (t != 0) {
            _applyPinTest(o, own);
        }
    }

    if (checks.empty()) {
        const bool longOk = _castlingEligible(asWhite, true);
        const bool shortOk = _castlingEligible(asWhite, false);
        const uint8_t king = asWhite ? _whiteKingStart : _blackKingStart;
        const std::vector<uint8_t>& rooks = asWhite ? _whiteRooksStart : _blackRooksStart;
        if (longOk) {
            own.push_back(cgCastlingMove(king, asWhite ? _whiteKingLeftCastleTo : _blackKingLeftCastleTo,
                                         cgValueModifiers::AlphaBeta_Weight_LongCastle, rooks[0],
                                         asWhite ? _whiteRookLeftCastleTo : _blackRookLeftCastleTo));
        }
        if (shortOk) {
            own.push_back(cgCastlingMove(king, asWhite ? _whiteKingRightCastleTo : _blackKingRightCastleTo,
                                         cgValueModifiers::AlphaBeta_Weight_ShortCastle, rooks[1],
                                         asWhite ? _whiteRookRightCastleTo : _blackRookRightCastleTo));
        }
    }

    std::stable_sort(own.begin(), own.end(), [](const cgSimpleMove& a, const cgSimpleMove& b) {
        return a.positionalVal > b.positionalVal;
    });

    own.erase(std::remove_if(own.begin(), own.end(),
                             [&](const cgSimpleMove& m) {
                                 return kindOf(squares[m.from]) == King && attackedByPiece.test(m.to);
                             }),
              own.end());
    if (own.empty()) {
        own.push_back(nullMove());
    }
    if (!checks.empty()) {
        _applyCheckFilter(checks, own);
        if (own.empty()) {
            own.push_back(nullMove());
        }
    }
    return own;
}

std::vector<cgSimpleMove> cgBoard::findStrictLegalMoves(bool asWhite) {
    std::vector<cgSimpleMove> result = findLegalMoves(asWhite);
    result.erase(std::remove_if(result.begin(), result.end(),
                                [this](const cgSimpleMove& m) { return !verifyLegality(m); }),
                 result.end());
    return result;
}

bool cgBoard::_kingAttacked(bool white) const {
    const int8_t king = white ? King : -King;
    for (size_t i = 0; i < squares.size(); ++i) {
        if (squares[i] == king && isSquareAttacked(static_cast<uint8_t>(i), !white)) {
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
    if (!isSquare(square)) {
        return false;
    }
    const int8_t sign = byWhite ? 1 : -1;
    // A white pawn takes on this square from where a black pawn standing here would take, and back.
    if (const cgMoveSet* pawns = _findMoveSetFor(byWhite ? -Pawn : Pawn, square)) {
        bool captures = false;
        for (int8_t e : pawns->moves) {
            if (e == cgMoveSet::CaptureMarker) {
                captures = true;
            } else if (captures && squares[static_cast<uint8_t>(e)] == sign * Pawn) {
                return true;
            }
        }
    }
    for (int8_t kind : {Knight, King}) {
        for (int8_t e : _findMoveSetFor(kind, square)->moves) {
            if (squares[static_cast<uint8_t>(e)] == sign * kind) {
                return true;
            }
        }
    }
    // Queen rays alternate straight (even) and diagonal (odd) lines.
    int rayIndex = 0;
    bool blocked = false;
    for (int8_t e : _findMoveSetFor(Queen, square)->moves) {
        if (e == cgMoveSet::RayEnd) {
            ++rayIndex;
            blocked = false;
            continue;
        }
        if (blocked) {
            continue;
        }
        const int8_t c = squares[static_cast<uint8_t>(e)];
        if (c == 0) {
            continue;
        }
        blocked = true;
        const int8_t lineMover = rayIndex % 2 == 0 ? Rook : Bishop;
        if (c == sign * Queen || c == sign * lineMover) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Evaluation

int32_t cgBoard::Evaluate() const {
    int32_t s = 0;
    int whiteRooks = 0, blackRooks = 0, whiteBishops = 0, blackBishops = 0;
    const size_t n = squares.size();
    using V = cgValueModifiers;
    for (size_t i = 0; i < n; ++i) {
        const auto square = static_cast<int32_t>(i);
        switch (squares[i]) {
            case 1:
                s += V::Value_Pawn + V::ValueAt(V::Positions_Pawn, square, n);
                break;
            case 2:
                s += V::Value_Rook + V::ValueAt(V::Positions_Rook, square, n);
                ++whiteRooks;
                break;
            case 3:
                s += V::Value_Knight + V::ValueAt(V::Positions_Knight, square, n);
                break;
            case 4:
                s += V::Value_Bishop + V::ValueAt(V::Positions_Bishop, square, n);
                ++whiteBishops;
                break;
            case 5:
                s += V::Value_Queen;
                break;
            case 6:
                s += V::Value_King;
                break;
            case -1:
                s -= V::Value_Pawn + V::ValueAt(V::Positions_Pawn, square, n);
                break;
            case -2:
                s -= V::Value_Rook + V::ValueAt(V::Positions_Rook, square, n);
                ++blackRooks;
                break;
            case -3:
                s -= V::Value_Knight + V::ValueAt(V::Positions_Knight, square, n);
                break;
            case -4:
                s -= V::Value_Bishop + V::ValueAt(V::Positions_Bishop, square, n);
                ++blackBishops;
                break;
            case -5:
                s -= V::Value_Queen;
                break;
            case -6:
                s -= V::Value_King;
                break;
            default:
                break;
        }
    }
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
