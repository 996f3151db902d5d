#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "games/chess/cgBoard.h"
#include "games/chess/cgEngine.h"
#include "games/chess/cgNotation.h"
#include "games/chess/cgSimpleMove.h"
#include "games/chess/table/ChessUserColor.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/text/EnumNames.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class AudioClip;
class AudioSource;
class BackgroundWorker;
class Camera;
class Collider;
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

class cgChessPieceScript;
class cgSquareScript;
class ChessTableNetwork;
class ChessTableUi;

// The chess table: keeps the board model in step with the figures and tiles, lets the local user pick a
// figure by pointer and drop it on a tile, asks the engine for its moves off the frame thread, and
// detects the end of the game. The chess UI and the network layer are reached through their seams
// (m_ChessUiViewController, m_ChessMultiplayerController); without them the table plays on one device.
class cgChessBoardScript : public platform::Behaviour {
public:
    enum class BoardMode : int32_t {
        Undefined = 0,
        PlayerVsPlayer = 1,
        PlayerVsEngine = 2,
        EngineVsPlayer = 3,
        EngineVsEngine = 4,
    };
    enum class EndGameType : int32_t { Stalemate = 0, Material = 1, Win = 2, Concede = 3 };
    using EngineCallback = std::function<void(std::vector<cgSimpleMove>&)>;

    static constexpr const char* kNotYourTurn = "Not your turn to move";
    static constexpr const char* kInCheck =
        "You are in check. You must move a piece that can get you out of check";
    static constexpr const char* kNoMoves = "No available moves for this piece";
    static constexpr float kDropRayLength = 100.0f;
    static constexpr float kResetMovingDelay = 0.1f;
    static constexpr float kDeadPileStep = 0.4f;
    static constexpr int32_t kNearMoveWindow = 200;
    static constexpr size_t kEarlyMoves = 9;
    static constexpr uint8_t kEndGameDepth = 4;
    static constexpr platform::Color kSuggestionColor{0, 0.5f, 0, 1};

    // Scene settings.
    float m_PieceHeight = -0.5f;
    float m_PieceTweenDuration = 1.0f;
    platform::Ease m_PieceEaseType = platform::Ease::InQuad;
    std::shared_ptr<platform::AudioClip> moveSound, checkSound, winSound, loseSound;
    platform::Ref<platform::ui::Text> moveLog;
    platform::Ref<platform::Entity> engineProgressBar;
    platform::Ref<platform::Entity> flipTarget;
    platform::Ref<platform::Entity> chessPieceHolder;
    platform::Ref<platform::Entity> chessSquareHolder;
    std::string GameOverPrefab, MainMenuPrefab, ChessPiecePrefab;  // template names
    bool whiteTurnToMove = true;
    bool highlightLastMove = true;
    bool highlightLegalMoves = true;
    bool displayAs3d = true;
    BoardMode Mode = BoardMode::PlayerVsEngine;
    glm::vec3 blackDeadPiecesLocation{5, -2, 0};
    glm::vec3 whiteDeadPiecesLocation{4, -2, 0};
    cgNotation::NotationType NotationType = cgNotation::NotationType::Algebraic;
    bool randomizeEarlyEngineMoves = true;
    bool startOnLoad = true;
    uint8_t searchDepthWeak = 4;
    uint8_t searchDepthStrong = 4;
    bool useMultiThreading = true;
    ChessTableNetwork* m_ChessMultiplayerController = nullptr;
    ChessTableUi* m_ChessUiViewController = nullptr;

    // Run-time state.
    std::unique_ptr<cgBoard> _abstractBoard;
    platform::Tween m_PieceMoveTween;
    std::vector<platform::Ref<cgChessPieceScript>> _livePieces;
    std::vector<platform::Ref<cgChessPieceScript>> _deadPieces;
    int32_t _deadWhitePieces = 0;
    int32_t _deadBlackPieces = 0;
    platform::Ref<cgChessPieceScript> _downPiece;
    bool moving = false;
    glm::vec3 _localPoint{-std::numeric_limits<float>::infinity()};
    std::vector<platform::Ref<cgSquareScript>> _squares;
    std::vector<platform::Ref<cgChessPieceScript>> allPieces;
    int32_t movesMade = 0;
    int32_t _loggedMoves = 0;

    cgChessBoardScript();
    ~cgChessBoardScript() override;

    bool _humanPlayerIsWhite() const;
    bool _humanPlayerIsBlack() const;
    // The side to move belongs to a person.
    bool playerCanMove() const;
    cgEngine* getEngine() const { return _engine.get(); }

    // A game on the model (none: a new standard board) in a mode (Undefined keeps Mode).
    void start(std::unique_ptr<cgBoard> customBoard = nullptr, BoardMode mode = BoardMode::Undefined);
    void setBoardTo(std::unique_ptr<cgBoard> board);
    void placePieces();
    // Asks the engine for a move of one side on a copy of the model; only the White seat searches.
    void MakeEngineMove(std::shared_ptr<cgBoard> board, bool moveAsWhiteP, EngineCallback callback);
    void _makeMove(cgSimpleMove move, bool forcePositionPiece, bool forceMove);
    void _gameOver(bool whiteWins, bool blackWins, EndGameType endGameType);
    void ResetBoard();
    void RevertLastMove();
    void MainMenu();
    void FlipBoard();
    void SuggestMove();
    void playSound(const std::shared_ptr<platform::AudioClip>& clip);
    void ResetDownPiece();
    void ResetMoving() { moving = true; }
    void KillMovementTween();
    void EnableAllPieceColliders();
    void DisableAllPieceColliders();
    std::vector<platform::Ref<cgSquareScript>> getSquares() const;
    void _pieceDown(cgChessPieceScript* piece);
    void _pieceUp(cgChessPieceScript*) {}
    void _writeLog(const cgSimpleMove& move);
    void _engineCallback(std::vector<cgSimpleMove>& moves);
    void _engineSuggestion(std::vector<cgSimpleMove>& moves);
    // The target of a drop: a tile, or none for the tile nearest to _localPoint.
    void _SelectMoveForPiece(cgSquareScript* target);
    void _checkGameOver();
    // Draw by insufficient material: bare kings, a king with one minor piece against a bare king, or
    // kings with bishops that all stand on squares of one colour.
    static bool _isInsufficientMaterial(const cgBoard& board);
    // How many moves of the ranked list lie strictly within `window` of the first move's value.
    static size_t _findAllMovesNear(const std::vector<cgSimpleMove>& moves, int32_t window);

    // The tile of a square index, by its name; none when the table has no such tile.
    cgSquareScript* squareAt(int32_t index) const;
    // The live figure standing on a tile.
    cgChessPieceScript* livePieceOn(const cgSquareScript* square) const;
    // A search is running or its result waits to be played.
    bool enginePending() const { return m_EngineRequest.has_value(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // One engine search asked for: the handler of its result, and the game and position it was asked
    // for, so a result that arrives late never lands on another position.
    struct EngineRequest {
        uint64_t id = 0;
        uint64_t game = 0;
        size_t movesPlayed = 0;
        EngineCallback handler;
    };
    // What searches hand back to the frame thread; results and progress each under their own lock. A
    // result without moves marks a search that ended without any.
    struct EngineQueues {
        struct Result {
            uint64_t requestId = 0;
            std::optional<std::vector<cgSimpleMove>> moves;
        };
        std::mutex resultsLock;
        std::deque<Result> results;
        std::mutex progressLock;
        std::deque<std::pair<uint64_t, float>> progress;
    };
    // A search running on its own thread with its own engine (set up as the game's engine), so a
    // superseded search that is still finishing never shares an engine with the next one.
    struct EngineSearch {
        std::shared_ptr<cgEngine> engine;
        std::unique_ptr<platform::BackgroundWorker> worker;
    };

    ChessTableUi& ui();
    ChessTableNetwork& network();
    ChessUserColor seatColor();
    void _setDeadPiece(cgChessPieceScript* piece);
    cgSquareScript* _findSquareAt(const glm::vec3& localPoint) const;
    void _suggestMove(const cgSimpleMove& move);
    void _pointAtTarget();
    void _debugShortcuts();
    void _drainEngineResult();
    void _drainEngineProgress();
    void _collectDeadPieces();
    // MakeEngineMove for one side on a copy of the model, answered by _engineCallback.
    void _askEngineToMove(bool white);
    void _startSearch(uint64_t requestId, std::shared_ptr<cgBoard> board, bool moveAsWhiteP);
    void _retireCurrentSearch();
    void _cancelSearches();
    void _reapFinishedSearches();
    std::unique_ptr<cgEngine> _newEngine() const;
    bool _colourTargets(const cgChessPieceScript& piece);
    platform::AudioSource* audioSource();

    std::unique_ptr<cgEngine> _engine;
    std::shared_ptr<EngineQueues> m_EngineQueues = std::make_shared<EngineQueues>();
    std::optional<EngineRequest> m_EngineRequest;
    uint64_t m_NextRequestId = 1;
    uint64_t m_LatestRequestId = 0;
    uint64_t m_Game = 0;
    std::optional<EngineSearch> _engineThread;
    std::vector<EngineSearch> m_FinishingSearches;
    std::unique_ptr<ChessTableUi> m_LocalUi;
    std::unique_ptr<ChessTableNetwork> m_LocalNetwork;
    platform::Ref<platform::Entity> _gameOverScreen;
    platform::Ref<platform::Camera> m_Camera;
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::cgChessBoardScript::BoardMode> {
    using T = tessel::cgChessBoardScript::BoardMode;
    static constexpr platform::EnumEntry<T> entries[] = {{T::Undefined, "Undefined"},
                                                         {T::PlayerVsPlayer, "PlayerVsPlayer"},
                                                         {T::PlayerVsEngine, "PlayerVsEngine"},
                                                         {T::EngineVsPlayer, "EngineVsPlayer"},
                                                         {T::EngineVsEngine, "EngineVsEngine"}};
};

template <>
struct platform::EnumNames<tessel::cgChessBoardScript::EndGameType> {
    using T = tessel::cgChessBoardScript::EndGameType;
    static constexpr platform::EnumEntry<T> entries[] = {
        {T::Stalemate, "Stalemate"}, {T::Material, "Material"}, {T::Win, "Win"}, {T::Concede, "Concede"}};
};
