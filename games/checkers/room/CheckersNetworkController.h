#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/position/UserPosition.h"
#include "games/checkers/CheckersColors.h"
#include "games/checkers/TurnRelay.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/relay/RelayTypes.h"

namespace platform::relay {
class NetworkView;
class RelayClient;
}  // namespace platform::relay

namespace Checkers {
class Core;
class CreateBoard;
class GameController;
class UiViewController;
}  // namespace Checkers

namespace tessel {

class BoardController;

// Keeps the checkers game of every client of a shared room in step. Each client runs its own model;
// every click on a piece or a square is a remote call to all clients (this one at once), and the room
// keeps what a newcomer needs: whether a game runs and of which kind, whose turn it is, and the board.
//
// Nothing a peer sends is trusted: a click is applied only when its colour is that of the seat its
// sender holds (or Black from the White seat in a game against the bot, which that client plays),
// a concession only for the sender's own side, and a stored board only when it is a playable one.
// Only the client that sent a square click stores the board it leads to, so a client that missed the
// click never overwrites the room's board with an older one.
class CheckersNetworkController : public platform::Behaviour, public Checkers::TurnRelay {
public:
    static constexpr const char* kGameStateProperty = "Checkers_gameState";
    static constexpr const char* kTurnProperty = "Checkers_turn";
    static constexpr const char* kCheckerDataProperty = "Checkers_checkerData";
    static constexpr const char* kSquaresDataProperty = "Checkers_squaresData";
    static constexpr const char* kClickCheckerCall = "NetworkedClickChecker";
    static constexpr const char* kClickSquareCall = "NetworkedClickSquare";
    static constexpr const char* kConcedeCall = "NetworkedConcede";
    static constexpr int32_t kTwoPlayerGameState = 1;
    static constexpr int32_t kBotGameState = 2;

    // The table that started last on this device.
    static CheckersNetworkController* Instance() { return s_Instance->Get(); }

    // Scene settings (found on the same object when unset).
    platform::Ref<Checkers::GameController> m_GameController;
    platform::Ref<BoardController> m_Board;
    platform::Ref<Checkers::UiViewController> m_Ui;

    // TurnRelay.
    CheckerColor GetTurnColor() const override;
    void ChangeTurnColor() override;
    void ClickChecker(int32_t id, UserColor userColor) override;
    void ClickSquare(int32_t id, UserColor userColor) override;

    void OnConcede(UserColor userColor);
    void StartCheckers(bool isMultiplayerGame, bool isNewGame);
    void CheckGameState(bool isNewGame, Checkers::CreateBoard* givenCreateBoard);
    // "Checkers_gameState"; 0 without a game.
    int32_t GetGameState() const;
    void ResetCheckersRoomProperties();
    void ExitGame();
    void SetupWithNewLocation(Position::UserPosition position, int32_t positionIndex);
    // A seat changed hands: this user may have become a player or a watcher.
    void OnSeatHoldersChanged();

    // The relay room this table is shared in; null for a table of this client only.
    const platform::relay::Room* SharedRoom() const;
    // A property of the shared room, or null (always null for a table of this client only).
    const platform::relay::Value* RoomProperty(const char* key) const;

    // Whether this client shows the room's board. A client whose rebuild of the stored board was
    // refused plays on a board of its own: it sends no clicks and stores nothing until a new game.
    bool IsInStep() const { return m_InStep; }
    void SetInStep() { m_InStep = true; }
    void SetOutOfStep();

    // Relay callbacks.
    void OnRoomPropertiesChanged(const platform::relay::Value& changes);
    void OnPlayerEnteredRoom(const platform::relay::Player& player);
    void NetworkedClickChecker(int32_t id, int32_t userColor, const platform::relay::CallInfo& info);
    void NetworkedClickSquare(int32_t id, int32_t userColor, const platform::relay::CallInfo& info);
    void NetworkedConcede(int32_t userColor, const platform::relay::CallInfo& info);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::relay::RelayClient& relay() const;
    platform::relay::NetworkView* view() const;
    bool SetRoomProperties(const platform::relay::Value& changes);
    // The colour of the seat a call's sender holds (see GameTableSeats), or this client's own for a
    // table of this client only.
    UserColor SenderSeatColor(int actorNumber) const;
    // Why a click of `userColor` from `sender` is refused, or empty when it may be applied.
    std::string RefusalOfClick(int32_t userColor, int sender) const;
    bool MaySend(const char* what) const;
    void Send(const char* call, int32_t id, UserColor userColor);
    void StoreBoard();
    // The model of the game running at this table, or null without one.
    const Checkers::Core* RunningBoard() const;
    void RepairRoomTurn();
    // Whether the room (or this client's own table) holds a game, as "Checkers_gameState" tells.
    bool GameRuns() const;
    void FollowSeatWithStartPanel();

    static inline platform::PerDevice<platform::Ref<CheckersNetworkController>> s_Instance;
    // A table of this client only keeps its state here.
    CheckerColor m_LocalTurn = CheckerColor::White;
    // The side the running board passed the move to last; none until its first move, when a board
    // (re)built from the room starts from the room's turn.
    std::optional<CheckerColor> m_BoardTurn;
    int32_t m_LocalGameState = 0;
    bool m_InStep = true;
    bool m_ListeningToPosition = false;
};

}  // namespace tessel
