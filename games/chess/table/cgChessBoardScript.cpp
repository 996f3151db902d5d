/*
 * Runs the chess table: keeps a rules board in step with the figures and tiles of the scene, and
 * takes moves from a person's pick and drop or from an engine search. start() installs a board
 * through setBoardTo and placePieces; a move from either source then goes through _makeMove, which
 * changes the model, moves the figures, tests for the end of the game and saves. A search runs as
 * a frame-sliced routine or on a worker thread and posts into locked queues that Update drains.
 * Request id, game number and move count decide whether an answer still fits the position.
 */
#include "games/chess/table/cgChessBoardScript.h"

#include <algorithm>
#include <cmath>

#include "app/input/RaycastHelper.h"
#include "app/input/UserInputController.h"
#include "games/chess/table/ChessTableNetwork.h"
#include "games/chess/table/ChessTableUi.h"
#include "games/chess/table/cgChessPieceScript.h"
#include "games/chess/table/cgSquareScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/SystemClipboard.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/workers/BackgroundWorker.h"

namespace tessel {
namespace {

constexpr const char* kResetMovingName = "ResetMoving";
constexpr const char* kEngineRoutineName = "EngineSearch";

// The frame-sliced search: one step of the engine per frame.
platform::Routine runEngineSteps(cgEngine::AnalysisStep step) {
    // A step that answers false ends the routine without a further frame's wait; otherwise control
    // goes back to the frame before the next step.
    while (step()) {
        co_await platform::NextFrame{};
    }
}

// Tells whether a person plays the given side. With PlayerVsEngine that is White only, with
// EngineVsPlayer Black only; EngineVsEngine and Undefined answer false for both sides.
bool isPersonMode(cgChessBoardScript::BoardMode mode, bool white) {
    using Mode = cgChessBoardScript::BoardMode;
    if (mode == Mode::PlayerVsPlayer) {
        return true;
    }
    return white ? mode == Mode::PlayerVsEngine : mode == Mode::EngineVsPlayer;
}

// Light squares have an even sum of row and column (a8 is light).
bool onLightSquare(size_t index) {
    // Index 0 gives 0 + 0, light; index 1 gives 0 + 1, dark; index 63 gives 7 + 7 = 14, light
    // again.
    return (index / 8 + index % 8) % 2 == 0;
}

}  // namespace

// The local UI and network are built up front, so ui() and network() have something to return even
// when the scene links neither.
cgChessBoardScript::cgChessBoardScript()
    : m_LocalUi(std::make_unique<LocalChessTableUi>()),
      m_LocalNetwork(std::make_unique<LocalChessTableNetwork>()) {}

cgChessBoardScript::~cgChessBoardScript() {
    _cancelSearches();
}

ChessTableUi& cgChessBoardScript::ui() {
    // The link is looked at on each call, so a controller linked or dropped later takes effect at
    // the next prompt without a restart.
    return m_ChessUiViewController ? *m_ChessUiViewController : *m_LocalUi;
}

ChessTableNetwork& cgChessBoardScript::network() {
    return m_ChessMultiplayerController ? *m_ChessMultiplayerController : *m_LocalNetwork;
}

ChessUserColor cgChessBoardScript::seatColor() {
    return network().CurrentUserColor();
}

bool cgChessBoardScript::_humanPlayerIsWhite() const {
    return Mode == BoardMode::PlayerVsPlayer || Mode == BoardMode::PlayerVsEngine;
}

bool cgChessBoardScript::_humanPlayerIsBlack() const {
    return Mode == BoardMode::PlayerVsPlayer || Mode == BoardMode::EngineVsPlayer;
}

// Compares the side to move with the sides that people play in this Mode. It reads the cached
// whiteTurnToMove, which setBoardTo and _makeMove refresh from the model, and it ignores the local
// seat; _pieceDown tests the seat separately.
bool cgChessBoardScript::playerCanMove() const {
    return (_humanPlayerIsBlack() && !whiteTurnToMove) || (_humanPlayerIsWhite() && whiteTurnToMove);
}

// ---- Starting and showing a game ----

void cgChessBoardScript::Awake() {
    if (startOnLoad && _abstractBoard) {
        _abstractBoard->generateHypotheticalMoves();
        // Undefined leaves the configured Mode as it is. The board is moved out of the member and
        // comes back through setBoardTo.
        start(std::move(_abstractBoard), BoardMode::Undefined);
    }
    m_Camera = platform::Ref<platform::Camera>(platform::Camera::Main());
}

// Each threaded search gets an engine of its own from here, so a cancelled search that is still
// winding down shares no engine object with its successor.
std::unique_ptr<cgEngine> cgChessBoardScript::_newEngine() const {
    auto engine = std::make_unique<cgEngine>(searchDepthWeak, searchDepthStrong);
    engine->moveAsWhite = true;
    engine->searchDepthEndGame = kEndGameDepth;
    return engine;
}

// Begins a game on the given board, or on a default 8 by 8 one when it is null. The order matters:
// the tiles must be collected before setBoardTo places figures on them, and the board must be in
// place before the engine is asked, since the request copies it. If the engine owns the side to
// move, it is asked at once: White in EngineVsPlayer, Black in PlayerVsEngine.
void cgChessBoardScript::start(std::unique_ptr<cgBoard> customBoard, BoardMode mode) {
    if (!customBoard) {
        customBoard = std::make_unique<cgBoard>(std::nullopt, 8, 8, true);
    }
    _squares = getSquares();
    if (mode != BoardMode::Undefined) {
        Mode = mode;
    }
    // A new game: whatever the engine still works on belongs to the old one.
    ++m_Game;
    m_EngineRequest.reset();
    m_LatestRequestId = 0;
    _engine = _newEngine();
    setBoardTo(std::move(customBoard));
    const bool white = _abstractBoard->whiteTurnToMove();
    if (Mode == BoardMode::EngineVsEngine || (Mode == BoardMode::EngineVsPlayer && white)) {
        _askEngineToMove(true);
    } else if (Mode == BoardMode::PlayerVsEngine && !white) {
        _askEngineToMove(false);
    }
    EnableAllPieceColliders();
}

// Swaps in a position and rebuilds everything derived from it: figure lists, pile counts, move
// count, log and side to move. It neither changes Mode nor asks the engine; start() does that. The
// parameter owns the board before the member is assigned, which is why RevertLastMove can pass the
// member itself.
void cgChessBoardScript::setBoardTo(std::unique_ptr<cgBoard> board) {
    _abstractBoard = std::move(board);
    _livePieces.clear();
    _deadPieces.clear();
    _deadWhitePieces = 0;
    _deadBlackPieces = 0;
    movesMade = static_cast<int32_t>(_abstractBoard->moves.size());
    if (moveLog) {
        moveLog->SetText("Moves: \n");
    }
    _loggedMoves = 0;
    whiteTurnToMove = _abstractBoard->whiteTurnToMove();
    placePieces();
}

// Lays out one figure per occupied square, reusing the figures already under the holder and
// creating more only when the pool runs dry. With 32 figures present and 30 pieces on the board,
// 30 are reused and the last two are destroyed.
void cgChessBoardScript::placePieces() {
    if (!chessPieceHolder) {
        platform::Log::Error("cgChessBoardScript: no figure holder to place the figures under");
        return;
    }
    // Inactive figures are gathered as well, so hidden ones are reused rather than duplicated.
    std::vector<cgChessPieceScript*> pool =
        chessPieceHolder->GetComponentsInChildren<cgChessPieceScript>(true);
    for (size_t index = 0; index < _abstractBoard->squares.size(); ++index) {
        const int8_t code = _abstractBoard->squares[index];
        if (code == 0) {
            continue;
        }
        if (pool.empty()) {
            platform::Entity* created = platform::Instantiate(ChessPiecePrefab, chessPieceHolder.Get());
            cgChessPieceScript* figure = created ? created->GetComponent<cgChessPieceScript>() : nullptr;
            if (!figure) {
                platform::Log::Error("cgChessBoardScript: the figure template \"" + ChessPiecePrefab +
                                     "\" gives no chess figure");
                return;
            }
            figure->displayAs3D = displayAs3d;
            created->SetActive(true);
            pool.push_back(figure);
        }
        cgChessPieceScript* figure = pool.back();
        figure->StartAtSquare(squareAt(static_cast<int32_t>(index)));
        _livePieces.emplace_back(figure);
        figure->dead = false;
        figure->displayAs3D = displayAs3d;
        figure->SetType(code);
        pool.pop_back();
    }
    for (cgChessPieceScript* leftover : pool) {
        // Removal is immediate because the holder's children are collected again right below; a
        // deferred destroy could leave these figures in that second list.
        GetDevice()->DestroyImmediate(leftover->entity());
    }
    allPieces.clear();
    // allPieces is the list the collider switches walk. It is rebuilt from the scene, and a figure
    // without a tile is removed instead of listed.
    for (cgChessPieceScript* figure : chessPieceHolder->GetComponentsInChildren<cgChessPieceScript>(true)) {
        if (!figure->square) {
            GetDevice()->DestroyImmediate(figure->entity());
            continue;
        }
        allPieces.emplace_back(figure);
    }
    for (const auto& figure : _livePieces) {
        if (figure) {
            figure->SetCallbacks([this](cgChessPieceScript* piece) { _pieceDown(piece); },
                                 [this](cgChessPieceScript* piece) { _pieceUp(piece); });
        }
    }
}

std::vector<platform::Ref<cgSquareScript>> cgChessBoardScript::getSquares() const {
    std::vector<platform::Ref<cgSquareScript>> squares;
    if (chessSquareHolder) {
        for (cgSquareScript* square : chessSquareHolder->GetComponentsInChildren<cgSquareScript>(true)) {
            squares.emplace_back(square);
        }
    }
    return squares;
}

// Maps a board index to its tile by way of the square's name, not the order of the tiles in the
// scene. The answer is null without a board, for an index off the board, or when no tile carries
// the name, so callers must test it.
cgSquareScript* cgChessBoardScript::squareAt(int32_t index) const {
    if (!_abstractBoard || !_abstractBoard->isSquare(index)) {
        return nullptr;
    }
    const std::string& name = _abstractBoard->SquareNames[static_cast<size_t>(index)];
    for (const auto& square : _squares) {
        if (square && square->uniqueName == name) {
            return square.Get();
        }
    }
    return nullptr;
}

cgChessPieceScript* cgChessBoardScript::livePieceOn(const cgSquareScript* square) const {
    if (!square) {
        return nullptr;
    }
    for (const auto& figure : _livePieces) {
        // The dead test matters after an en passant capture: the victim is flagged at once but
        // keeps its tile until _collectDeadPieces sends it to the pile.
        if (figure && !figure->dead && figure->square.Get() == square) {
            return figure.Get();
        }
    }
    return nullptr;
}

// ---- Picking and dropping ----

void cgChessBoardScript::_pieceDown(cgChessPieceScript* piece) {
    if (moving || !piece || !_abstractBoard) {
        return;
    }
    const ChessUserColor seat = seatColor();
    const bool whiteToMove = _abstractBoard->whiteTurnToMove();
    if ((seat == ChessUserColor::White && !whiteToMove) || (seat == ChessUserColor::Black && whiteToMove) ||
        seat == ChessUserColor::Inactive) {
        piece->ShakePiece(m_PieceTweenDuration);
        ui().DisplayMovePrompt(seat, kNotYourTurn);
        return;
    }
    if (!highlightLegalMoves) {
        return;
    }
    // playerCanMove comes first so that no tile is coloured while the engine is to move.
    const bool coloured = playerCanMove() && _colourTargets(*piece);
    if (coloured) {
        _downPiece = platform::Ref<cgChessPieceScript>(piece);
        m_PieceMoveTween = platform::Tweens::LocalMoveZ(piece->entity(), m_PieceHeight, m_PieceTweenDuration)
                               .SetEase(m_PieceEaseType);
        // With the figures' colliders off, the drop ray can reach the tile behind a figure, which
        // a capture needs. _pointAtTarget switches them on again.
        DisableAllPieceColliders();
        // Cancelling the earlier call first leaves a single pending one, timed from the latest
        // pick.
        CancelInvoke(kResetMovingName);
        Invoke(kResetMovingName, kResetMovingDelay, [this] { ResetMoving(); });
        return;
    }
    // Past the seat test above, the seat is the side to move, so this asks whether the player's
    // own king is attacked and picks the prompt to match.
    const bool inCheck = _abstractBoard->isChecked(seat == ChessUserColor::White);
    ui().DisplayMovePrompt(seat, inCheck ? kInCheck : kNoMoves);
    piece->ShakePiece(m_PieceTweenDuration);
}

// Colours the target tile of every strict legal move that starts on the figure's square; answers
// whether any was coloured.
bool cgChessBoardScript::_colourTargets(const cgChessPieceScript& piece) {
    cgSquareScript* from = piece.square.Get();
    if (!from) {
        return false;
    }
    bool coloured = false;
    for (const cgSimpleMove& move : _abstractBoard->findStrictLegalMoves(_abstractBoard->whiteTurnToMove())) {
        if (squareAt(move.from) != from) {
            continue;
        }
        // Castling is offered on the rook's tile rather than the king's destination.
        // _SelectMoveForPiece matches the drop on the same secondFrom square, so the two must
        // change together.
        if (move.isCastling()) {
            if (cgSquareScript* rook = squareAt(move.secondFrom)) {
                rook->changeColor(rook->legalMoveToColor);
                coloured = true;
            }
            continue;
        }
        cgSquareScript* target = squareAt(move.to);
        if (!target) {
            continue;
        }
        // A capture shows in the start tile's capture colour, any other move in the start tile's
        // legal-move colour.
        const bool capture = move.isEnPassant() || _abstractBoard->squares[move.to] != 0;
        target->changeColor(capture ? from->CaptureColorMoveToColor : from->legalMoveToColor);
        coloured = true;
    }
    return coloured;
}

// Turns a trigger or button press into a drop while a figure is held. It casts a ray, notes the
// hit point in the figure's parent space and passes on the hit tile, or null when something other
// than a tile was hit.
void cgChessBoardScript::_pointAtTarget() {
    if (!_downPiece || !moving) {
        return;
    }
    if (!*UserInputController::TriggerDown && !*UserInputController::ButtonOneDown) {
        return;
    }
    const platform::Ray ray = RaycastHelper::GetRay();
    platform::RaycastHit hit;
    cgSquareScript* target = nullptr;
    if (platform::Physics::Raycast(ray, &hit, kDropRayLength)) {
        platform::Entity* parent = _downPiece->entity()->Parent();
        glm::vec3 local = parent ? parent->InverseTransformPoint(hit.point) : hit.point;
        // Depth is dropped because _findSquareAt measures distance in the board plane only and
        // flattens the tiles in the same way.
        local.z = 0;
        _localPoint = local;
        if (platform::Entity* hitEntity = hit.entity()) {
            target = hitEntity->GetComponent<cgSquareScript>();
        }
    }
    _SelectMoveForPiece(target);
    EnableAllPieceColliders();
}

// The tile nearest to a point of the figures' parent space, compared in that space (the tiles' world
// positions are brought into it), so the table may stand anywhere in the room.
cgSquareScript* cgChessBoardScript::_findSquareAt(const glm::vec3& localPoint) const {
    platform::Entity* space = chessPieceHolder.Get();
    cgSquareScript* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& square : _squares) {
        if (!square) {
            continue;
        }
        glm::vec3 tile = square->entity()->Position();
        if (space) {
            tile = space->InverseTransformPoint(tile);
        }
        tile.z = 0;
        const glm::vec3 d = tile - localPoint;
        // The squared distance is enough to rank the tiles, so no root is taken.
        const float distance = d.x * d.x + d.y * d.y;
        if (!nearest || distance < nearestDistance) {
            nearest = square.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Ends a pick. The drop is matched against the strict legal moves from the figure's tile; a match
// is played and, against the engine, answered by a new search. Without a match no move is made,
// and ResetDownPiece sends the figure back to its tile.
void cgChessBoardScript::_SelectMoveForPiece(cgSquareScript* target) {
    moving = false;
    if (_downPiece && playerCanMove() && _abstractBoard) {
        if (!target) {
            // A press that hit no tile, for instance the table beside it, falls back to the tile
            // nearest to the noted point.
            target = _findSquareAt(_localPoint);
        }
        cgSquareScript* from = _downPiece->square.Get();
        std::optional<cgSimpleMove> match;
        for (const cgSimpleMove& move :
             _abstractBoard->findStrictLegalMoves(_abstractBoard->whiteTurnToMove())) {
            if (squareAt(move.from) != from) {
                continue;
            }
            // For castling the drop square is the rook's tile: with the king on e1 and the rook on
            // h1, dropping on h1 castles, in line with the colouring in _colourTargets.
            const uint8_t dropSquare = move.isCastling() ? move.secondFrom : move.to;
            if (squareAt(dropSquare) == target) {
                match = move;
            }
        }
        if (match && _abstractBoard->verifyLegality(*match)) {
            _makeMove(*match, false, false);
            if (Mode == BoardMode::EngineVsPlayer) {
                _askEngineToMove(true);
            } else if (Mode == BoardMode::PlayerVsEngine) {
                _askEngineToMove(false);
            }
        }
    }
    ResetDownPiece();
    if (highlightLastMove) {
        for (const auto& square : _squares) {
            if (square) {
                square->changeColor(square->startColor);
            }
        }
    }
}

// Lets go of the held figure and glides it to the tile it now belongs to. It does nothing visible
// when no figure is held, so _gameOver and _SelectMoveForPiece may both call it for the same drop.
void cgChessBoardScript::ResetDownPiece() {
    // The lift may still be running; left alive, it would compete with the glide for the figure's
    // position.
    KillMovementTween();
    if (_downPiece && _downPiece->square) {
        _downPiece->MoveToPosition(_downPiece->square->entity()->Position(), m_PieceEaseType);
    }
    _downPiece = {};
}

void cgChessBoardScript::KillMovementTween() {
    m_PieceMoveTween.Kill(false);
}

void cgChessBoardScript::EnableAllPieceColliders() {
    for (const auto& figure : allPieces) {
        if (figure && figure->m_Collider) {
            figure->m_Collider->SetEnabled(true);
        }
    }
}

void cgChessBoardScript::DisableAllPieceColliders() {
    for (const auto& figure : allPieces) {
        if (figure && figure->m_Collider) {
            figure->m_Collider->SetEnabled(false);
        }
    }
}

// ---- Playing moves ----

void cgChessBoardScript::_makeMove(cgSimpleMove move, bool forcePositionPiece, bool forceMove) {
    // Against the engine only the White seat sends. That seat is also the one that searches (see
    // MakeEngineMove), so both the person's move and the engine's reply go out from the same
    // client.
    if (!forceMove && (Mode == BoardMode::PlayerVsPlayer ||
                       (Mode == BoardMode::PlayerVsEngine && seatColor() == ChessUserColor::White))) {
        network().SendMove(move);
    }
    ++movesMade;
    playSound(moveSound);
    cgSquareScript* from = squareAt(move.from);
    cgSquareScript* to = squareAt(move.to);
    // Both the mover and a captured figure are looked up by tile, so this must happen before
    // moveToSquare, after which two figures could claim the target tile.
    cgChessPieceScript* mover = livePieceOn(from);
    _abstractBoard->move(move);
    if (!move.isCastling()) {
        if (cgChessPieceScript* captured = livePieceOn(to); captured && captured != mover) {
            _setDeadPiece(captured);
        }
    }
    if (move.isCastling()) {
        // Here from and to describe the king, which moves below like any other mover; secondFrom
        // and secondTo describe the rook.
        if (cgChessPieceScript* rook = livePieceOn(squareAt(move.secondFrom))) {
            rook->StartAtSquare(squareAt(move.secondTo));
        }
    } else if (move.isEnPassant()) {
        // The captured pawn stands on attackingSquare, not on the target tile, so the capture
        // lookup above misses it. Flagging it is enough: _collectDeadPieces finds it on a later
        // pass and moves it to the pile.
        if (cgChessPieceScript* victim = livePieceOn(squareAt(move.attackingSquare))) {
            victim->dead = true;
        }
    }
    if (mover) {
        mover->moveToSquare(to, forcePositionPiece, m_PieceEaseType);
        // The model promotes to a queen; the figure shows it at once.
        if (move.queened) {
            mover->SetType(_abstractBoard->squares[move.to]);
        }
    }
    // The cached side to move must be refreshed before anything asks playerCanMove again, or the
    // turn would seem not to have passed.
    whiteTurnToMove = _abstractBoard->whiteTurnToMove();
    _checkGameOver();
    if (highlightLastMove && to) {
        to->highlightTemporarily(to->recentMoveColor);
    }
    // Each engine move requests the next one, which is what keeps a game between two engines
    // going.
    if (Mode == BoardMode::EngineVsEngine) {
        _askEngineToMove(_abstractBoard->whiteTurnToMove());
    }
    network().SaveBoard(*_abstractBoard);
}

// Takes a figure off its tile and stacks it on its colour's pile. A figure already listed returns
// early, so a repeated call neither moves it again nor raises the count.
void cgChessBoardScript::_setDeadPiece(cgChessPieceScript* piece) {
    piece->dead = true;
    piece->square = {};
    for (const auto& dead : _deadPieces) {
        if (dead.Get() == piece) {
            return;
        }
    }
    // The sign of the type gives the colour, negative being black. The offset grows with the
    // count: the third black figure lies two steps of kDeadPileStep along y from
    // blackDeadPiecesLocation.
    const bool black = static_cast<int32_t>(piece->type) < 0;
    int32_t& count = black ? _deadBlackPieces : _deadWhitePieces;
    glm::vec3 location = (black ? blackDeadPiecesLocation : whiteDeadPiecesLocation) +
                         glm::vec3(0, kDeadPileStep * static_cast<float>(count), 0);
    if (platform::Entity* parent = piece->entity()->Parent()) {
        // The pile locations are in the parent's space, while MoveToPosition is given world
        // positions, as in ResetDownPiece.
        location = parent->TransformPoint(location);
    }
    piece->MoveToPosition(location, m_PieceEaseType);
    _deadPieces.emplace_back(piece);
    ++count;
}

void cgChessBoardScript::_gameOver(bool whiteWins, bool blackWins, EndGameType endGameType) {
    ui().GameEnd(whiteWins, blackWins, endGameType);
    ResetDownPiece();
}

// Judges the position from the view of the side now to move, so it must run after the model has
// changed. A side without moves and not in check gives a draw, and so does a board with too little
// material; neither side is reported as winner.
void cgChessBoardScript::_checkGameOver() {
    const bool white = _abstractBoard->whiteTurnToMove();
    const bool check = _abstractBoard->isChecked(white);
    std::vector<cgSimpleMove> moves = _abstractBoard->findLegalMoves(white);
    // The found moves are filtered through verifyLegality as well, so the emptiness tests below
    // count only moves that could really be played.
    std::erase_if(moves, [this](const cgSimpleMove& m) { return !_abstractBoard->verifyLegality(m); });
    if (check && moves.empty()) {
        _gameOver(!white, white, EndGameType::Stalemate);
        // A person delivered the mate when the mated side belongs to the engine or to the other person.
        const bool personMated = isPersonMode(Mode, !white);
        playSound(personMated ? winSound : loseSound);
    } else if (check) {
        playSound(checkSound);
    } else if (moves.empty()) {
        _gameOver(false, false, EndGameType::Stalemate);
        playSound(loseSound);
    } else if (_isInsufficientMaterial(*_abstractBoard)) {
        _gameOver(false, false, EndGameType::Material);
        playSound(loseSound);
    }
}

// Counts knights and bishops of both sides together. A lone minor piece is a draw, and so are
// bishops that all stand on one square colour, however many there are. Two knights, a knight with
// a bishop, or bishops on both colours count as enough.
bool cgChessBoardScript::_isInsufficientMaterial(const cgBoard& board) {
    int minors = 0;
    int knights = 0;
    bool bishopOnLight = false;
    bool bishopOnDark = false;
    for (size_t index = 0; index < board.squares.size(); ++index) {
        // The sign only carries the colour, so it is stripped before the kinds are compared. Empty
        // squares and kings do not count as material.
        const int8_t kind = static_cast<int8_t>(std::abs(board.squares[index]));
        if (kind == 0 || kind == 6) {
            continue;
        }
        if (kind == 3) {
            ++knights;
        } else if (kind == 4) {
            (onLightSquare(index) ? bishopOnLight : bishopOnDark) = true;
        } else {
            return false;  // a pawn, rook or queen can still mate
        }
        ++minors;
    }
    if (minors <= 1) {
        return true;
    }
    return knights == 0 && !(bishopOnLight && bishopOnDark);
}

// ---- The engine ----

void cgChessBoardScript::_askEngineToMove(bool white) {
    // The engine gets a copy, so a search on another thread does not read the board the frame goes
    // on changing.
    MakeEngineMove(std::make_shared<cgBoard>(_abstractBoard->duplicate()), white,
                   [this](std::vector<cgSimpleMove>& moves) { _engineCallback(moves); });
}

// Registers a request and starts its search. Only the client in the White seat goes on, so two
// seated clients do not both search the same position. A new request replaces the pending one,
// whose late answer then fails the id test in _drainEngineResult.
void cgChessBoardScript::MakeEngineMove(std::shared_ptr<cgBoard> board, bool moveAsWhiteP,
                                        EngineCallback callback) {
    if (seatColor() != ChessUserColor::White || !_abstractBoard) {
        return;
    }
    EngineRequest request;
    request.id = m_NextRequestId++;
    m_LatestRequestId = request.id;
    request.game = m_Game;
    // The move count pins the request to its position: a suggestion asked for after 10 moves is
    // dropped if an eleventh has been played by the time it arrives.
    request.movesPlayed = _abstractBoard->moves.size();
    request.handler = std::move(callback);
    m_EngineRequest = std::move(request);
    _startSearch(m_EngineRequest->id, std::move(board), moveAsWhiteP);
}

void cgChessBoardScript::_startSearch(uint64_t requestId, std::shared_ptr<cgBoard> board, bool moveAsWhiteP) {
    // The callbacks hold the queues by shared pointer and do not capture this, so a worker can
    // still post while the table is being torn down.
    std::shared_ptr<EngineQueues> queues = m_EngineQueues;
    auto progress = [queues, requestId](float value) {
        std::lock_guard lock(queues->progressLock);
        queues->progress.emplace_back(requestId, value);
    };
    if (!useMultiThreading) {
        auto completion = [queues, requestId](std::vector<cgSimpleMove>& moves) {
            platform::Log::Info("Callback and added moves: " + std::to_string(moves.size()));
            std::lock_guard lock(queues->resultsLock);
            queues->results.push_back({requestId, moves});
        };
        // The single-threaded path uses the one shared _engine, so the previous routine has to
        // stop before a new search begins on it.
        StopRoutine(kEngineRoutineName);
        bool started = false;
        // started is captured by reference, so this relies on makeMoveMono calling the starter
        // before it returns, not later.
        _engine->makeMoveMono(
            [this, &started](cgEngine::AnalysisStep step) {
                started =
                    static_cast<bool>(StartRoutine(kEngineRoutineName, runEngineSteps(std::move(step))));
            },
            std::move(board), moveAsWhiteP, completion, progress);
        if (!started) {
            platform::Log::Warning("cgChessBoardScript: the engine's search cannot run on an inactive table");
            // No routine means no answer will come, so the request is withdrawn rather than left
            // pending.
            m_EngineRequest.reset();
        }
        return;
    }
    _retireCurrentSearch();
    std::shared_ptr<cgEngine> engine = _newEngine();
    auto worker = std::make_unique<platform::BackgroundWorker>();
    // The worker keeps the engine and the board alive through its captures. Results travel through
    // the queue and not the worker's own completion callback, which is why that one is empty.
    worker->Start<bool>(
        [engine, board, moveAsWhiteP, queues, requestId, progress](const platform::CancelToken&) {
            bool answered = false;
            engine->makeMove(
                board, moveAsWhiteP,
                [&answered, queues, requestId](std::vector<cgSimpleMove>& moves) {
                    answered = true;
                    std::lock_guard lock(queues->resultsLock);
                    queues->results.push_back({requestId, moves});
                },
                progress);
            // A search that ends without moves, such as a cancelled one, still posts an empty
            // result, so the frame can clear the request that waits for it.
            if (!answered) {
                std::lock_guard lock(queues->resultsLock);
                queues->results.push_back({requestId, std::nullopt});
            }
            return answered;
        },
        [](bool) {});
    _engineThread = EngineSearch{std::move(engine), std::move(worker)};
}

// Asks the running search to stop; it finishes on its own thread while the frame goes on.
void cgChessBoardScript::_retireCurrentSearch() {
    // The search is moved to m_FinishingSearches rather than destroyed here, since destroying its
    // worker would make the frame wait for it to join.
    if (_engineThread) {
        _engineThread->engine->requestCancel();
        _engineThread->worker->Cancel();
        m_FinishingSearches.push_back(std::move(*_engineThread));
        _engineThread.reset();
    }
}

void cgChessBoardScript::_cancelSearches() {
    _retireCurrentSearch();
    // The workers join as they go; a cancelled search stops within one step.
    m_FinishingSearches.clear();
}

// Destroys only workers that are no longer busy, so the join costs no waiting. An answer is not
// lost with its worker, as it already sits in the queue.
void cgChessBoardScript::_reapFinishedSearches() {
    std::erase_if(m_FinishingSearches, [](const EngineSearch& search) { return !search.worker->Busy(); });
    if (_engineThread && !_engineThread->worker->Busy()) {
        _engineThread.reset();
    }
}

// Handles at most one result per frame. An answer counts only if id, game and move count all match
// the pending request; otherwise it is dropped, and the request is cleared if the answer was its
// own.
void cgChessBoardScript::_drainEngineResult() {
    std::optional<EngineQueues::Result> result;
    {
        // The lock covers only the removal from the queue, so workers can post while the handler
        // below plays a move.
        std::lock_guard lock(m_EngineQueues->resultsLock);
        if (m_EngineQueues->results.empty()) {
            return;
        }
        result = std::move(m_EngineQueues->results.front());
        m_EngineQueues->results.pop_front();
    }
    const bool current = m_EngineRequest && m_EngineRequest->id == result->requestId &&
                         m_EngineRequest->game == m_Game && _abstractBoard &&
                         m_EngineRequest->movesPlayed == _abstractBoard->moves.size();
    if (!current) {
        if (result->moves) {
            platform::Log::Info("Engine result dropped: it answers request " +
                                std::to_string(result->requestId) + ", not the current position");
        }
        if (m_EngineRequest && m_EngineRequest->id == result->requestId) {
            m_EngineRequest.reset();
        }
        return;
    }
    // The handler is taken out and the request cleared before the call, because the handler may
    // play a move that registers the next request. Clearing afterwards would wipe that new one.
    EngineCallback handler = std::move(m_EngineRequest->handler);
    m_EngineRequest.reset();
    if (result->moves && handler) {
        handler(*result->moves);
    }
}

// Takes one value per frame and uses it as the bar's x scale, leaving the other axes alone.
void cgChessBoardScript::_drainEngineProgress() {
    std::optional<std::pair<uint64_t, float>> value;
    {
        std::lock_guard lock(m_EngineQueues->progressLock);
        if (m_EngineQueues->progress.empty()) {
            return;
        }
        value = m_EngineQueues->progress.front();
        m_EngineQueues->progress.pop_front();
    }
    // The bar follows the latest search only; a superseded one's progress is dropped.
    if (engineProgressBar && value->first == m_LatestRequestId) {
        glm::vec3 scale = engineProgressBar->LocalScale();
        scale.x = value->second;
        engineProgressBar->SetLocalScale(scale);
    }
}

// Counts the moves whose value lies less than window from the first one's. With values 100, 95 and
// 60 and a window of 10 the answer is 2. _engineCallback uses the count as a range from the front
// of the list, which fits only if the moves come sorted best first.
size_t cgChessBoardScript::_findAllMovesNear(const std::vector<cgSimpleMove>& moves, int32_t window) {
    if (moves.empty()) {
        return 0;
    }
    // The values are widened to 64 bits so that the difference of two extreme scores cannot
    // overflow.
    const int64_t best = moves.front().val;
    return static_cast<size_t>(
        std::count_if(moves.begin(), moves.end(), [best, window](const cgSimpleMove& m) {
            return std::abs(static_cast<int64_t>(m.val) - best) < window;
        }));
}

// Plays the engine's choice. An illegal candidate is removed and the choice repeated on the rest;
// when the last one is gone, the position is tested for the end of the game. If it is a person's
// turn by now, nothing is played.
void cgChessBoardScript::_engineCallback(std::vector<cgSimpleMove>& moves) {
    while (!playerCanMove()) {
        if (moves.empty()) {
            return;
        }
        size_t candidate = 0;
        // Variety is limited to the opening: past kEarlyMoves the candidate stays 0, the front of
        // the list.
        if (randomizeEarlyEngineMoves && _abstractBoard->moves.size() <= kEarlyMoves) {
            const size_t near = _findAllMovesNear(moves, kNearMoveWindow);
            platform::Log::Info("Candidates: " + std::to_string(near));
            candidate = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(near)));
        }
        if (_abstractBoard->verifyLegality(moves[candidate])) {
            _makeMove(moves[candidate], true, false);
            return;
        }
        moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(candidate));
        if (moves.empty()) {
            _checkGameOver();
            return;
        }
    }
}

// Runs the same search as an engine move but hands the answer to _engineSuggestion, which
// highlights tiles instead of playing. It replaces any pending request.
void cgChessBoardScript::SuggestMove() {
    if (!playerCanMove()) {
        return;
    }
    MakeEngineMove(std::make_shared<cgBoard>(_abstractBoard->duplicate()), _abstractBoard->whiteTurnToMove(),
                   [this](std::vector<cgSimpleMove>& moves) { _engineSuggestion(moves); });
}

void cgChessBoardScript::_engineSuggestion(std::vector<cgSimpleMove>& moves) {
    // The turn is tested again because the search took time; the first legal move from the front
    // is shown.
    while (playerCanMove() && !moves.empty()) {
        if (_abstractBoard->verifyLegality(moves.front())) {
            _suggestMove(moves.front());
            return;
        }
        moves.erase(moves.begin());
    }
}

void cgChessBoardScript::_suggestMove(const cgSimpleMove& move) {
    for (uint8_t index : {move.from, move.to}) {
        if (cgSquareScript* square = squareAt(index)) {
            square->highlightTemporarily(kSuggestionColor);
        }
    }
}

// ---- The frame ----

void cgChessBoardScript::Update() {
    if (engineProgressBar) {
        if (platform::Entity* frame = engineProgressBar->Parent()) {
            frame->SetActive(Mode == BoardMode::PlayerVsEngine);
        }
    }
    _reapFinishedSearches();
    // Results come before _collectDeadPieces, so a pawn taken en passant by the engine reaches the
    // pile in the same frame. One taken by a drop in _pointAtTarget waits for the next frame.
    _drainEngineResult();
    _drainEngineProgress();
    _collectDeadPieces();
    _pointAtTarget();
    _debugShortcuts();
}

// Sends flagged figures that are not yet on a pile there, then removes all piled ones from
// _livePieces. The removal waits for a second loop because erasing would upset the walk over the
// same list.
void cgChessBoardScript::_collectDeadPieces() {
    for (const auto& figure : _livePieces) {
        if (!figure || !figure->dead) {
            continue;
        }
        const bool known = std::any_of(_deadPieces.begin(), _deadPieces.end(),
                                       [&figure](const auto& dead) { return dead == figure; });
        if (!known) {
            _setDeadPiece(figure.Get());
        }
    }
    for (auto it = _deadPieces.rbegin(); it != _deadPieces.rend(); ++it) {
        std::erase_if(_livePieces, [&it](const auto& live) { return live == *it; });
    }
}

// Keyboard shortcuts for development: only in development builds (debug build or editor), since they
// change the game on this client alone.
void cgChessBoardScript::_debugShortcuts() {
    const platform::ApplicationInfo& application = GetDevice()->Application();
    if ((!application.isDebugBuild && !application.isEditor) || !_abstractBoard) {
        return;
    }
    using platform::KeyCode;
    const platform::HeadsetRuntime& input = platform::HeadsetRuntime::Of(*GetDevice());
    // Accepts the two keys in either order and fires only on the frame in which the second one
    // goes down, so holding the pair does not repeat the action.
    auto chord = [&input](KeyCode key) {
        return (input.GetKey(key) && input.GetKeyDown(KeyCode::LeftControl)) ||
               (input.GetKey(KeyCode::LeftControl) && input.GetKeyDown(key));
    };
    auto& clipboard = platform::services::SystemClipboard::Of(*GetDevice());
    if (chord(KeyCode::C)) {
        clipboard.SetText(
            cgNotation(*_abstractBoard)
                .writeFullNotation(cgNotation::NotationType::Algebraic, cgNotation::FormatType::None));
    }
    if (chord(KeyCode::V)) {
        const std::string text = clipboard.GetText();
        platform::Log::Info("Pasted game from clipboard: " + text);
        // The pasted text is read into a fresh board, so the current game stays untouched until
        // setBoardTo swaps the new one in.
        auto board = std::make_unique<cgBoard>();
        cgNotation notation(*board);
        notation.Read(text);
        board->LoadGame(notation);
        setBoardTo(std::move(board));
    }
    if (input.GetKey(KeyCode::F1)) {
        platform::services::Debugger::RequestPause();
    }
    if (input.GetKey(KeyCode::A)) {
        platform::Log::Info(_abstractBoard->boardToString());
    }
    if (input.GetKey(KeyCode::U) && !_abstractBoard->moves.empty()) {
        _abstractBoard->revert();
        platform::Log::Info(_abstractBoard->boardToString());
    }
    if (input.GetKey(KeyCode::V)) {
        for (const cgSimpleMove& move :
             _abstractBoard->findStrictLegalMoves(_abstractBoard->whiteTurnToMove())) {
            if (move.isCastling()) {
                _makeMove(move, true, false);
                break;
            }
        }
    }
}

// ---- Controls of a table scene ----

void cgChessBoardScript::ResetBoard() {
    if (!_abstractBoard) {
        return;
    }
    // Rewinding a copy and going through start() also renews the game number, so an engine answer
    // for the old game is dropped.
    auto board = std::make_unique<cgBoard>(_abstractBoard->duplicate());
    board->revertToStart();
    start(std::move(board), Mode);
}

void cgChessBoardScript::RevertLastMove() {
    if (!_abstractBoard || _abstractBoard->moves.empty()) {
        return;
    }
    _abstractBoard->revert();
    setBoardTo(std::move(_abstractBoard));
}

void cgChessBoardScript::MainMenu() {
    if (_gameOverScreen) {
        GetDevice()->Destroy(_gameOverScreen.Get());
    }
    platform::Instantiate(MainMenuPrefab);
    // This comes last because it destroys the entity that carries this script; no member may be
    // touched afterwards.
    GetDevice()->DestroyImmediate(entity());
}

void cgChessBoardScript::FlipBoard() {
    if (!flipTarget) {
        return;
    }
    flipTarget->RotateAround(glm::vec3(0), glm::vec3(0, 0, 1), 180);
    // The figures turn back by the same half circle around their own axis, so they keep facing the
    // viewer while the board is turned. A second flip restores the first view.
    auto turn = [](const platform::Ref<cgChessPieceScript>& figure) {
        if (figure) {
            figure->entity()->Rotate(glm::vec3(0, 0, 180), platform::Space::Self);
        }
    };
    std::for_each(_livePieces.begin(), _livePieces.end(), turn);
    std::for_each(_deadPieces.begin(), _deadPieces.end(), turn);
}

// Adds a source on first use when the entity has none. playSound tests the clip first, so a table
// without sounds never gains one.
platform::AudioSource* cgChessBoardScript::audioSource() {
    platform::AudioSource* source = GetComponent<platform::AudioSource>();
    return source ? source : entity()->AddComponent<platform::AudioSource>();
}

void cgChessBoardScript::playSound(const std::shared_ptr<platform::AudioClip>& clip) {
    if (!clip) {
        return;
    }
    audioSource()->PlayOneShot(clip);
}

// Algebraic notation rewrites the whole text from a copy of the board, while the other form
// appends to what is there. The parity of _loggedMoves picks the separator: move 0 starts a line,
// move 1 follows after a bar, as in e2-e4 | e7-e5, and move 2 starts the next line.
void cgChessBoardScript::_writeLog(const cgSimpleMove& move) {
    if (!moveLog || !_abstractBoard) {
        return;
    }
    if (NotationType == cgNotation::NotationType::Algebraic) {
        cgBoard copy = _abstractBoard->duplicate();
        moveLog->SetText("Moves:\n" + cgNotation(copy).getLogFriendlyNotation());
    } else {
        std::string text = moveLog->GetText();
        text += _loggedMoves % 2 == 1 ? " | " : "\n";
        text += _abstractBoard->SquareNames[move.from] + "-" + _abstractBoard->SquareNames[move.to];
        moveLog->SetText(text);
    }
    ++_loggedMoves;
}

void cgChessBoardScript::OnDestroy() {
    // The destructor calls this as well; the second call finds no search left and does nothing.
    _cancelSearches();
}

}  // namespace tessel
