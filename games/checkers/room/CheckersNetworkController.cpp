/*
 * Connects a checkers table to a shared room. Clicks and concessions go out as network calls to
 * all clients, and each client judges them by the sender's seat before acting on its own board.
 * Room properties hold the game state, the turn, the pieces and the squares, from which a table
 * starting later resumes the game. While a board runs, its side to move wins over the room's turn,
 * which is written to follow it. Without a shared room, local fields stand in for the state and
 * the turn.
 */
#include "games/checkers/room/CheckersNetworkController.h"

#include "games/boardgames/GameTableSeats.h"
#include "games/checkers/BoardSerializer.h"
#include "games/checkers/GameController.h"
#include "games/checkers/board/BoardController.h"
#include "games/checkers/room/CreateBoard.h"
#include "games/checkers/room/Initializer.h"
#include "games/checkers/room/UiViewController.h"
#include "home/TesselPositionController.h"
#include "platform/core/Entity.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"
#include "rooms/room/PeerValues.h"

namespace tessel {
namespace {

using platform::relay::Value;
using Position::TesselPositionController;
using Position::UserPosition;

// Seat 0 plays White and seat 1 Black. Any other number, such as the -1 used when no seat is held,
// gives Inactive, which RefusalOfClick lets play neither side.
UserColor ColorOfSeat(int32_t seat) {
    switch (seat) {
        case 0:
            return UserColor::White;
        case 1:
            return UserColor::Black;
        default:
            return UserColor::Inactive;
    }
}

// Colours arrive in calls as plain integers, so this test comes before a handler casts one to the
// enum.
bool IsSide(int32_t userColor) {
    return userColor == static_cast<int32_t>(UserColor::White) ||
           userColor == static_cast<int32_t>(UserColor::Black);
}

// Takes the raw integer so that a log line can still name a value outside the enum, by its number.
std::string ColorText(int32_t userColor) {
    switch (userColor) {
        case static_cast<int32_t>(UserColor::White):
            return "White";
        case static_cast<int32_t>(UserColor::Black):
            return "Black";
        case static_cast<int32_t>(UserColor::Inactive):
            return "Inactive";
        default:
            return "colour " + std::to_string(userColor);
    }
}

void LogIgnored(const std::string& what, int sender, const std::string& why) {
    platform::Log::Warning("[Checkers] Ignored " + what + " from player " + std::to_string(sender) + ": " +
                           why);
}

}  // namespace

// ---- Start-up and shut-down ----

void CheckersNetworkController::Awake() {
    // A reference that is already set is kept; only an empty one is looked up on this object.
    if (!m_GameController) {
        m_GameController = platform::Ref<Checkers::GameController>(GetComponent<Checkers::GameController>());
    }
    if (!m_Board) {
        m_Board = platform::Ref<BoardController>(GetComponent<BoardController>());
    }
    if (!m_Ui) {
        m_Ui = platform::Ref<Checkers::UiViewController>(GetComponent<Checkers::UiViewController>());
    }
    if (m_GameController) {
        // From here on, a click on a tile reaches this object through the controller's relay
        // pointer.
        m_GameController->Relay = this;
    }
    if (platform::relay::NetworkView* networkView = view()) {
        // Registered on wake, so the handlers are in place before Start reads or writes the room.
        networkView->RegisterCall(kClickCheckerCall, this, &CheckersNetworkController::NetworkedClickChecker);
        networkView->RegisterCall(kClickSquareCall, this, &CheckersNetworkController::NetworkedClickSquare);
        networkView->RegisterCall(kConcedeCall, this, &CheckersNetworkController::NetworkedConcede);
    }
}

void CheckersNetworkController::Start() {
    s_Instance = platform::Ref<CheckersNetworkController>(this);
    boardgames::GameTableSeats::Current().OnHoldersChanged.Add(
        this, &CheckersNetworkController::OnSeatHoldersChanged);
    // Applies the position the user already has; later moves arrive through the listener added at
    // the end of Start.
    SetupWithNewLocation(*TesselPositionController::CurrentUserPosition,
                         *TesselPositionController::CurrentUserPositionIndex);
    // Only a missing turn is filled in, so a game already under way keeps its side to move.
    if (SharedRoom() && !RoomProperty(kTurnProperty)) {
        SetRoomProperties({{kTurnProperty, static_cast<int32_t>(CheckerColor::White)}});
    }
    // Reads the room's game once at start-up; the listeners added below follow its later changes.
    CheckGameState(false, nullptr);
    platform::relay::RelayClient& client = relay();
    client.OnRoomPropertiesChanged.Add(this, &CheckersNetworkController::OnRoomPropertiesChanged);
    client.OnPlayerEnteredRoom.Add(this, &CheckersNetworkController::OnPlayerEnteredRoom);
    if (TesselPositionController* positions = TesselPositionController::getInstance()) {
        positions->m_OnPositionChanged.Add(this, &CheckersNetworkController::SetupWithNewLocation);
        // Remembered so that OnDestroy removes this listener only if it was added.
        m_ListeningToPosition = true;
    }
}

// The room's keys stay: a game left behind by a table resumes when a table starts again; only a new
// game and leaving the experience clear them.
void CheckersNetworkController::OnDestroy() {
    if (m_ListeningToPosition) {
        if (TesselPositionController* positions = TesselPositionController::getInstance()) {
            positions->m_OnPositionChanged.Remove(this, &CheckersNetworkController::SetupWithNewLocation);
        }
    }
    platform::relay::RelayClient& client = relay();
    client.OnRoomPropertiesChanged.Remove(this, &CheckersNetworkController::OnRoomPropertiesChanged);
    client.OnPlayerEnteredRoom.Remove(this, &CheckersNetworkController::OnPlayerEnteredRoom);
    boardgames::GameTableSeats::Current().OnHoldersChanged.Remove(
        this, &CheckersNetworkController::OnSeatHoldersChanged);
    // The pointer is cleared only while it still leads here, so a relay that has taken over keeps
    // its place. The same holds for the instance below.
    if (m_GameController && m_GameController->Relay == this) {
        m_GameController->Relay = nullptr;
    }
    if (s_Instance->Get() == this) {
        s_Instance = platform::Ref<CheckersNetworkController>();
    }
}

platform::relay::RelayClient& CheckersNetworkController::relay() const {
    return platform::relay::RelayClient::Of(*GetDevice());
}

platform::relay::NetworkView* CheckersNetworkController::view() const {
    return GetComponent<platform::relay::NetworkView>();
}

const platform::relay::Room* CheckersNetworkController::SharedRoom() const {
    platform::relay::NetworkView* networkView = view();
    // A view with id 0 counts as having no shared room even if the client is in one, and callers
    // then turn to the local fields or write nothing.
    return networkView && networkView->ViewId() != 0 ? relay().CurrentRoom() : nullptr;
}

const Value* CheckersNetworkController::RoomProperty(const char* key) const {
    const platform::relay::Room* room = SharedRoom();
    // Null stands both for no shared room and for a key that the room lacks.
    return room ? PeerValues::Find(room->customProperties, key) : nullptr;
}

bool CheckersNetworkController::SetRoomProperties(const Value& changes) {
    // Outside a shared room this writes nothing and returns false, so callers need not test for a
    // room first.
    return SharedRoom() && relay().SetRoomProperties(changes);
}

// ---- Seats ----

void CheckersNetworkController::SetupWithNewLocation(UserPosition position, int32_t positionIndex) {
    if (position == UserPosition::ThirdPartyTable && m_GameController) {
        // In a room the seat counts only while this user holds it; on someone else's seat they watch.
        m_GameController->SetUserColor(
            SharedRoom() ? boardgames::GameTableSeats::Current().LocalSeat().value_or(-1) : positionIndex);
        // The colour has to be set before this, because FollowSeatWithStartPanel chooses the panel
        // by it.
        if (m_Ui) {
            m_Ui->ConfigureUIFromUserColor();
            FollowSeatWithStartPanel();
        }
    }
    // Runs for every position, not just the game table's, so the UI is also reset when the user
    // moves elsewhere.
    if (m_Ui) {
        m_Ui->ResetUiForNewPosition();
        m_Ui->FaceCurrentUserPosition();
    }
}

void CheckersNetworkController::OnSeatHoldersChanged() {
    // Away from the table the colour is left alone; SetupWithNewLocation sets it when the user
    // comes to the table.
    if (*TesselPositionController::CurrentUserPosition != UserPosition::ThirdPartyTable ||
        !m_GameController) {
        return;
    }
    const UserColor before = m_GameController->CurrentUserColor;
    m_GameController->SetUserColor(boardgames::GameTableSeats::Current().LocalSeat().value_or(-1));
    if (m_GameController->CurrentUserColor == before) {
        return;  // someone else's seat changed hands
    }
    if (m_Ui) {
        m_Ui->ConfigureUIFromUserColor();
        // A watcher starts no game from someone else's seat; a new holder of White may.
        FollowSeatWithStartPanel();
    }
}

// The table reads the room's game at start-up, usually before anyone sits down, so the White seat's
// start panel is offered again when a seat is taken: the White seat of a table with no game gets it,
// and any other seat gives up a start panel (or its rules) left from the White seat.
void CheckersNetworkController::FollowSeatWithStartPanel() {
    using Checkers::CheckersUiPanel;
    const bool offered =
        m_Ui->currentUiPanel == CheckersUiPanel::Start || m_Ui->currentUiPanel == CheckersUiPanel::Rules;
    if (m_GameController->CurrentUserColor != UserColor::White) {
        if (offered) {
            m_Ui->DisplayUIPanel(CheckersUiPanel::None);
        }
    } else if (!GameRuns() && !offered) {
        // Not reached while the start panel or its rules are showing, so a rules page that is open
        // stays open.
        m_Ui->InitializeUI();
    }
}

void CheckersNetworkController::OnPlayerEnteredRoom(const platform::relay::Player&) {
    if (auto* initializer = GetComponent<Checkers::Initializer>()) {
        initializer->MultiplayerCheck();
    }
}

UserColor CheckersNetworkController::SenderSeatColor(int actorNumber) const {
    if (SharedRoom()) {
        // This client's own seat is judged by the same holders, so every client judges a click alike.
        return ColorOfSeat(boardgames::GameTableSeats::Current().SeatHeldBy(actorNumber).value_or(-1));
    }
    // Without a shared room there are no seat holders to ask, so the local user's colour stands
    // for the sender's.
    return m_GameController ? m_GameController->CurrentUserColor : UserColor::Inactive;
}

// ---- The room's game ----

int32_t CheckersNetworkController::GetGameState() const {
    if (!SharedRoom()) {
        return m_LocalGameState;
    }
    const Value* state = RoomProperty(kGameStateProperty);
    // A missing property and one that is not an integer both read as 0, the value for no game.
    // GameRuns can tell the two apart.
    return state ? PeerValues::Int32Of(*state).value_or(0) : 0;
}

CheckerColor CheckersNetworkController::GetTurnColor() const {
    if (!SharedRoom()) {
        return m_LocalTurn;
    }
    // The side remembered from the board comes before the room's property, which another member
    // can overwrite.
    if (m_BoardTurn) {
        return *m_BoardTurn;
    }
    const Value* turn = RoomProperty(kTurnProperty);
    const auto value = turn ? PeerValues::Int32Of(*turn) : std::nullopt;
    // A missing or unreadable turn is nullopt and matches neither side, so only White or Black
    // reaches the cast.
    if (value == static_cast<int32_t>(CheckerColor::White) ||
        value == static_cast<int32_t>(CheckerColor::Black)) {
        return static_cast<CheckerColor>(*value);
    }
    platform::Log::Warning(std::string("[Checkers] The room's \"") + kTurnProperty + "\" is " +
                           (turn ? platform::json::Dump(*turn) : std::string("missing")) +
                           "; White is taken to move");
    return CheckerColor::White;
}

void CheckersNetworkController::ChangeTurnColor() {
    // The running board decides whose turn comes next; the room's turn follows it.
    const Checkers::Core* core = RunningBoard();
    // With White to move on the running board, next is Black. That one value then goes to the
    // board, to the remembered turn, and to the room or the local turn.
    const CheckerColor next = OtherColor(core ? core->CurrentMoveColor() : GetTurnColor());
    if (m_GameController && m_GameController->CoreInstance) {
        m_GameController->CoreInstance->SetCurrentMoveColor(next);
    }
    m_BoardTurn = next;
    if (!SharedRoom()) {
        m_LocalTurn = next;
    } else if (m_InStep) {
        // A table that is out of step still changes its own side to move, but leaves the room's
        // turn to the others.
        SetRoomProperties({{kTurnProperty, static_cast<int32_t>(next)}});
    }
}

const Checkers::Core* CheckersNetworkController::RunningBoard() const {
    // Null when the game state is 0, so a board left from an ended game no longer decides the
    // turn.
    return m_GameController && GetGameState() != 0 ? m_GameController->CoreInstance.get() : nullptr;
}

// A member's write of the turn cannot stall the game: the running board keeps its side, and one
// device (the master client) writes that side back so that late joiners start from it.
void CheckersNetworkController::RepairRoomTurn() {
    const Checkers::Core* core = RunningBoard();
    // A repair needs a running board to compare with, one that is still the room's, and a shared
    // room to write to.
    if (!core || !m_InStep || !SharedRoom()) {
        return;
    }
    const Value* turn = RoomProperty(kTurnProperty);
    const auto value = turn ? PeerValues::Int32Of(*turn) : std::nullopt;
    const auto boardSide = static_cast<int32_t>(core->CurrentMoveColor());
    // A missing or unreadable turn is nullopt, which equals neither side, so it is repaired just
    // as a wrong one is.
    if (value == boardSide) {
        return;
    }
    platform::Log::Warning(std::string("[Checkers] The room's \"") + kTurnProperty + "\" is " +
                           (turn ? platform::json::Dump(*turn) : std::string("missing")) +
                           " but the board has " +
                           (boardSide == static_cast<int32_t>(CheckerColor::White) ? "White" : "Black") +
                           " to move" + (relay().IsMasterClient() ? "; writing the board's side back" : ""));
    if (relay().IsMasterClient()) {
        // When this write comes back as a change, the turn equals the board's side and the
        // comparison above ends the matter.
        SetRoomProperties({{kTurnProperty, boardSide}});
    }
}

void CheckersNetworkController::ResetCheckersRoomProperties() {
    // The local turn is reset as well, so the same call serves a table without a room.
    m_LocalTurn = CheckerColor::White;
    m_BoardTurn.reset();
    // The board keys and the turn go in one write, which lets OnRoomPropertiesChanged tell a reset
    // from a turn written alone.
    SetRoomProperties({{kCheckerDataProperty, nullptr},
                       {kSquaresDataProperty, nullptr},
                       {kTurnProperty, static_cast<int32_t>(CheckerColor::White)}});
}

void CheckersNetworkController::StartCheckers(bool isMultiplayerGame, bool isNewGame) {
    if (isNewGame) {
        // The old board is cleared before the new state is written, so a client that reacts to the
        // state does not pick up the finished game.
        ResetCheckersRoomProperties();
    }
    const int32_t state = isMultiplayerGame ? kTwoPlayerGameState : kBotGameState;
    if (SharedRoom()) {
        SetRoomProperties({{kGameStateProperty, state}});
    } else {
        m_LocalGameState = state;
    }
    // Run directly because only this call knows whether the game is new; a change reported by the
    // room is handled as an existing game.
    CheckGameState(isNewGame, nullptr);
}

bool CheckersNetworkController::GameRuns() const {
    // In a room only the presence of the property counts, so an unknown state passes here and is
    // refused in CheckGameState.
    return SharedRoom() ? RoomProperty(kGameStateProperty) != nullptr : m_LocalGameState != 0;
}

void CheckersNetworkController::CheckGameState(bool isNewGame, Checkers::CreateBoard* givenCreateBoard) {
    m_BoardTurn.reset();  // a board (re)built now starts from the room's turn
    if (!GameRuns()) {
        if (m_Ui) {
            m_Ui->InitializeUI();
        }
        return;
    }
    // A board creator handed in by the caller goes before the one on this object.
    Checkers::CreateBoard* createBoard =
        givenCreateBoard ? givenCreateBoard : GetComponent<Checkers::CreateBoard>();
    const int32_t state = GetGameState();
    // Other members can write this key too, so a state that is neither of the two known games is
    // logged and starts no board.
    if (state != kTwoPlayerGameState && state != kBotGameState) {
        platform::Log::Warning(std::string("[Checkers] Ignored the room's \"") + kGameStateProperty + "\" " +
                               platform::json::Dump(*RoomProperty(kGameStateProperty)));
        return;
    }
    if (createBoard) {
        createBoard->StartCheckersFromNetwork(state == kTwoPlayerGameState, isNewGame);
    }
}

void CheckersNetworkController::OnRoomPropertiesChanged(const Value& changes) {
    if (changes.is_object() && changes.contains(kGameStateProperty)) {
        CheckGameState(false, nullptr);
    }
    // A new game or the end of one writes the turn together with the board it replaces.
    if (changes.is_object() && changes.contains(kTurnProperty) && !changes.contains(kCheckerDataProperty) &&
        !changes.contains(kSquaresDataProperty)) {
        RepairRoomTurn();
    }
}

void CheckersNetworkController::ExitGame() {
    m_LocalGameState = 0;
    m_BoardTurn.reset();
    m_LocalTurn = CheckerColor::White;
    // The keys are cleared before the experience is left, so the next table to start finds no game
    // to resume.
    SetRoomProperties({{kGameStateProperty, nullptr},
                       {kCheckerDataProperty, nullptr},
                       {kSquaresDataProperty, nullptr},
                       {kTurnProperty, static_cast<int32_t>(CheckerColor::White)}});
    TesselThirdPartyExperienceController::ExitExperience();
}

void CheckersNetworkController::SetOutOfStep() {
    // Sending clicks, storing the board, and writing or repairing the turn all test this flag.
    // Clicks that arrive from others are still judged and played on this table's board.
    m_InStep = false;
    platform::Log::Warning(
        "[Checkers] The room's board was refused, so this table plays on a board of its own: it sends no "
        "clicks and stores nothing until a new game");
}

// ---- Clicks ----

bool CheckersNetworkController::MaySend(const char* what) const {
    if (m_InStep) {
        return true;
    }
    platform::Log::Warning(std::string("[Checkers] Not sending ") + what +
                           ": this table's board is not the room's until a new game");
    return false;
}

void CheckersNetworkController::Send(const char* call, int32_t id, UserColor userColor) {
    if (!MaySend(call)) {
        return;
    }
    if (platform::relay::NetworkView* networkView = view()) {
        // Runs here at once, inside the call; the others run it in the order this client sent it.
        networkView->Call(call, platform::relay::CallTarget::All, id, static_cast<int32_t>(userColor));
    }
}

// The id and colour go out as given; they are judged on arrival, by this client as well as the
// others.
void CheckersNetworkController::ClickChecker(int32_t id, UserColor userColor) {
    Send(kClickCheckerCall, id, userColor);
}

void CheckersNetworkController::ClickSquare(int32_t id, UserColor userColor) {
    Send(kClickSquareCall, id, userColor);
}

// Returns the reason for a refusal, or an empty text when the click may be played. A Black click
// from the White seat passes in a bot game; in a two-player game it gives "it is for Black but the
// sender's seat plays White".
std::string CheckersNetworkController::RefusalOfClick(int32_t userColor, int sender) const {
    // This has to come first: a watcher's seat is Inactive too, so the equality test below would
    // let an Inactive click from a watcher through.
    if (!IsSide(userColor)) {
        return "it is for " + ColorText(userColor);
    }
    const UserColor seat = SenderSeatColor(sender);
    if (static_cast<int32_t>(seat) == userColor) {
        return {};
    }
    // The White seat's client plays the bot's side.
    if (userColor == static_cast<int32_t>(UserColor::Black) && seat == UserColor::White &&
        GetGameState() == kBotGameState) {
        return {};
    }
    return "it is for " + ColorText(userColor) + " but the sender's seat plays " +
           ColorText(static_cast<int32_t>(seat));
}

void CheckersNetworkController::NetworkedClickChecker(int32_t id, int32_t userColor,
                                                      const platform::relay::CallInfo& info) {
    // The sender is taken from the call's info and not from its arguments, so the claimed colour
    // is held against the seat of the player who sent it.
    if (const std::string refusal = RefusalOfClick(userColor, info.sender); !refusal.empty()) {
        LogIgnored("a click on piece " + std::to_string(id), info.sender, refusal);
        return;
    }
    if (m_Board) {
        m_Board->OnCheckerClicked(id, static_cast<UserColor>(userColor));
    }
}

void CheckersNetworkController::NetworkedClickSquare(int32_t id, int32_t userColor,
                                                     const platform::relay::CallInfo& info) {
    if (const std::string refusal = RefusalOfClick(userColor, info.sender); !refusal.empty()) {
        LogIgnored("a click on square " + std::to_string(id), info.sender, refusal);
        return;
    }
    const bool moved = m_Board && m_Board->OnSquareClicked(id, static_cast<UserColor>(userColor));
    // Every client plays the move on its own board, but only the one that sent the click stores
    // the result, so a move gives one write and not one per client.
    if (moved && info.sender == relay().LocalActorNumber() && m_InStep) {
        StoreBoard();
    }
}

void CheckersNetworkController::StoreBoard() {
    const Checkers::Core* core = m_GameController ? m_GameController->CoreInstance.get() : nullptr;
    // With no board there is nothing to store, and the room keeps what it has.
    if (!core) {
        return;
    }
    // Pieces and squares go in one write so that a reader does not get new pieces with old
    // squares. The turn is written separately, by ChangeTurnColor.
    SetRoomProperties({{kCheckerDataProperty, Checkers::BoardSerializer::CheckersToJson(core->CheckersMap())},
                       {kSquaresDataProperty, Checkers::BoardSerializer::SquaresToJson(core->SquaresMap())}});
}

// ---- Concession ----

void CheckersNetworkController::OnConcede(UserColor userColor) {
    if (platform::relay::NetworkView* networkView = view()) {
        // Sent to all, this client included, so the conceding player's table ends the game through
        // the same handler as the others.
        networkView->Call(kConcedeCall, platform::relay::CallTarget::All, static_cast<int32_t>(userColor));
    }
}

void CheckersNetworkController::NetworkedConcede(int32_t userColor, const platform::relay::CallInfo& info) {
    const int32_t state = GetGameState();
    // The tests below run in order and the first to fail gives the logged reason; a text still
    // empty after them means the concession stands.
    std::string refusal;
    if (!IsSide(userColor)) {
        refusal = "it is for " + ColorText(userColor);
    } else if (state == 0) {
        refusal = "no game runs at this table";
    } else if (static_cast<int32_t>(SenderSeatColor(info.sender)) != userColor) {
        // Stricter than for clicks: the White seat may play Black's moves in a bot game, but it
        // cannot concede for Black.
        refusal = "the sender does not sit on the " + ColorText(userColor) + " seat";
    } else if (userColor == static_cast<int32_t>(UserColor::Black) && state != kTwoPlayerGameState) {
        // Reached when the sender does hold the Black seat while the bot plays that side.
        refusal = "Black cannot concede a game against the bot";
    }
    if (!refusal.empty()) {
        LogIgnored("a concession", info.sender, refusal);
        return;
    }
    if (m_Ui) {
        // The first argument is true when Black conceded and false when White did.
        m_Ui->GameEnd(userColor != static_cast<int32_t>(UserColor::White),
                      static_cast<int32_t>(Checkers::GameEndType::Conceded));
    }
}

}  // namespace tessel
