/*
 * Plays chess between several simulated devices in one process and checks that their boards,
 * panels and stored game agree. A test acts as one person through On, Move or a raw relay call,
 * lets frames pass with Step, and then compares what each person sees. The frames in between are
 * needed because relay traffic takes time to arrive, more so with a latency set. That latency
 * belongs to a service shared by the whole process, so ThreeAtTheTable sets it and puts it back.
 */
#include "games/chess/room/ChessNetworkController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "games/boardgames/ConfettiInstantiator.h"
#include "games/chess/cgMoveJson.h"
#include "games/chess/testing/ChessRoomPeers.h"
#include "games/testing/StartPanelCases.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel {
namespace {

using chesstesting::ChessRoomPeers;
using platform::relay::Value;
using Panel = Chess::ChessUiViewController::ChessUiPanel;
using BoardMode = cgChessBoardScript::BoardMode;

// Indexes into the room's people in the order they join. The relay's player numbers run one
// higher, so White is player 1 and the spectator player 3.
constexpr size_t kWhite = 0;
constexpr size_t kBlack = 1;
constexpr size_t kSpectator = 2;

// White, Black and a spectator around the table, in one room.
struct ThreeAtTheTable : ChessRoomPeers {
    explicit ThreeAtTheTable(int latencyFrames = 0) {
        // Set before anyone joins, so that the joins and the table's creation already run under
        // it.
        platform::relay::RelayService::Shared().SetLatencyFrames(latencyFrames);
        Join(0);
        Join(1);
        Join(kSpectatorSeat);
        CreateTable();
    }
    // The service outlives the fixture; without this the next test would inherit the delay.
    ~ThreeAtTheTable() { platform::relay::RelayService::Shared().SetLatencyFrames(0); }

    void StartGame(bool together) {
        // Started from White's client, because the start panel belongs to that seat. The flag
        // picks a game between two users when true and one against the engine when false.
        On(kWhite, [&] { Ui(kWhite)->StartNewGame(together); });
        Step(12);
    }
    std::string StoredGame() {
        const Value properties = RoomProperties();
        auto found = properties.find(ChessNetworkController::BOARD_PROP);
        // A missing key becomes visible text, so a comparison fails with a readable message
        // instead of reading past the end.
        return found == properties.end() ? "(none)" : found->get<std::string>();
    }
};

// The parameter is the relay's latency in frames.
class ChessOverTheRelay : public ::testing::TestWithParam<int> {};

TEST_P(ChessOverTheRelay, AGameBetweenTwoSeatsReachesEveryoneAndALateJoiner) {
    ThreeAtTheTable room(GetParam());
    // Every stored-game write the spectator's client hears of.
    int boardWrites = 0;
    room.On(kSpectator, [&] {
        room.Relay(kSpectator).OnRoomPropertiesChanged.Add([&boardWrites](const Value& changes) {
            // Starting a new game sends null for this key. That is a clearing and not a write, so
            // it is left out of the count.
            if (changes.contains(ChessNetworkController::BOARD_PROP) &&
                !changes[ChessNetworkController::BOARD_PROP].is_null()) {
                ++boardWrites;
            }
        });
    });
    room.StartGame(true);
    for (size_t person : {kWhite, kBlack, kSpectator}) {
        EXPECT_EQ(room.Table(person)->Mode, BoardMode::PlayerVsPlayer) << person;
        EXPECT_EQ(room.Ui(person)->currentUiPanel, Panel::None) << person;
        EXPECT_EQ(room.Network(person)->GetGameState(), 1) << person;
    }

    room.Move(kWhite, "e2", "e4");
    room.Step(12);
    for (size_t person : {kWhite, kBlack, kSpectator}) {
        EXPECT_EQ(room.Game(person), "1. e4 ") << person;
    }
    EXPECT_EQ(room.StoredGame(), "1. e4 ");
    EXPECT_EQ(boardWrites, 1) << "only the client that played the move stores the game";

    // The spectator may only watch.
    room.Move(kSpectator, "e7", "e5");
    // Checked without a Step in between: the spectator's own table turns the move down at once,
    // before anything could travel.
    EXPECT_EQ(room.Ui(kSpectator)->m_BlackMoveText->GetText(), cgChessBoardScript::kNotYourTurn);
    EXPECT_EQ(room.Game(kSpectator), "1. e4 ");

    room.Move(kBlack, "e7", "e5");
    room.Step(12);
    room.Move(kWhite, "g1", "f3");
    room.Step(12);
    EXPECT_EQ(room.StoredGame(), "1. e4 e5 2. Nf3 ");
    // Three moves, three writes. If the receivers stored the game as well, three clients would
    // bring this to nine.
    EXPECT_EQ(boardWrites, 3);

    // A fourth person arrives: they rebuild the game from the room and never hear the earlier moves.
    int movesHeardLate = 0;
    platform::Device& late = room.sim.AddDevice();
    room.people.push_back(&late);
    // The listener goes in before the late device joins, so a move replayed to it on arrival would
    // be counted too.
    late.Run([&] {
        platform::relay::RelayClient::Current().OnEvent.Add(
            [&movesHeardLate](const platform::relay::EventData& e) {
                movesHeardLate += e.code == ChessNetworkController::SendMoveEventCode;
            });
    });
    ChessRoomPeers::Sit(late, 3);
    platform::testing::JoinRoom(room.sim, late, ChessRoomPeers::kRoom);
    room.Step(12);
    const size_t lateIndex = room.people.size() - 1;
    ASSERT_NE(room.Table(lateIndex), nullptr);
    // This game can only have come from the stored text, as the count below shows that no move
    // event reached the newcomer.
    EXPECT_EQ(room.Game(lateIndex), "1. e4 e5 2. Nf3 ");
    EXPECT_EQ(room.Table(lateIndex)->Mode, BoardMode::PlayerVsPlayer);
    EXPECT_EQ(movesHeardLate, 0);

    room.Move(kBlack, "b8", "c6");
    room.Step(12);
    // From here on the newcomer is an ordinary client: the next move arrives as one event, on top
    // of the game loaded from the room.
    EXPECT_EQ(movesHeardLate, 1);
    for (size_t person = 0; person < room.people.size(); ++person) {
        EXPECT_EQ(room.Game(person), "1. e4 e5 2. Nf3 Nc6 ") << person;
    }
}

// Runs the whole game once without delay and once with every message four frames late, so that
// passing does not hinge on instant delivery.
INSTANTIATE_TEST_SUITE_P(Latency, ChessOverTheRelay, ::testing::Values(0, 4));

TEST(ChessNetworkController, RepliesThatCrossInFlightKeepEveryBoardInStep) {
    // Black answers within the frame White's move lands, so the spectator hears White's move, White's
    // stored game, Black's move and Black's stored game interleaved from two senders.
    ThreeAtTheTable room(3);
    room.StartGame(true);
    room.On(kBlack, [&] {
        room.Relay(kBlack).OnEvent.Add([&room](const platform::relay::EventData& event) {
            cgChessBoardScript* table = room.Table(kBlack);
            // Relies on the table's own handler having run first: a count of 1 means White's move
            // is on the board. The count also keeps Black from answering any later event.
            if (event.code != ChessNetworkController::SendMoveEventCode ||
                table->_abstractBoard->moves.size() != 1) {
                return;
            }
            // False asks for Black's moves, as White has just played.
            for (const cgSimpleMove& move : table->_abstractBoard->findStrictLegalMoves(false)) {
                if (table->_abstractBoard->SquareNames[move.from] == "e7" &&
                    table->_abstractBoard->SquareNames[move.to] == "e5") {
                    // ReceiveMove passes true as the last argument; false here makes this a move
                    // of Black's own, which goes out to the others and into the stored game.
                    table->_makeMove(move, true, false);
                    return;
                }
            }
        });
    });
    room.Move(kWhite, "e2", "e4");
    // Long enough for two trips in a row at latency 3: White's move to Black, then Black's answer
    // to everyone.
    room.Step(20);
    for (size_t person : {kWhite, kBlack, kSpectator}) {
        EXPECT_EQ(room.Game(person), "1. e4 e5 ") << person;
    }
    EXPECT_EQ(room.StoredGame(), "1. e4 e5 ");
}

// Raises event 11 from a person's client with any content.
void SendRaw(ChessRoomPeers& room, size_t person, const Value& content) {
    // Goes straight to the relay, past the table and SendMove, so nothing on the sender's side can
    // hold the content back. Whatever refuses it must be on the receiving side.
    room.On(person,
            [&] { room.Relay(person).RaiseEvent(ChessNetworkController::SendMoveEventCode, content); });
    room.Step(6);
}

// The same pair that SendMove builds; kind 0 is a normal move.
Value MoveContent(const std::string& json, int32_t kind = 0) {
    return Value::array({json, kind});
}

TEST(ChessNetworkController, HostileMovesAndConcessionsChangeNothing) {
    ThreeAtTheTable room;
    room.StartGame(true);
    // Squares count in rows of eight from a8 as 0. e2 lies in row 6, file 4, so 6 * 8 + 4 = 52,
    // and e4 is 4 * 8 + 4 = 36. By the same count 28 is e5, 60 is e1 and 62 is g1.
    const std::string e2e4 =
        R"({"from":52,"to":36,"capturedType":0,"positionalVal":0,"val":0,"bestResponse":null,"queened":false})";
    // Each case is meant to fall at one particular check, and the expected text tells which one
    // refused it. The e2-e4 move itself is legal at the start, so where it is used only the
    // sender, the kind or the wrapping can be the reason.
    const struct {
        const char* name;
        size_t sender;
        Value content;
        const char* logged;
    } cases[] = {
        {"the spectator moves for White", kSpectator, MoveContent(e2e4), "does not move now"},
        {"Black moves for White", kBlack, MoveContent(e2e4), "does not move now"},
        {"from 64", kWhite, MoveContent(R"({"from":64,"to":36})"), "out of range: 64"},
        {"from -1", kWhite, MoveContent(R"({"from":-1,"to":36})"), "out of range: -1"},
        {"kind 3", kWhite, MoveContent(e2e4, 3), "unknown kind 3"},
        {"not JSON", kWhite, MoveContent("e2e4"), "not a JSON object"},
        {"no \"to\"", kWhite, MoveContent(R"({"from":52})"), "missing \"to\""},
        {"an illegal move", kWhite, MoveContent(R"({"from":52,"to":28})"), "not a legal move here: e2-e5"},
        {"a castling that is not one", kWhite,
         MoveContent(R"({"from":60,"to":62,"secondFrom":63,"secondTo":61})", 1),
         "not a legal move here: e1-g1"},
        {"not a pair", kWhite, Value::array({e2e4}), "the content is not [move, kind]"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        platform::testing::LogCapture log;
        SendRaw(room, each.sender, each.content);
        EXPECT_TRUE(log.ContainsPrefix("[Chess] Ignored a move from player")) << each.name;
        bool found = false;
        for (const std::string& line : log.Texts()) {
            // Searched for inside the line, because the logged text begins with the prefix and the
            // sender's number.
            found |= line.find(each.logged) != std::string::npos;
        }
        EXPECT_TRUE(found) << each.logged;
        for (size_t person : {kWhite, kBlack, kSpectator}) {
            // The boards must still be at the start after each case, also because the next one
            // counts on White being to move.
            EXPECT_EQ(room.Game(person), "") << person;
            EXPECT_TRUE(room.Table(person)->whiteTurnToMove) << person;
            EXPECT_EQ(room.Ui(person)->currentUiPanel, Panel::None) << person;
        }
    }

    // Concessions for a seat other than the sender's, or from a spectator.
    const struct {
        const char* name;
        size_t sender;
        ChessUserColor color;
    } concessions[] = {
        {"White concedes for Black", kWhite, ChessUserColor::Black},
        {"Black concedes for White", kBlack, ChessUserColor::White},
        {"the spectator concedes for White", kSpectator, ChessUserColor::White},
        {"an unknown colour", kWhite, ChessUserColor::Inactive},
    };
    for (const auto& each : concessions) {
        SCOPED_TRACE(each.name);
        platform::testing::LogCapture log;
        // Calls the view directly, past the panels and OnConcede, so only the checks in
        // NetworkedConcede stand between this and the end of the game. The call goes to all, the
        // sender's own client included.
        room.On(each.sender, [&] {
            room.Network(each.sender)
                ->GetComponent<platform::relay::NetworkView>()
                ->Call(ChessNetworkController::kConcedeCall, platform::relay::CallTarget::All,
                       static_cast<int32_t>(each.color));
        });
        room.Step(6);
        EXPECT_TRUE(log.ContainsPrefix("[Chess] Ignored a concession"));
        for (size_t person : {kWhite, kBlack, kSpectator}) {
            // An accepted concession would have brought up the end-of-game panel.
            EXPECT_EQ(room.Ui(person)->currentUiPanel, Panel::None) << person;
        }
    }
}

TEST(ChessNetworkController, ConcessionEndsTheGameForEveryoneInBothDirections) {
    for (size_t conceder : {kWhite, kBlack}) {
        SCOPED_TRACE(conceder == kWhite ? "White concedes" : "Black concedes");
        // A fresh room for each side, since a concession ends the game that the next round would
        // need.
        ThreeAtTheTable room;
        room.StartGame(true);
        const size_t winner = conceder == kWhite ? kBlack : kWhite;
        room.On(conceder, [&] { room.Ui(conceder)->OnConcedeSelect(); });
        // Selecting only opens the question; nothing is sent until OnDecideConcede confirms it.
        EXPECT_EQ(room.Ui(conceder)->currentUiPanel, Panel::Concede);
        room.On(conceder, [&] { room.Ui(conceder)->OnDecideConcede(true); });
        // The conceding client ends its game at once.
        EXPECT_EQ(room.Ui(conceder)->WinLossDescriptorText->GetText(), "You Conceded!");
        room.Step(6);
        EXPECT_EQ(room.Ui(conceder)->WinLossHeaderText->GetText(), "You lose!");
        EXPECT_EQ(room.Ui(winner)->WinLossHeaderText->GetText(), "You win!");
        EXPECT_EQ(room.Ui(winner)->WinLossDescriptorText->GetText(), "Your opponent conceded!");
        EXPECT_EQ(room.Ui(kSpectator)->currentUiPanel, Panel::WinLoss);
        // A spectator gets the closing panel but neither won nor lost, so its header stays empty.
        EXPECT_EQ(room.Ui(kSpectator)->WinLossHeaderText->GetText(), "");
    }
}

TEST(ChessNetworkController, EngineGameIsPlayedAndSentFromTheWhiteSeat) {
    ThreeAtTheTable room;
    room.StartGame(false);
    for (size_t person : {kWhite, kBlack, kSpectator}) {
        EXPECT_EQ(room.Table(person)->Mode, BoardMode::PlayerVsEngine) << person;
    }
    room.Move(kWhite, "e2", "e4");
    // The engine's reply takes real time, not simulated frames, so the loop below steps the room
    // and sleeps in turn. The deadline turns a reply that never comes into a failed check instead
    // of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Two moves mean White's own and the engine's reply.
    while (room.On(kWhite, [&] { return room.Table(kWhite)->_abstractBoard->moves.size(); }) < 2 &&
           std::chrono::steady_clock::now() < deadline) {
        room.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    room.Step(6);
    // Which reply the engine picks is not fixed in advance, so White's game is taken as the
    // measure for the other boards.
    const std::string game = room.Game(kWhite);
    // Black's client must not search as well; it would come up with a reply of its own beside the
    // one White's client sends.
    EXPECT_EQ(room.On(kBlack, [&] { return room.Table(kBlack)->enginePending(); }), false);
    for (size_t person : {kBlack, kSpectator}) {
        EXPECT_EQ(room.Game(person), game) << person;
        EXPECT_EQ(room.Table(person)->_abstractBoard->moves.size(), 2u) << person;
    }
    EXPECT_EQ(room.StoredGame(), game);

    // The Black seat of an engine game cannot concede; at the end it sees no panel.
    room.On(kBlack, [&] { room.Ui(kBlack)->OnConcedeSelect(); });
    // The request already ends at Black's own panels, so no call goes out that MayConcede would
    // have to refuse.
    EXPECT_EQ(room.Ui(kBlack)->currentUiPanel, Panel::None);
    room.On(kWhite, [&] { room.Ui(kWhite)->OnDecideConcede(true); });
    room.Step(6);
    EXPECT_EQ(room.Ui(kWhite)->WinLossDescriptorText->GetText(), "You Conceded!");
    EXPECT_EQ(room.Ui(kBlack)->currentUiPanel, Panel::None);
    EXPECT_FALSE(room.Ui(kBlack)->UICanvas->Enabled());
    EXPECT_EQ(room.Ui(kSpectator)->currentUiPanel, Panel::WinLoss);
    EXPECT_EQ(room.Ui(kSpectator)->WinLossHeaderText->GetText(), "");
    // Confetti is for a winner, and a spectator is none.
    EXPECT_FALSE(room.Ui(kSpectator)->confettiInstantiator->delayConfetti);
}

TEST(ChessNetworkController, MultiplayerChoiceWaitsForASecondUser) {
    ChessRoomPeers room;
    room.Join(0);
    room.CreateTable();
    auto* button = room.Network(0)->multiplayerButton.Get();
    auto* prompt = room.Network(0)->multiplayerPrompt.Get();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(prompt->ActiveSelf());
    room.Join(1);
    room.Step(6);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FALSE(prompt->ActiveSelf());
    room.On(1, [&] { room.Relay(1).LeaveRoom(); });
    room.Step(6);
    // CheckMultiplayer runs at start and when a player enters, not when one leaves, so the button
    // keeps the state it had.
    EXPECT_TRUE(button->IsInteractable());
}

TEST(ChessNetworkController, SeatsGiveColoursAndLeavingTheTableKeepsThem) {
    ChessRoomPeers room;
    // Joins without taking a seat, so the first step below starts from a user who has no colour
    // yet.
    room.Join(-1);
    room.CreateTable();
    ChessNetworkController* network = room.Network(0);
    using Position::UserPosition;
    // One person goes through these in order, and each result builds on the one before. The second
    // Family step expects White only because the user sat on seat 0 just before, while the first
    // one, before any seat, expects Inactive.
    const struct {
        UserPosition position;
        int32_t seat;
        ChessUserColor color;
    } steps[] = {
        {UserPosition::Family, 0, ChessUserColor::Inactive},  // never sat at the table
        {UserPosition::ThirdPartyTable, 0, ChessUserColor::White},
        {UserPosition::Family, 2, ChessUserColor::White},
        {UserPosition::ThirdPartyTable, 1, ChessUserColor::Black},
        {UserPosition::ThirdPartyTable, 3, ChessUserColor::Inactive},
    };
    for (const auto& step : steps) {
        room.Go(*room.people[0], step.position, step.seat);
        room.On(0, [&] { network->SetupWithNewLocation(step.position, step.seat); });
        EXPECT_EQ(room.On(0, [] { return ChessNetworkController::LocalUserColor(); }), step.color)
            << platform::EnumName(step.position).value_or("?") << " " << step.seat;
    }
}

TEST(ChessNetworkController, KeysOutliveTablesUntilExitOrANewGame) {
    ThreeAtTheTable room;
    room.StartGame(true);
    room.Move(kWhite, "e2", "e4");
    room.Step(12);

    // The spectator leaves the room: the game stays for the others.
    room.On(kSpectator, [&] { room.Relay(kSpectator).LeaveRoom(); });
    room.Step(6);
    EXPECT_EQ(room.StoredGame(), "1. e4 ");
    // The state key has to outlast the tables as well, since without it a new table would offer
    // the start panel instead of resuming.
    EXPECT_EQ(room.RoomProperties()[ChessNetworkController::CHESS_GAME_STATE_PROP], 1);

    // Every table goes and a new one is made: the game resumes and can still be conceded.
    room.On(kWhite, [&] { room.Relay(kWhite).Destroy(room.Network(kWhite)->entity()); });
    room.Step(6);
    // White destroyed the table, yet it is Black's that is looked up: the removal reaches every
    // client.
    EXPECT_EQ(room.Network(kBlack), nullptr);
    EXPECT_EQ(room.StoredGame(), "1. e4 ");
    room.CreateTable();
    // The new tables never heard the move event, so the game shown can only come from the room's
    // key.
    EXPECT_EQ(room.Game(kWhite), "1. e4 ");
    EXPECT_EQ(room.Game(kBlack), "1. e4 ");
    EXPECT_EQ(room.Table(kBlack)->Mode, BoardMode::PlayerVsPlayer);
    // Accepted only if the state survived as 1: with no state there is no game to concede, and
    // Black may not concede an engine game.
    room.On(kBlack, [&] { room.Ui(kBlack)->OnDecideConcede(true); });
    room.Step(6);
    EXPECT_EQ(room.Ui(kWhite)->WinLossDescriptorText->GetText(), "Your opponent conceded!");

    // Exit clears every key.
    room.On(kWhite, [&] {
        TesselThirdPartyExperienceController::HomeEnvironmentSceneName =
            platform::SceneManager::Current().ActiveScene().Name();
        room.Ui(kWhite)->ExitGame();
    });
    room.Step(6);
    const Value properties = room.RoomProperties();
    for (const char* key : {ChessNetworkController::BOARD_PROP, ChessNetworkController::CHESS_GAME_STATE_PROP,
                            ChessNetworkController::CHESS_TURN_PROP}) {
        // Looks for the key itself, so a leftover key with a null value would fail too.
        EXPECT_FALSE(properties.contains(key)) << key;
    }
}

TEST(ChessNetworkController, ANewGameClearsTheOldOneForEveryone) {
    ThreeAtTheTable room;
    room.StartGame(true);
    room.Move(kWhite, "e2", "e4");
    room.Step(12);
    // Every client sees the state vanish and return.
    std::vector<int> states;
    room.On(kBlack, [&] {
        room.Relay(kBlack).OnRoomPropertiesChanged.Add([&states](const Value& changes) {
            if (changes.contains(ChessNetworkController::CHESS_GAME_STATE_PROP)) {
                const Value& state = changes[ChessNetworkController::CHESS_GAME_STATE_PROP];
                // Null is noted as 0 to keep the clearing in the list next to the real states.
                states.push_back(state.is_null() ? 0 : state.get<int>());
            }
        });
    });
    room.StartGame(false);
    // First the clearing from ResetRoomProps, then 2 for the engine game. A list with only the 2
    // would mean the old game had never been cleared.
    EXPECT_EQ(states, (std::vector<int>{0, 2}));
    for (size_t person : {kWhite, kBlack, kSpectator}) {
        EXPECT_EQ(room.Game(person), "") << person;
        EXPECT_EQ(room.Table(person)->Mode, BoardMode::PlayerVsEngine) << person;
    }
    // No move has been played in the new game, so nothing may be stored yet; a key found here
    // would be left over from the old one.
    EXPECT_FALSE(room.RoomProperties().contains(ChessNetworkController::BOARD_PROP));
}

// Sends the remote call with any colour from any person, without the panels or the sender's own
// seat having a say.
void Concede(ChessRoomPeers& room, size_t person, ChessUserColor color) {
    room.On(person, [&] {
        room.Network(person)->GetComponent<platform::relay::NetworkView>()->Call(
            ChessNetworkController::kConcedeCall, platform::relay::CallTarget::All,
            static_cast<int32_t>(color));
    });
}

TEST(ChessNetworkController, ASeatBelongsToItsHolderOnEveryDevice) {
    ThreeAtTheTable room(2);
    room.StartGame(true);
    using Position::UserPosition;
    const Value e2e4 = MoveContent(R"({"from":52,"to":36})");
    // In the holders list the place is the seat and the value the player number, with -1 for a
    // free seat: {1, 2, 3, -1} means players 1 to 3 sit on seats 0 to 2. People who have left the
    // room are skipped, and the end-of-game panel must not show, as it would after an accepted
    // concession.
    auto expectAgreement = [&](const std::vector<int>& holders, const std::string& game) {
        for (size_t person = 0; person < room.people.size(); ++person) {
            if (!room.Relay(person).InRoom()) {
                continue;
            }
            EXPECT_EQ(room.SeatHolders(person), holders) << person;
            EXPECT_EQ(room.Game(person), game) << person;
            EXPECT_NE(room.Ui(person)->currentUiPanel, Panel::WinLoss) << person;
        }
    };
    expectAgreement({1, 2, 3, -1}, "");

    // The spectator's app sits on White's seat (as a modified app may): it watches from there, on its
    // own device too, and neither its move nor its concession for White counts anywhere.
    platform::testing::LogCapture log;
    room.Sit(*room.people[kSpectator], 0);
    room.Step(6);
    EXPECT_TRUE(log.Contains("[Table] Seat 0 is held by player 1; player 3 only watches from it"));
    EXPECT_EQ(room.On(kSpectator, [] { return ChessNetworkController::LocalUserColor(); }),
              ChessUserColor::Inactive);
    SendRaw(room, kSpectator, e2e4);
    Concede(room, kSpectator, ChessUserColor::White);
    room.Step(12);
    // By trying for seat 0 the spectator gave up seat 2 and got nothing for it, so both seats 2
    // and 3 are free now.
    expectAgreement({1, 2, -1, -1}, "");

    // White walks away and keeps the seat; White's own move still counts.
    room.Go(*room.people[kWhite], UserPosition::Family, 1);
    room.Step(6);
    // White is no longer at the table, but the seat is still White's, so the spectator's move has
    // to fail as before.
    SendRaw(room, kSpectator, e2e4);
    room.Step(12);
    expectAgreement({1, 2, -1, -1}, "");
    room.Move(kWhite, "e2", "e4");
    room.Step(12);
    expectAgreement({1, 2, -1, -1}, "1. e4 ");

    // Black and a newcomer claim the free seat 3 in one frame: the claim the service took first holds
    // it everywhere.
    room.Join(-1);
    room.Step(12);
    const size_t newcomer = room.people.size() - 1;
    // Both claims go out with no Step between them, so neither device knows of the other's when it
    // makes its own.
    room.Sit(*room.people[newcomer], 3);
    room.Sit(*room.people[kBlack], 3);
    room.Step(12);
    // The newcomer, player 4, came first. Black lost the race and had already left seat 1, so for
    // now Black holds no seat and has to sit down there again.
    expectAgreement({1, -1, -1, 4}, "1. e4 ");
    room.Sit(*room.people[kBlack], 1);
    room.Step(12);
    expectAgreement({1, 2, -1, 4}, "1. e4 ");

    // White leaves the room: the seat passes to the spectator, still on it, for everyone.
    room.On(kWhite, [&] { room.Relay(kWhite).LeaveRoom(); });
    room.Step(12);
    expectAgreement({3, 2, -1, 4}, "1. e4 ");
    EXPECT_EQ(room.On(kSpectator, [] { return ChessNetworkController::LocalUserColor(); }),
              ChessUserColor::White);
    // The game goes on without its first White player: after 1. e4 it is Black's turn, and seat 1
    // still gives player 2 the right to move.
    room.Move(kBlack, "e7", "e5");
    room.Step(12);
    expectAgreement({3, 2, -1, 4}, "1. e4 e5 ");

    // A late joiner works the same holders out from the room.
    room.Join(2);
    room.Step(12);
    // The late joiner is player 5 on seat 2 and has to reach the same list as those who saw each
    // change happen.
    expectAgreement({3, 2, 5, 4}, "1. e4 e5 ");
}

TEST(ChessNetworkController, AStoredGameLongerThanAnyRealOneIsRefusedAtEveryTable) {
    ThreeAtTheTable room;
    std::string knights;
    // Both knights go out and back every four half-moves: "1. Nf3 Nf6 2. Ng1 Ng8 " and so on, up
    // to move number 20000. Each move is legal where it stands, so it is the length that has to
    // cause the refusal.
    for (int i = 0; i < 40'000; ++i) {
        knights += (i % 2 == 0 ? std::to_string(i / 2 + 1) + ". " : std::string()) + (i % 4 == 0   ? "Nf3 "
                                                                                      : i % 4 == 1 ? "Nf6 "
                                                                                      : i % 4 == 2 ? "Ng1 "
                                                                                                   : "Ng8 ");
    }
    platform::testing::LogCapture log;
    room.On(kWhite, [&] {
        // The game and the state go in one call, so a table that reacts to the state finds the
        // long text already in place.
        room.Relay(kWhite).SetRoomProperties({{ChessNetworkController::BOARD_PROP, knights},
                                              {ChessNetworkController::CHESS_GAME_STATE_PROP, 1}});
    });
    room.Step(6);
    EXPECT_TRUE(log.Contains("[Chess] The stored game cannot be read; the table starts from the beginning"));
    for (size_t person : {kWhite, kBlack, kSpectator}) {
        EXPECT_EQ(room.Game(person), "") << person;
        // Only the stored text is refused. The state is valid, so the table still starts a game
        // between two users, from an empty board.
        EXPECT_EQ(room.Table(person)->Mode, BoardMode::PlayerVsPlayer) << person;
    }
}

// The White seat's start panel, whenever the seat is taken: before or after the table starts, not on
// the other seats, not while a game runs; walking away keeps it up (the chess panels stay put).
TEST(ChessNetworkController, TheWhiteSeatOfATableWithoutAGameGetsTheStartPanel) {
    // The shared cases are given the state key, the value of a running game and a way to ask
    // whether person 1 has no colour.
    testing::CheckStartPanelCases<ChessRoomPeers, Panel>(
        testing::StartPanelCases<Panel>(true, ChessRoomPeers::kSpectatorSeat),
        ChessNetworkController::CHESS_GAME_STATE_PROP, ChessNetworkController::kPlayerVsPlayerState,
        [](ChessRoomPeers& room) {
            return room.On(1, [] { return ChessNetworkController::LocalUserColor(); }) ==
                   ChessUserColor::Inactive;
        });
}

TEST(ChessNetworkController, AFriendWhoNeverSitsRunsNoEngineSearchInAnEngineGame) {
    ChessRoomPeers room;
    room.Join(0);
    // This person is in the room but takes no seat, so their colour keeps its starting value,
    // Inactive.
    room.Join(-1);
    room.CreateTable();
    room.On(0, [&] { room.Ui(0)->StartNewGame(false); });
    room.Step(12);
    ASSERT_EQ(room.Table(1)->Mode, BoardMode::PlayerVsEngine);
    room.Move(0, "e2", "e4");
    bool friendSearched = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (room.On(0, [&] { return room.Table(0)->_abstractBoard->moves.size(); }) < 2 &&
           std::chrono::steady_clock::now() < deadline) {
        room.Step(1);
        // Sampled in every round, since a search could begin and finish before a single look at
        // the end.
        friendSearched = friendSearched || room.On(1, [&] { return room.Table(1)->enginePending(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    room.Step(6);
    EXPECT_FALSE(friendSearched);
    EXPECT_EQ(room.On(1, [] { return ChessNetworkController::LocalUserColor(); }), ChessUserColor::Inactive);
    // The friend's board still has the engine's reply, received as a move from White's client.
    EXPECT_EQ(room.Game(1), room.Game(0));
    // Guards against a loop that ran into the deadline: without the reply, the checks above would
    // prove little.
    EXPECT_EQ(room.On(0, [&] { return room.Table(0)->_abstractBoard->moves.size(); }), 2u);
}

}  // namespace
}  // namespace tessel
