#pragma once

#include <cstdint>
#include <string>

#include "app/position/UserPosition.h"
#include "games/chess/cgIncrementalNotation.h"
#include "games/chess/cgSimpleMove.h"
#include "games/chess/table/ChessTableNetwork.h"
#include "games/chess/table/ChessUserColor.h"
#include "games/chess/table/cgChessBoardScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/relay/RelayTypes.h"

namespace platform {
class Entity;
namespace ui {
class Button;
}
namespace relay {
class NetworkView;
class RelayClient;
}  // namespace relay
}  // namespace platform

namespace Chess {
class ChessUiViewController;
}

namespace tessel {

// The kind of a move sent to the other clients.
enum class ChessMoveType : int32_t { Normal = 0, Castling = 1, EnPassant = 2 };

// Keeps the chess table of every client of a shared room in step. Each client runs its own table on
// its own board; a move made at one is sent to the others as event 11, the game so far is kept in the
// room property "CHESS_BOARD" for anyone who arrives later, "ChessGameState" says whether a game runs
// and of which kind, and a concession is a remote call to all.
//
// Nothing a peer sends is trusted: a received move is played only when the sender sits on the seat
// of the side to move and the move is legal on this client's own board; a concession only when it
// comes from the seat it names.
class ChessNetworkController : public platform::Behaviour, public ChessTableNetwork {
public:
    static constexpr uint8_t SendMoveEventCode = 11;
    static constexpr const char* BOARD_PROP = "CHESS_BOARD";
    static constexpr const char* CHESS_GAME_STATE_PROP = "ChessGameState";
    static constexpr const char* CHESS_TURN_PROP = "ChessTurn";
    static constexpr const char* kConcedeCall = "NetworkedConcede";
    static constexpr int32_t kPlayerVsPlayerState = 1;
    static constexpr int32_t kPlayerVsEngineState = 2;
    static constexpr uint8_t _weakDepthDifficulties[] = {3, 3, 4, 4};
    static constexpr uint8_t _strongDepthDifficulties[] = {3, 4, 4, 5};

    // The table that started last on this device.
    static ChessNetworkController* Instance() { return s_Instance->Get(); }
    // The local user's seat colour: Inactive until the user first sits at the game table, so a client
    // away from the table never plays or searches for either side.
    static ChessUserColor LocalUserColor() { return *s_CurrentUserColor; }
    static void SetLocalUserColor(ChessUserColor color) { s_CurrentUserColor = color; }

    // Scene settings.
    platform::Ref<platform::ui::Button> multiplayerButton;
    platform::Ref<platform::Entity> multiplayerPrompt;
    platform::Ref<cgChessBoardScript> m_Board;

    void StartChess(bool isMultiplayerGame, bool isNewGame);
    void CheckGameState();
    // "ChessGameState" of the current room; 0 without a game or outside a room.
    int32_t GetGameState() const;
    void ResetRoomProps();
    void OnConcede(ChessUserColor chessUserColor);
    void SetUserColor(int32_t environmentPositionIndex);
    void SetupWithNewLocation(Position::UserPosition position, int32_t positionIndex);
    // Enables the start panel's game between two users once the room holds two of them.
    void CheckMultiplayer();

    // The table's seam.
    ChessUserColor CurrentUserColor() const override { return LocalUserColor(); }
    void SendMove(const cgSimpleMove& move) override;
    void SaveBoard(const cgBoard& board) override;

    // Relay callbacks.
    void OnEvent(const platform::relay::EventData& event);
    void OnRoomPropertiesChanged(const platform::relay::Value& changes);
    void OnPlayerEnteredRoom(const platform::relay::Player& player);
    void NetworkedConcede(int32_t userColor, const platform::relay::CallInfo& info);

    // A seat changed hands: this user may have become a player or a watcher.
    void OnSeatHoldersChanged();

    static ChessMoveType MoveTypeOf(const cgSimpleMove& move);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::relay::RelayClient& relay() const;
    const platform::relay::Room* room() const;
    platform::relay::NetworkView* view();
    void ReceiveMove(const platform::relay::EventData& event);
    // The colour of the seat the sender of a call or event holds (see GameTableSeats); this
    // client's own seat outside a room.
    ChessUserColor SenderSeatColor(int actorNumber) const;
    // The seat whose user may move the side to move: in a game against the engine the White seat
    // plays both sides.
    ChessUserColor SeatToMove() const;
    static bool MayConcede(ChessUserColor color, int32_t gameState);
    void PlayConcession(ChessUserColor userColor);
    // "ChessGameState" of the current room; none without a game or outside a room.
    const platform::relay::Value* GameStateProperty() const;
    void FollowSeatWithStartPanel(Chess::ChessUiViewController& ui);

    static inline platform::PerDevice<platform::Ref<ChessNetworkController>> s_Instance;
    static inline platform::PerDevice<ChessUserColor> s_CurrentUserColor{ChessUserColor::Inactive};
    // A received move is being played: the board it leads to is the sender's to store.
    bool m_PlayingReceivedMove = false;
    bool m_ListeningToPosition = false;
    // The stored game's text, carried on move by move.
    cgIncrementalNotation m_SavedGame;
};

}  // namespace tessel
