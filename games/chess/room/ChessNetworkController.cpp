/*
 * Ties one device's chess table to the shared room. Going out, a local move becomes a relay event
 * and the game so far becomes a room property; coming in, an event must pass checks of form, seat,
 * turn and legality before the table plays it. Starting a game goes through the room as well:
 * StartChess writes the state key, and CheckGameState reads it with the stored game to start the
 * table, so running clients and late arrivals share one path. The seat the user holds sets the
 * local colour, which the panels follow. Start subscribes to seats, relay and position, and
 * OnDestroy takes those subscriptions back.
 */
#include "games/chess/room/ChessNetworkController.h"

#include <memory>
#include <vector>

#include "games/boardgames/GameTableSeats.h"
#include "games/chess/cgBoard.h"
#include "games/chess/cgMoveJson.h"
#include "games/chess/cgNotation.h"
#include "games/chess/room/ChessUiViewController.h"
#include "home/TesselPositionController.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/ui/Button.h"

namespace tessel {
namespace {

using platform::relay::Value;
using Position::TesselPositionController;
using Position::UserPosition;
using BoardMode = cgChessBoardScript::BoardMode;

// A key holding null counts as missing, so callers have one test for "no value". The pointer leads
// into the table passed in and is good only while that table stays unchanged.
const Value* findKey(const Value& table, const char* key) {
    if (!table.is_object()) {
        return nullptr;
    }
    auto found = table.find(key);
    return found == table.end() || found->is_null() ? nullptr : &*found;
}

Chess::ChessUiViewController* chessUi() {
    return Chess::ChessUiViewController::getInstance();
}

void ignoreMove(int sender, const std::string& reason) {
    platform::Log::Warning("[Chess] Ignored a move from player " + std::to_string(sender) + ": " + reason);
}

// Seat 0 is White and seat 1 is Black. Any other number gives Inactive, be it a watcher's seat
// such as 3 or the -1 that callers pass for a user without a seat.
ChessUserColor colorOfSeat(int64_t seat) {
    if (seat == 0) {
        return ChessUserColor::White;
    }
    return seat == 1 ? ChessUserColor::Black : ChessUserColor::Inactive;
}

}  // namespace

// ---- Start-up and shut-down ----

void ChessNetworkController::Awake() {
    // A table set in the scene is kept; only an empty reference is filled from this object's own
    // entity.
    if (!m_Board) {
        m_Board = platform::Ref<cgChessBoardScript>(GetComponent<cgChessBoardScript>());
    }
    if (m_Board) {
        m_Board->m_ChessMultiplayerController = this;
    }
    // The name must be the one OnConcede calls, or a concession sent to this client would find no
    // handler.
    if (platform::relay::NetworkView* networkView = view()) {
        networkView->RegisterCall(kConcedeCall, this, &ChessNetworkController::NetworkedConcede);
    }
}

void ChessNetworkController::Start() {
    s_Instance = platform::Ref<ChessNetworkController>(this);
    boardgames::GameTableSeats::Current().OnHoldersChanged.Add(this,
                                                               &ChessNetworkController::OnSeatHoldersChanged);
    // The position event added below reports later changes only, so the present position is
    // applied by hand. It comes before CheckGameState so that a user already seated has a colour
    // when the table starts.
    SetupWithNewLocation(*TesselPositionController::CurrentUserPosition,
                         *TesselPositionController::CurrentUserPositionIndex);
    CheckMultiplayer();
    // A turn value already in the room is left alone, so a table that starts during a game does
    // not reset it.
    if (const platform::relay::Room* current = room();
        current && !findKey(current->customProperties, CHESS_TURN_PROP)) {
        relay().SetRoomProperties({{CHESS_TURN_PROP, 0}});
    }
    // The handler for property changes is added only after this, so a game that is already in the
    // room is picked up here.
    CheckGameState();
    platform::relay::RelayClient& client = relay();
    client.OnEvent.Add(this, &ChessNetworkController::OnEvent);
    client.OnRoomPropertiesChanged.Add(this, &ChessNetworkController::OnRoomPropertiesChanged);
    client.OnPlayerEnteredRoom.Add(this, &ChessNetworkController::OnPlayerEnteredRoom);
    if (TesselPositionController* positions = TesselPositionController::getInstance()) {
        positions->m_OnPositionChanged.Add(this, &ChessNetworkController::SetupWithNewLocation);
        m_ListeningToPosition = true;
    }
}

// The room's keys stay: a game left behind by one client (or by all) resumes when a table starts
// again; only a new game and leaving the experience clear them.
void ChessNetworkController::OnDestroy() {
    if (m_ListeningToPosition) {
        // The position controller is looked up again instead of being kept from Start, since it
        // may be gone by now.
        if (TesselPositionController* positions = TesselPositionController::getInstance()) {
            positions->m_OnPositionChanged.Remove(this, &ChessNetworkController::SetupWithNewLocation);
        }
    }
    platform::relay::RelayClient& client = relay();
    client.OnEvent.Remove(this, &ChessNetworkController::OnEvent);
    client.OnRoomPropertiesChanged.Remove(this, &ChessNetworkController::OnRoomPropertiesChanged);
    client.OnPlayerEnteredRoom.Remove(this, &ChessNetworkController::OnPlayerEnteredRoom);
    boardgames::GameTableSeats::Current().OnHoldersChanged.Remove(
        this, &ChessNetworkController::OnSeatHoldersChanged);
    // The table is let go only while it still points here; a controller that has taken it over
    // keeps it.
    if (m_Board && m_Board->m_ChessMultiplayerController == this) {
        m_Board->m_ChessMultiplayerController = nullptr;
    }
    // A newer table may have started before this one goes; its entry must then survive.
    if (s_Instance->Get() == this) {
        s_Instance = platform::Ref<ChessNetworkController>();
    }
}

// Goes by the device this object lives on, so several devices in one process each talk through
// their own client.
platform::relay::RelayClient& ChessNetworkController::relay() const {
    return platform::relay::RelayClient::Of(*GetDevice());
}

const platform::relay::Room* ChessNetworkController::room() const {
    return relay().CurrentRoom();
}

platform::relay::NetworkView* ChessNetworkController::view() {
    return GetComponent<platform::relay::NetworkView>();
}

// ---- Seats ----

void ChessNetworkController::SetUserColor(int32_t environmentPositionIndex) {
    // In a room the seat counts only while this user holds it; on someone else's seat they watch.
    if (room()) {
        SetLocalUserColor(colorOfSeat(boardgames::GameTableSeats::Current().LocalSeat().value_or(-1)));
        return;
    }
    // Outside a room nobody else can hold a seat, so the position index itself is the seat number.
    SetLocalUserColor(colorOfSeat(environmentPositionIndex));
}

void ChessNetworkController::OnSeatHoldersChanged() {
    // Away from the table the colour stays what it was, which lets a player walk off and still own
    // their side.
    if (*TesselPositionController::CurrentUserPosition != UserPosition::ThirdPartyTable) {
        return;
    }
    const ChessUserColor before = LocalUserColor();
    SetUserColor(*TesselPositionController::CurrentUserPositionIndex);
    if (LocalUserColor() == before) {
        return;  // someone else's seat changed hands
    }
    if (Chess::ChessUiViewController* ui = chessUi()) {
        ui->ConfigureUiFromUserColor();
        // A watcher starts no game from someone else's seat; a new holder of White may.
        FollowSeatWithStartPanel(*ui);
    }
}

// The colour must be set before the panels are touched, because FollowSeatWithStartPanel reads it.
// Positions away from the table leave the colour alone but still reset and turn the panels.
void ChessNetworkController::SetupWithNewLocation(UserPosition position, int32_t positionIndex) {
    Chess::ChessUiViewController* ui = chessUi();
    if (position == UserPosition::ThirdPartyTable) {
        SetUserColor(positionIndex);
        if (ui) {
            ui->ConfigureUiFromUserColor();
            FollowSeatWithStartPanel(*ui);
        }
    }
    if (ui) {
        ui->ResetUiForNewPosition();
        ui->FaceCurrentUserPosition(positionIndex);
    }
}

// The table reads the room's game at start-up, usually before anyone sits down, so the White seat's
// start panel is offered again when a seat is taken: the White seat of a table with no game gets it,
// and any other seat gives up a start panel (or its rules) left from the White seat.
void ChessNetworkController::FollowSeatWithStartPanel(Chess::ChessUiViewController& ui) {
    using Panel = Chess::ChessUiViewController::ChessUiPanel;
    // Rules counts as offered, so a White user who is reading them is not thrown back to the start
    // panel.
    const bool offered = ui.currentUiPanel == Panel::Start || ui.currentUiPanel == Panel::Rules;
    if (LocalUserColor() != ChessUserColor::White) {
        if (offered) {
            ui.DisplayUIPanel(Panel::None);
        }
    } else if (!GameStateProperty() && !offered) {
        ui.InitializeUi();
    }
}

// The button and the prompt are opposites: alone or outside a room the prompt shows, and from two
// users on the button works.
void ChessNetworkController::CheckMultiplayer() {
    const platform::relay::Room* current = room();
    const bool enoughUsers = current && current->PlayerCount() >= 2;
    if (multiplayerButton) {
        multiplayerButton->SetInteractable(enoughUsers);
    }
    if (multiplayerPrompt) {
        multiplayerPrompt->SetActive(!enoughUsers);
    }
}

void ChessNetworkController::OnPlayerEnteredRoom(const platform::relay::Player&) {
    CheckMultiplayer();
}

// The colour comes from the seat holders this client knows, not from anything the message says. A
// sender without a seat gets Inactive, which SeatToMove never returns, so their moves always fail
// the comparison.
ChessUserColor ChessNetworkController::SenderSeatColor(int actorNumber) const {
    if (!room()) {
        return LocalUserColor();
    }
    return colorOfSeat(boardgames::GameTableSeats::Current().SeatHeldBy(actorNumber).value_or(-1));
}

ChessUserColor ChessNetworkController::SeatToMove() const {
    if (GetGameState() == kPlayerVsEngineState) {
        return ChessUserColor::White;
    }
    // Without a board this answers Black, so ReceiveMove makes sure there is a board before it
    // asks.
    const bool whiteToMove = m_Board && m_Board->_abstractBoard && m_Board->_abstractBoard->whiteTurnToMove();
    return whiteToMove ? ChessUserColor::White : ChessUserColor::Black;
}

// ---- The room's game ----

const Value* ChessNetworkController::GameStateProperty() const {
    const platform::relay::Room* current = room();
    return current ? findKey(current->customProperties, CHESS_GAME_STATE_PROP) : nullptr;
}

int32_t ChessNetworkController::GetGameState() const {
    const Value* state = GameStateProperty();
    // A value that is not an integer reads as 0, like no game at all, although GameStateProperty
    // still reports the key as present.
    return state && state->is_number_integer() ? state->get<int32_t>() : 0;
}

void ChessNetworkController::ResetRoomProps() {
    if (!room()) {
        return;
    }
    // Null asks the room to drop a key. The three go in one call so that the state and the game it
    // belongs to are cleared together.
    relay().SetRoomProperties(
        {{CHESS_GAME_STATE_PROP, nullptr}, {CHESS_TURN_PROP, nullptr}, {BOARD_PROP, nullptr}});
}

void ChessNetworkController::StartChess(bool isMultiplayerGame, bool isNewGame) {
    if (isNewGame) {
        // This must come before the state is written below, or it would wipe the new game. The
        // other clients hear the state go to null and then to its new value.
        ResetRoomProps();
    }
    if (room()) {
        relay().SetRoomProperties(
            {{CHESS_GAME_STATE_PROP, isMultiplayerGame ? kPlayerVsPlayerState : kPlayerVsEngineState}});
    }
    CheckGameState();
}

// Builds a board, loads the stored game onto it if there is one, then lets the state key decide.
// Without the key the panels go back to InitializeUi; with a value other than 1 or 2 the table
// stays as it is; with 1 or 2 the table starts from the board built here.
void ChessNetworkController::CheckGameState() {
    if (!m_Board) {
        return;
    }
    // Both depths come from entry 1 of their lists: 4 for the strong search and 3 for the weak
    // one.
    m_Board->searchDepthStrong = _strongDepthDifficulties[1];
    m_Board->searchDepthWeak = _weakDepthDifficulties[1];
    m_Board->displayAs3d = true;
    const platform::relay::Room* current = room();
    // The game is loaded on a board of its own, so the one in play is not disturbed unless start
    // is reached.
    auto board = std::make_unique<cgBoard>();
    if (const Value* stored = current ? findKey(current->customProperties, BOARD_PROP) : nullptr) {
        cgNotation notation(*board);
        if (!notation.Read(stored->is_string() ? stored->get<std::string>() : std::string()) ||
            !board->LoadGame(notation)) {
            platform::Log::Warning(
                "[Chess] The stored game cannot be read; the table starts from the beginning");
            // A failed load promises nothing about what it left on the board, so a fresh one takes
            // its place.
            board = std::make_unique<cgBoard>();
        }
    }
    const Value* state = GameStateProperty();
    Chess::ChessUiViewController* ui = chessUi();
    if (!state) {
        if (ui) {
            ui->InitializeUi();
        }
        return;
    }
    const int32_t value = state->is_number_integer() ? state->get<int32_t>() : 0;
    if (value != kPlayerVsPlayerState && value != kPlayerVsEngineState) {
        return;
    }
    // The table takes ownership of the board, and the local pointer is empty from here on.
    m_Board->start(std::move(board),
                   value == kPlayerVsPlayerState ? BoardMode::PlayerVsPlayer : BoardMode::PlayerVsEngine);
    if (ui) {
        ui->DisplayUIPanel(Chess::ChessUiViewController::ChessUiPanel::None);
    }
}

void ChessNetworkController::OnRoomPropertiesChanged(const Value& changes) {
    // This asks for the key itself and not for a value, since a null state matters too: the game
    // was cleared. A change of the stored game alone is passed over, because running tables get
    // their moves as events and a restart would replace their boards.
    if (changes.is_object() && changes.contains(CHESS_GAME_STATE_PROP)) {
        CheckGameState();
    }
}

// ---- Moves ----

ChessMoveType ChessNetworkController::MoveTypeOf(const cgSimpleMove& move) {
    if (move.isCastling()) {
        return ChessMoveType::Castling;
    }
    return move.isEnPassant() ? ChessMoveType::EnPassant : ChessMoveType::Normal;
}

void ChessNetworkController::SendMove(const cgSimpleMove& move) {
    if (!room()) {
        return;
    }
    // The move travels as JSON text inside a pair, for example text with "from":52 and "to":36
    // followed by 0 for e2-e4. ReceiveMove accepts exactly this shape.
    const Value content = Value::array({MoveToJson(move), static_cast<int32_t>(MoveTypeOf(move))});
    platform::relay::RaiseEventOptions options;
    options.receivers = platform::relay::ReceiverGroup::Others;
    // Someone who joins later loads the stored game, which already contains this move, so a cached
    // event would reach them as a second copy.
    options.caching = platform::relay::EventCaching::DoNotCache;
    relay().RaiseEvent(SendMoveEventCode, content, options, true);
}

// Only the client that played a move stores the game it leads to: a client that missed a move must
// never overwrite the stored game with an older one.
void ChessNetworkController::SaveBoard(const cgBoard& board) {
    if (m_PlayingReceivedMove || !room()) {
        return;
    }
    relay().SetRoomProperties({{BOARD_PROP, m_SavedGame.Write(board)}});
}

void ChessNetworkController::OnEvent(const platform::relay::EventData& event) {
    if (event.code == SendMoveEventCode) {
        ReceiveMove(event);
    }
}

// The order of the checks matters, as each leans on those before it: the elements are read once
// the shape is known, the turn is asked once a board exists, and the squares index SquareNames
// once parsing has accepted them. A refusal is logged and leaves the board untouched.
void ChessNetworkController::ReceiveMove(const platform::relay::EventData& event) {
    const Value& content = event.content;
    if (!content.is_array() || content.size() != 2 || !content[0].is_string() ||
        !content[1].is_number_integer()) {
        ignoreMove(event.sender, "the content is not [move, kind]");
        return;
    }
    const int64_t kind = content[1].get<int64_t>();
    // Compared in 64 bits, because cutting the number to 32 first would turn 4294967296 into 0, a
    // normal move.
    if (kind < static_cast<int64_t>(ChessMoveType::Normal) ||
        kind > static_cast<int64_t>(ChessMoveType::EnPassant)) {
        ignoreMove(event.sender, "unknown kind " + std::to_string(kind));
        return;
    }
    std::string error;
    // The number sent is cast straight to cgMoveKind, so that enum and ChessMoveType must number
    // the kinds alike.
    const auto sent = MoveFromJson(content[0].get<std::string>(), static_cast<cgMoveKind>(kind), error);
    if (!sent) {
        ignoreMove(event.sender, error);
        return;
    }
    if (GetGameState() == 0 || !m_Board || !m_Board->_abstractBoard) {
        ignoreMove(event.sender, "no game runs at this table");
        return;
    }
    const ChessUserColor seat = SenderSeatColor(event.sender);
    // After 1. e4, for instance, only the holder of seat 1 gets past this in a game between two
    // users, and only the holder of seat 0 in an engine game.
    if (seat != SeatToMove()) {
        ignoreMove(event.sender, std::string("the sender's seat (") +
                                     std::string(platform::EnumName(seat).value_or("?")) +
                                     ") does not move now");
        return;
    }
    cgBoard& board = *m_Board->_abstractBoard;
    // What gets played is this board's own move, matched by squares and kind. The other fields the
    // sender filled in, such as captured piece or value, are dropped.
    std::optional<cgSimpleMove> legal;
    for (const cgSimpleMove& candidate : board.findStrictLegalMoves(board.whiteTurnToMove())) {
        if (candidate.sameSquares(*sent) && candidate.kind == sent->kind) {
            legal = candidate;
            break;
        }
    }
    if (!legal || !board.verifyLegality(*legal)) {
        ignoreMove(event.sender, "not a legal move here: " + board.SquareNames[sent->from] + "-" +
                                     board.SquareNames[sent->to]);
        return;
    }
    // While this is set SaveBoard does nothing. It has to be cleared afterwards, or this client's
    // own next move would not be stored.
    m_PlayingReceivedMove = true;
    m_Board->_makeMove(*legal, true, true);
    m_PlayingReceivedMove = false;
}

// ---- Concession ----

bool ChessNetworkController::MayConcede(ChessUserColor color, int32_t gameState) {
    // Black with state 2 gets false, as an engine game has no player on that seat. White gets true
    // even for state 0, which is why NetworkedConcede tests for a running game itself.
    return color == ChessUserColor::White ||
           (color == ChessUserColor::Black && gameState == kPlayerVsPlayerState);
}

void ChessNetworkController::OnConcede(ChessUserColor chessUserColor) {
    platform::relay::NetworkView* networkView = view();
    if (room() && networkView && networkView->ViewId() != 0) {
        // All includes this client, so its own concession passes the same checks in
        // NetworkedConcede as everyone else's.
        networkView->Call(kConcedeCall, platform::relay::CallTarget::All,
                          static_cast<int32_t>(chessUserColor));
        return;
    }
    // A table of its own, outside a room: the local user's word is enough.
    PlayConcession(chessUserColor);
}

void ChessNetworkController::NetworkedConcede(int32_t userColor, const platform::relay::CallInfo& info) {
    const auto color = static_cast<ChessUserColor>(userColor);
    // The raw number is compared because the cast above accepts any value. Inactive is refused
    // here too.
    if (userColor != static_cast<int32_t>(ChessUserColor::White) &&
        userColor != static_cast<int32_t>(ChessUserColor::Black)) {
        platform::Log::Warning("[Chess] Ignored a concession of colour " + std::to_string(userColor));
        return;
    }
    const int32_t gameState = GetGameState();
    if (gameState == 0 || SenderSeatColor(info.sender) != color || !MayConcede(color, gameState)) {
        platform::Log::Warning("[Chess] Ignored a concession for " +
                               std::string(platform::EnumName(color).value_or("?")) + " from player " +
                               std::to_string(info.sender) +
                               ", who does not sit on a seat that may concede it");
        return;
    }
    PlayConcession(color);
}

void ChessNetworkController::PlayConcession(ChessUserColor userColor) {
    if (m_Board) {
        const bool whiteConceded = userColor == ChessUserColor::White;
        // White conceding passes false, true and Black conceding passes true, false, so exactly
        // one side comes out as the winner.
        m_Board->_gameOver(!whiteConceded, whiteConceded, cgChessBoardScript::EndGameType::Concede);
    }
}

}  // namespace tessel
