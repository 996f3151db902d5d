/*
 * Plays whole checkers games between simulated clients in one relay room and checks that their
 * boards, turns, seats and panels agree. Clicks go in through one client, Step lets frames pass so
 * that calls and property changes arrive, and then the models, the room's properties and the log
 * are compared. Checks therefore follow a Step longer than the latency in use, except where a
 * sender's own immediate effect is meant. Positions are compared as text: "42@35" is piece 42 on
 * square 35, and a "k" behind it marks a king.
 */
#include "games/checkers/room/CheckersNetworkController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/checkers/BoardSerializer.h"
#include "games/checkers/board/SquareVisual.h"
#include "games/checkers/room/Initializer.h"
#include "games/testing/CheckersRoomPeers.h"
#include "games/testing/CheckersTable.h"
#include "platform/json/Json.h"
#include "games/testing/StartPanelCases.h"
#include "platform/render/Material.h"
#include "platform/scenes/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/text/EnumNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel {
namespace {

using Checkers::CheckersUiPanel;
using Checkers::testing::MakeBoard;
using checkerstesting::CheckersRoomPeers;
using platform::relay::Value;
using Network = CheckersNetworkController;

// Positions in people, given by the order of the Join calls in ThreeAtTheTable. They are not relay
// player numbers, which start at 1: the seat test below expects White's client as player 1 and the
// spectator as player 3.
constexpr size_t kWhite = 0;
constexpr size_t kBlack = 1;
constexpr size_t kSpectator = 2;
const std::vector<size_t> kEveryone = {kWhite, kBlack, kSpectator};

// What one client hears of the room's board and turn properties, its own writes included.
struct PropertyLog {
    // Counts writes that carry a squares value; a null under that key is not counted.
    int boardWrites = 0;
    // The integer turns heard, in order of arrival: 0 is White to move, 1 is Black. A turn of
    // another type leaves no entry.
    std::vector<int> turns;
};

// White, Black and a spectator around the table, in one room; each client's hearing of the board and
// turn properties recorded.
struct ThreeAtTheTable : CheckersRoomPeers {
    // One log for each of the three who join in the constructor. People who join later have none,
    // so indexing this with a later person would run past its end.
    std::vector<PropertyLog> heard = std::vector<PropertyLog>(3);

    explicit ThreeAtTheTable(int latencyFrames = 0) {
        // Set before the first Join, so that joining and creating the table run under the same
        // latency as the play that follows.
        platform::relay::RelayService::Shared().SetLatencyFrames(latencyFrames);
        Join(0);
        Join(1);
        Join(kSpectatorSeat);
        CreateTable();
        for (size_t person : kEveryone) {
            On(person, [&, person] {
                // The handler keeps this, so the fixture must stay at its address while the relays
                // can still call it. The person is copied because the loop variable is gone by the
                // time a change arrives.
                Relay(person).OnRoomPropertiesChanged.Add([this, person](const Value& changes) {
                    if (changes.contains(Network::kSquaresDataProperty) &&
                        !changes[Network::kSquaresDataProperty].is_null()) {
                        ++heard[person].boardWrites;
                    }
                    // The type is checked before get<int>, because some tests put text, null or a
                    // NaN under this key.
                    if (changes.contains(Network::kTurnProperty) &&
                        changes[Network::kTurnProperty].is_number_integer()) {
                        heard[person].turns.push_back(changes[Network::kTurnProperty].get<int>());
                    }
                });
            });
        }
    }

    void StartGame(bool together) {
        On(kWhite, [&] { Ui(kWhite)->StartNewGame(together); });
        Step(kDealFrames);
        // Forgets the writes made while the game was set up and dealt, so that later counts start
        // at zero and the first stored move reads as boardWrites 1.
        heard = std::vector<PropertyLog>(3);
    }
    // Puts a position into the room as a stored game and has every client rebuild it.
    void Seed(const Checkers::testing::Board& position, CheckerColor toMove, int32_t state = 1) {
        SetRoomProperties(
            kWhite,
            {{Network::kSquaresDataProperty, Checkers::BoardSerializer::SquaresToJson(position.squares)},
             {Network::kCheckerDataProperty, Checkers::BoardSerializer::CheckersToJson(position.checkers)},
             {Network::kTurnProperty, static_cast<int32_t>(toMove)}});
        // The state goes in a second write, after the board it announces. Board properties alone
        // do not make seated clients rebuild, as the test with the refused boards relies on, so
        // without this write the seeded position would stay in the room unused.
        SetRoomProperties(kWhite, {{Network::kGameStateProperty, state}});
        Step(kDealFrames);
        heard = std::vector<PropertyLog>(3);
    }
    int Turn() { return RoomProperties()[Network::kTurnProperty].get<int>(); }
    bool Marked(size_t person, int32_t square) {
        SquareVisual* tile = Board(person)->TileOf(square);
        // A missing tile or shadow reads as not marked, so a test fails on its expectation and not
        // on a null pointer.
        return tile && tile->ShadowRenderer && tile->ShadowRenderer->Enabled();
    }
    float Highlight(size_t person, int32_t piece) {
        return Board(person)->VisualOf(piece)->CheckerRenderer->GetMaterial()->GetFloat(
            Checkers::Core::HighlightedProperty);
    }
    int Clicks(size_t person) {
        int count = 0;
        for (const auto& sound : sounds[person]->Played()) {
            count += sound.clip == "Click";
        }
        return count;
    }
    void ClearSounds() {
        for (auto& recorder : sounds) {
            recorder->Clear();
        }
    }
};

// The pieces in order of id, each id being the piece's first square: Black's twelve on 1 to 23,
// White's twelve on 40 to 62. With row = square / 8 and column = square % 8, a dark square has an
// odd sum: 42 is row 5, column 2, sum 7.
const std::string kStart =
    "1@1 3@3 5@5 7@7 8@8 10@10 12@12 14@14 17@17 19@19 21@21 23@23 40@40 42@42 44@44 46@46 49@49 51@51 "
    "53@53 55@55 56@56 58@58 60@60 62@62";

// The parameter is the relay latency in frames. The suite runs with 0 and with 4, so the Step
// between an action and its checks on other clients must be longer than 4 frames.
class CheckersOverTheRelay : public ::testing::TestWithParam<int> {};

TEST_P(CheckersOverTheRelay, WhitesMoveReachesEveryClientAndOnlyTheMoverStoresTheBoard) {
    ThreeAtTheTable room(GetParam());
    room.StartGame(true);
    for (size_t person : kEveryone) {
        EXPECT_EQ(room.Pieces(person), kStart) << person;
        EXPECT_TRUE(room.Game(person)->IsMultiplayerGame) << person;
        EXPECT_EQ(room.Network(person)->GetGameState(), 1) << person;
        EXPECT_EQ(room.Ui(person)->currentUiPanel, CheckersUiPanel::None) << person;
    }
    // A fresh deal stores no board; the squares key appears with the first move.
    EXPECT_FALSE(room.RoomProperties().contains(Network::kSquaresDataProperty));

    // White's selection shows on every table; the highlight and the sound are White's alone.
    room.ClearSounds();
    // Piece 42 stands on row 5, column 2, so its steps forward lead to row 4, columns 1 and 3: 4 *
    // 8 + 1 = 33 and 4 * 8 + 3 = 35, the two squares marked below.
    room.ClickPiece(kWhite, 42);
    room.Step(6);
    for (size_t person : kEveryone) {
        EXPECT_TRUE(room.Marked(person, 33) && room.Marked(person, 35)) << person;
        EXPECT_EQ(room.Highlight(person, 42), person == kWhite ? 1.0f : 0.0f) << person;
        EXPECT_EQ(room.Clicks(person), person == kWhite ? 1 : 0) << person;
    }

    // Black may not move yet.
    room.ClickPiece(kBlack, 17);
    // From 17 to 26 is an ordinary Black step, row 2, column 1 to row 3, column 2. The same clicks
    // succeed further down, so the refusal here rests on the turn alone.
    room.ClickSquare(kBlack, 26);
    room.Step(6);
    for (size_t person : kEveryone) {
        EXPECT_EQ(room.Pieces(person), kStart) << person;
    }

    // White's own write is heard at once, inside the click; the others' only on a later frame.
    room.ClickSquare(kWhite, 35);
    EXPECT_EQ(room.heard[kWhite].boardWrites, 1) << "White's client stores the board its move leads to";
    room.Step(12);
    for (size_t person : kEveryone) {
        EXPECT_NE(room.Pieces(person).find("42@35"), std::string::npos) << person;
        EXPECT_EQ(room.heard[person].boardWrites, 1) << "one board write in all, heard by " << person;
        // Compares with a list of the same length filled with 1: how often the turn was written is
        // left open, but each value heard must be Black's. An empty list would pass too, which is
        // why the room's turn is checked separately below.
        EXPECT_EQ(room.heard[person].turns, std::vector<int>(room.heard[person].turns.size(), 1)) << person;
        EXPECT_EQ(room.Model(person)->CurrentMoveColor(), CheckerColor::Black) << person;
    }
    EXPECT_EQ(room.Turn(), 1);

    // Now Black moves, and the spectator never can.
    room.ClickPiece(kSpectator, 44);
    room.ClickSquare(kSpectator, 37);
    room.ClickPiece(kBlack, 17);
    room.ClickSquare(kBlack, 26);
    room.Step(12);
    for (size_t person : kEveryone) {
        // Equal boards would also be seen if no move had arrived at all, so the next two checks
        // name the Black piece that must have moved and the spectator's pick that must not have.
        EXPECT_EQ(room.Pieces(person), room.Pieces(kWhite)) << person;
        EXPECT_NE(room.Pieces(person).find("17@26"), std::string::npos) << person;
        EXPECT_NE(room.Pieces(person).find("44@44"), std::string::npos) << person;
    }
    EXPECT_EQ(room.Turn(), 0);
    const Value stored = room.RoomProperties();
    // Black's client wrote this board, and it is compared with what White's client makes of its
    // own model, so a difference between the two models shows up here as well.
    EXPECT_EQ(stored[Network::kCheckerDataProperty].get<std::string>(), room.On(kWhite, [&] {
        return Checkers::BoardSerializer::CheckersToJson(room.Model(kWhite)->CheckersMap());
    }));
}

TEST_P(CheckersOverTheRelay, ALateJoinerRebuildsTheRunningGameAndFollowsIt) {
    ThreeAtTheTable room(GetParam());
    room.StartGame(true);
    // White has a king; Black has lost five pieces and White two.
    room.Seed(MakeBoard({{62, 3, true},
                         {60, 60},
                         {58, 58},
                         {56, 56},
                         {55, 55},
                         {53, 53},
                         {51, 51},
                         {49, 49},
                         {46, 46},
                         {44, 44},
                         {1, 1},
                         {5, 5},
                         {7, 7},
                         {8, 8},
                         {10, 10},
                         {12, 12},
                         {17, 35}}),
              CheckerColor::White);
    // White's man captures Black's on 35 and the room stores the board.
    room.ClickPiece(kWhite, 44);
    // 44 jumps over 35 to 26: row 5, column 4 to row 3, column 2. No Black piece stands ahead of
    // 26 to be taken next, so the capture ends there and the turn passes to Black, as the
    // assertion below needs.
    room.ClickSquare(kWhite, 26);
    room.Step(12);
    ASSERT_EQ(room.Turn(), 1);

    room.Join(3);
    room.Step(CheckersRoomPeers::kDealFrames);
    const size_t lateIndex = room.people.size() - 1;
    ASSERT_NE(room.Model(lateIndex), nullptr);
    EXPECT_TRUE(room.Network(lateIndex)->IsInStep());
    EXPECT_EQ(room.Pieces(lateIndex), room.Pieces(kWhite));
    EXPECT_EQ(room.Model(lateIndex)->CurrentMoveColor(), CheckerColor::Black);
    BoardController* board = room.Board(lateIndex);
    // White was seeded with 10 of its 12 pieces and Black with 7 of 12, less the one just taken,
    // so 2 and 6 are off the board. The seeded losses were never played as captures; the counts
    // can only come from the pieces that are absent.
    EXPECT_EQ(board->PlaceholderCount(), 2u + 6u);
    EXPECT_EQ(board->CapturedWhiteCheckers().size(), 2u);
    EXPECT_EQ(board->CapturedBlackCheckers().size(), 6u);
    // The king flag has to survive the trip through the room: 62 was seeded as a king, 60 as a
    // man.
    EXPECT_TRUE(board->VisualOf(62)->SuperCheckerRenderer->Enabled());
    EXPECT_FALSE(board->VisualOf(60)->SuperCheckerRenderer->Enabled());

    room.ClickPiece(kBlack, 12);
    room.ClickSquare(kBlack, 21);
    room.Step(12);
    EXPECT_NE(room.Pieces(lateIndex).find("12@21"), std::string::npos);
    EXPECT_EQ(room.Pieces(lateIndex), room.Pieces(kWhite));
}

INSTANTIATE_TEST_SUITE_P(Latency, CheckersOverTheRelay, ::testing::Values(0, 4));

TEST(CheckersNetworkController, AContinuedCaptureStoresTheBoardTwiceAndPassesTheTurnOnce) {
    ThreeAtTheTable room;
    room.StartGame(true);
    // 44 takes the piece on 35 and lands on 26, from where the one on 19 can be taken with a
    // landing on 12. The piece on 5 next to 12 stands on the edge row with no square behind it, so
    // the chain ends after two jumps.
    room.Seed(MakeBoard({{44, 44}, {62, 62}, {1, 35}, {3, 19}, {5, 5}}), CheckerColor::White);
    room.ClickPiece(kWhite, 44);
    room.ClickSquare(kWhite, 26);
    room.Step(12);
    for (size_t person : kEveryone) {
        EXPECT_EQ(room.heard[person].boardWrites, 1) << person;
        // Between the jumps the board is stored but no turn is written, so the move still belongs
        // to White.
        EXPECT_TRUE(room.heard[person].turns.empty()) << person;
        EXPECT_EQ(room.Pieces(person), "3@19 5@5 44@26 62@62") << person;
    }
    // The capturing piece stays selected: the second jump takes a square click and no new piece
    // click.
    room.ClickSquare(kWhite, 12);
    room.Step(12);
    for (size_t person : kEveryone) {
        EXPECT_EQ(room.heard[person].boardWrites, 2) << person;
        EXPECT_FALSE(room.heard[person].turns.empty()) << person;
        EXPECT_EQ(room.Pieces(person), "5@5 44@12 62@62") << person;
    }
    EXPECT_EQ(room.Turn(), 1);
}

TEST(CheckersNetworkController, AManCrownedAfterTheStoreIsAKingForALateJoiner) {
    ThreeAtTheTable room;
    room.StartGame(true);
    room.Seed(MakeBoard({{40, 10}, {62, 62}, {5, 5}, {23, 23}}), CheckerColor::White);
    room.ClickPiece(kWhite, 40);
    // From 10 on row 1 to 1 on row 0, the far row for White, where the man becomes a king. That is
    // the "k" in "40@1k".
    room.ClickSquare(kWhite, 1);
    room.Step(CheckersRoomPeers::kDealFrames);
    EXPECT_EQ(room.Pieces(kWhite), "5@5 23@23 40@1k 62@62");
    // The stored board was written before the crown came; a newcomer still sees a king.
    room.Join(3);
    room.Step(CheckersRoomPeers::kDealFrames);
    EXPECT_EQ(room.Pieces(3), "5@5 23@23 40@1k 62@62");
}

TEST(CheckersNetworkController, TheWhiteSeatPlaysTheBotForEveryone) {
    ThreeAtTheTable room;
    room.StartGame(false);
    for (size_t person : kEveryone) {
        EXPECT_FALSE(room.Game(person)->IsMultiplayerGame) << person;
    }
    room.ClickPiece(kWhite, 42);
    room.ClickSquare(kWhite, 35);
    // These 144 frames have to cover both White's move and the bot's answer.
    room.Step(72 * 2);
    // The turn was 0 before White's move as well. It is the changed board, checked below, that
    // rules out a game in which nothing moved: White's move alone would have left 1 here.
    EXPECT_EQ(room.Turn(), 0) << "the bot has answered";
    for (size_t person : kEveryone) {
        EXPECT_EQ(room.Pieces(person), room.Pieces(kWhite)) << person;
        EXPECT_EQ(room.Game(person)->IsBotRunning(), false) << person;
    }
    EXPECT_NE(room.Pieces(kWhite), kStart);

    // The Black seat cannot concede a game against the bot, and sees no result.
    room.On(kBlack, [&] { room.Ui(kBlack)->OnConcedeSelect(); });
    EXPECT_EQ(room.Ui(kBlack)->currentUiPanel, CheckersUiPanel::None);
    room.On(kWhite, [&] { room.Ui(kWhite)->OnDecideConcede(true); });
    room.Step(6);
    EXPECT_EQ(room.Ui(kWhite)->WinLossHeaderText->GetText(), "You lose!");
    // The two people who do not play are treated differently in a bot game: the Black seat gets no
    // panel and no canvas, while the spectator gets the result panel with an empty header, as
    // neither winner nor loser.
    EXPECT_EQ(room.Ui(kBlack)->currentUiPanel, CheckersUiPanel::None);
    EXPECT_FALSE(room.Ui(kBlack)->UICanvas->Enabled());
    EXPECT_EQ(room.Ui(kSpectator)->currentUiPanel, CheckersUiPanel::WinLoss);
    EXPECT_EQ(room.Ui(kSpectator)->WinLossHeaderText->GetText(), "");
}

TEST(CheckersNetworkController, ConcessionsEndTheGameForEveryoneInBothDirections) {
    for (size_t conceder : {kWhite, kBlack}) {
        SCOPED_TRACE(conceder == kWhite ? "White concedes" : "Black concedes");
        // Each pass builds its own room, because a concession leaves GameEnd set in every model
        // and the other direction needs a running game.
        ThreeAtTheTable room;
        room.StartGame(true);
        const size_t winner = conceder == kWhite ? kBlack : kWhite;
        room.On(conceder, [&] { room.Ui(conceder)->OnConcedeSelect(); });
        EXPECT_EQ(room.Ui(conceder)->currentUiPanel, CheckersUiPanel::Concede);
        room.On(conceder, [&] { room.Ui(conceder)->OnDecideConcede(true); });
        room.Step(6);
        EXPECT_EQ(room.Ui(conceder)->WinLossHeaderText->GetText(), "You lose!");
        EXPECT_EQ(room.Ui(conceder)->WinLossDescriptorText->GetText(), "Now's the time to take revenge!");
        EXPECT_EQ(room.Ui(winner)->WinLossHeaderText->GetText(), "You win!");
        EXPECT_EQ(room.Ui(winner)->WinLossDescriptorText->GetText(), "Your opponent conceded!");
        for (size_t person : kEveryone) {
            EXPECT_TRUE(room.Model(person)->GameEnd) << person;
            EXPECT_EQ(room.Ui(person)->currentUiPanel, CheckersUiPanel::WinLoss) << person;
        }
    }
}

TEST(CheckersNetworkController, ExitLeavesNoGameNoBoardAndWhiteToMove) {
    ThreeAtTheTable room;
    room.StartGame(true);
    room.ClickPiece(kWhite, 42);
    room.ClickSquare(kWhite, 35);
    room.Step(12);
    // Without a stored board before the exit, finding the key gone afterwards would prove nothing.
    ASSERT_TRUE(room.RoomProperties().contains(Network::kSquaresDataProperty));
    room.On(kWhite, [&] {
        TesselThirdPartyExperienceController::HomeEnvironmentSceneName =
            platform::SceneManager::Current().ActiveScene().Name();
        room.Ui(kWhite)->ExitGame();
    });
    room.Step(6);
    const Value properties = room.RoomProperties();
    for (const char* key :
         {Network::kGameStateProperty, Network::kCheckerDataProperty, Network::kSquaresDataProperty}) {
        EXPECT_FALSE(properties.contains(key)) << key;
    }
    // The turn is reset, not removed like the three keys above. White's move had set it to 1, so
    // the 0 comes from the exit.
    EXPECT_EQ(properties[Network::kTurnProperty], 0);
}

// The cases run one after another at the same table, so each must leave board, selection and game
// as it found them. A case needs its log line as well as the unchanged state: the line shows that
// the input arrived and was turned down, not that it got lost on the way.
TEST(CheckersNetworkController, HostileInputChangesNothing) {
    ThreeAtTheTable room;
    room.StartGame(true);
    const std::string before = room.Pieces(kWhite);
    const struct {
        const char* name;
        std::function<void(ThreeAtTheTable&)> send;
        const char* logged;
    } cases[] = {
        {"Black clicks for White",
         [](ThreeAtTheTable& r) {
             // The arguments are the piece or square and then the colour, so 42, 0 is piece 42 for
             // White. Giving the colour by hand lets Black's client claim one that its seat does
             // not have.
             r.SendCall(kBlack, Network::kClickCheckerCall, 42, 0);
             r.SendCall(kBlack, Network::kClickSquareCall, 35, 0);
         },
         "it is for White but the sender's seat plays Black"},
        {"the spectator clicks for White",
         [](ThreeAtTheTable& r) {
             r.SendCall(kSpectator, Network::kClickCheckerCall, 42, 0);
             r.SendCall(kSpectator, Network::kClickSquareCall, 35, 0);
         },
         "it is for White but the sender's seat plays Inactive"},
        {"a click for no side",
         [](ThreeAtTheTable& r) { r.SendCall(kWhite, Network::kClickCheckerCall, 42, 5); },
         "it is for colour 5"},
        {"White concedes for Black", [](ThreeAtTheTable& r) { r.SendCall(kWhite, Network::kConcedeCall, 1); },
         "the sender does not sit on the Black seat"},
        {"the spectator concedes for White",
         [](ThreeAtTheTable& r) { r.SendCall(kSpectator, Network::kConcedeCall, 0); },
         "the sender does not sit on the White seat"},
        {"the turn is 7",
         [](ThreeAtTheTable& r) {
             // The room's turn is now wrong while the board still has White to move. Black's click
             // must be judged by the board and stay without effect.
             r.SetRoomProperties(kSpectator, {{Network::kTurnProperty, 7}});
             r.ClickPiece(kBlack, 17);
         },
         "[Checkers] The room's \"Checkers_turn\" is 7 but the board has White to move"},
        {"the turn is text",
         [](ThreeAtTheTable& r) {
             r.SetRoomProperties(kSpectator, {{Network::kTurnProperty, "x"}});
             r.ClickPiece(kBlack, 17);
         },
         "[Checkers] The room's \"Checkers_turn\" is \"x\" but the board has White to move"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        platform::testing::LogCapture log;
        each.send(room);
        room.Step(6);
        bool found = false;
        for (const std::string& line : log.Texts()) {
            found |= line.find(each.logged) != std::string::npos;
        }
        EXPECT_TRUE(found) << each.logged;
        for (size_t person : kEveryone) {
            EXPECT_EQ(room.Pieces(person), before) << person;
            // An accepted piece click would leave targets here although no piece has moved, which
            // the comparison of Pieces cannot show.
            EXPECT_TRUE(room.Model(person)->SelectedTargets().empty()) << person;
            EXPECT_FALSE(room.Model(person)->GameEnd) << person;
            EXPECT_EQ(room.Ui(person)->currentUiPanel, CheckersUiPanel::None) << person;
        }
        // A case may have overwritten the turn; White's value is put back so that the next one
        // begins with room and board in agreement.
        room.SetRoomProperties(kWhite, {{Network::kTurnProperty, 0}});
    }
}

TEST(CheckersNetworkController, ALateJoinerRefusingTheStoredBoardStaysSilentUntilANewGame) {
    auto sixtyThreeSquares = [] {
        auto board = MakeBoard({{40, 40}, {1, 1}});
        // Square 63 is row 7, column 7, a light square with no piece on it, so the count is the
        // one thing wrong with this board.
        board.squares.Erase(63);
        return board;
    };
    // 41 is row 5, column 1, an even sum and therefore a light square; the other piece stands on a
    // dark one.
    auto pieceOnALightSquare = [] { return MakeBoard({{40, 41}, {1, 1}}); };
    const struct {
        const char* name;
        Checkers::testing::Board board;
        const char* logged;
    } cases[] = {
        {"63 squares", sixtyThreeSquares(), "the board has 63 squares, not 64"},
        {"a piece on a light square", pieceOnALightSquare(), "piece 40 stands on the light square 41"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ThreeAtTheTable room;
        room.StartGame(true);
        // Only the two board keys are written, not the game state. The seated clients keep their
        // own boards, so they still show kStart further down, and the newcomer is the one who has
        // to rebuild from this data.
        room.SetRoomProperties(
            kSpectator,
            {{Network::kSquaresDataProperty, Checkers::BoardSerializer::SquaresToJson(each.board.squares)},
             {Network::kCheckerDataProperty,
              Checkers::BoardSerializer::CheckersToJson(each.board.checkers)}});
        room.Step(6);
        // Kept for the comparison below: a client that is out of step must leave the properties
        // exactly like this.
        const Value stored = room.RoomProperties();

        // Capturing starts before the join, so that it includes the refusal logged while the
        // newcomer sets up its table.
        platform::testing::LogCapture log;
        room.Join(3);
        room.Step(CheckersRoomPeers::kDealFrames);
        EXPECT_TRUE(log.ContainsPrefix("[Checkers] Refused the stored board")) << each.logged;
        bool found = false;
        for (const std::string& line : log.Texts()) {
            found |= line.find(each.logged) != std::string::npos;
        }
        EXPECT_TRUE(found) << each.logged;
        EXPECT_FALSE(room.Network(3)->IsInStep());
        // Having refused the stored board, the newcomer shows a freshly dealt one of its own.
        EXPECT_EQ(room.Pieces(3), kStart);

        // Seated on the White seat's side of the room's turn, it still sends nothing and stores nothing.
        testing::TableRoomPeers::Sit(*room.people[3], 0);
        room.On(3,
                [&] { room.Network(3)->SetupWithNewLocation(Position::UserPosition::ThirdPartyTable, 0); });
        // Earlier lines are dropped so that the one looked for below must come from the clicks
        // that follow.
        log.Clear();
        room.ClickPiece(3, 42);
        room.ClickSquare(3, 35);
        room.Step(12);
        EXPECT_TRUE(log.ContainsPrefix("[Checkers] Not sending NetworkedClickChecker"));
        EXPECT_EQ(room.RoomProperties(), stored);
        for (size_t person : kEveryone) {
            EXPECT_EQ(room.Pieces(person), kStart) << person;
        }

        // A new game brings it back in step.
        room.On(kWhite, [&] { room.Ui(kWhite)->StartNewGame(true); });
        room.Step(CheckersRoomPeers::kDealFrames);
        // The new game is dealt on every client, so the newcomer no longer depends on the board it
        // refused.
        EXPECT_TRUE(room.Network(3)->IsInStep());
    }
}

TEST(CheckersNetworkController, MultiplayerChoiceWaitsForASecondUser) {
    CheckersRoomPeers room;
    room.Join(0);
    room.CreateTable();
    auto* initializer = room.On(0, [&] { return room.Network(0)->GetComponent<Checkers::Initializer>(); });
    platform::ui::Button* button = initializer->multiplayerButton.Get();
    platform::Entity* prompt = initializer->multiplayerPrompt.Get();
    // Alone in the room, the user gets the prompt and a button that cannot be pressed.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(prompt->ActiveSelf());
    room.Join(1);
    room.Step(6);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FALSE(prompt->ActiveSelf());
    room.On(1, [&] { room.Relay(1).LeaveRoom(); });
    room.Step(6);
    // A second user is needed to unlock the choice, not to keep it: the button stays usable after
    // that user has left.
    EXPECT_TRUE(button->IsInteractable());
}

TEST(CheckersNetworkController, SeatsGiveColoursAndLeavingTheTableKeepsThem) {
    CheckersRoomPeers room;
    room.Join(-1);
    room.CreateTable();
    using Position::UserPosition;
    // The rows build on each other, each starting from the colour the one before left. The index
    // counts as a table seat only with ThirdPartyTable: Family with index 2 keeps White, while
    // ThirdPartyTable with index 3 gives Inactive.
    const struct {
        UserPosition position;
        int32_t seat;
        UserColor color;
    } steps[] = {
        {UserPosition::Family, 0, UserColor::Inactive},  // never sat at the table
        {UserPosition::ThirdPartyTable, 0, UserColor::White},
        {UserPosition::Family, 2, UserColor::White},
        {UserPosition::ThirdPartyTable, 1, UserColor::Black},
        {UserPosition::ThirdPartyTable, 3, UserColor::Inactive},
    };
    for (const auto& step : steps) {
        room.Go(*room.people[0], step.position, step.seat);
        room.On(0, [&] { room.Network(0)->SetupWithNewLocation(step.position, step.seat); });
        EXPECT_EQ(room.Game(0)->CurrentUserColor, step.color)
            << platform::EnumName(step.position).value_or("?") << " " << step.seat;
    }
}

TEST(CheckersNetworkController, ASeatBelongsToItsHolderOnEveryDevice) {
    ThreeAtTheTable room(2);
    room.StartGame(true);
    using Position::UserPosition;
    // The holders list gives a player number for each seat from 0 to 3, with -1 for a free one.
    // Players are numbered from 1 in the order they joined, so {1, 2, 3, -1} is White, Black and
    // the spectator on seat 2.
    auto expectAgreement = [&](const std::vector<int>& holders, const std::string& pieces) {
        for (size_t person = 0; person < room.people.size(); ++person) {
            // A client that has left the room is no longer part of the agreement and is passed
            // over.
            if (!room.Relay(person).InRoom()) {
                continue;
            }
            EXPECT_EQ(room.SeatHolders(person), holders) << person;
            EXPECT_EQ(room.Pieces(person), pieces) << person;
            EXPECT_FALSE(room.Model(person)->GameEnd) << person;
        }
    };
    const std::vector<int> seated = {1, 2, 3, -1};
    expectAgreement(seated, kStart);

    // The spectator's app sits on White's seat: it only watches from there, on its own device too,
    // and its clicks and concession for White count nowhere.
    platform::testing::LogCapture log;
    room.Sit(*room.people[kSpectator], 0);
    room.Step(6);
    EXPECT_TRUE(log.Contains("[Table] Seat 0 is held by player 1; player 3 only watches from it"));
    EXPECT_EQ(room.Game(kSpectator)->CurrentUserColor, UserColor::Inactive);
    room.SendCall(kSpectator, Network::kClickCheckerCall, 42, 0);
    room.SendCall(kSpectator, Network::kClickSquareCall, 35, 0);
    room.SendCall(kSpectator, Network::kConcedeCall, 0);
    room.Step(12);
    // By moving, the spectator gave up seat 2 without gaining seat 0, so seats 2 and 3 are both
    // free now.
    expectAgreement({1, 2, -1, -1}, kStart);

    // White walks to the family wall and keeps the seat: the spectator still only watches, and
    // White's own move counts.
    room.Go(*room.people[kWhite], UserPosition::Family, 1);
    room.Step(6);
    room.SendCall(kSpectator, Network::kClickCheckerCall, 42, 0);
    room.SendCall(kSpectator, Network::kClickSquareCall, 35, 0);
    room.Step(12);
    expectAgreement({1, 2, -1, -1}, kStart);
    room.ClickPiece(kWhite, 42);
    room.ClickSquare(kWhite, 35);
    room.Step(12);
    // This position must last through the seat changes that follow until Black moves, so a change
    // of holder that disturbed a board would show up in expectAgreement.
    const std::string afterWhite = room.Pieces(kWhite);
    EXPECT_NE(afterWhite.find("42@35"), std::string::npos);
    expectAgreement({1, 2, -1, -1}, afterWhite);

    // Black and a newcomer claim the free seat 3 in one frame: the claim the service took first wins
    // everywhere, and Black's seat 1 is free until someone takes it.
    platform::Device& late = room.Join(-1);
    (void)late;
    const size_t newcomer = room.people.size() - 1;
    room.Step(CheckersRoomPeers::kDealFrames);
    // The newcomer is player 4 and claims first. Black's claim loses, but Black has already left
    // seat 1, hence {1, -1, -1, 4} below: seats 1 and 2 are free and seat 3 is the newcomer's.
    room.Sit(*room.people[newcomer], 3);
    room.Sit(*room.people[kBlack], 3);
    room.Step(12);
    expectAgreement({1, -1, -1, 4}, afterWhite);
    EXPECT_EQ(room.Game(kBlack)->CurrentUserColor, UserColor::Inactive);
    room.Sit(*room.people[kBlack], 1);
    room.Step(12);
    expectAgreement({1, 2, -1, 4}, afterWhite);
    EXPECT_EQ(room.Game(kBlack)->CurrentUserColor, UserColor::Black);

    // White leaves the room: the seat passes to the spectator, who still sits on it, for everyone.
    room.On(kWhite, [&] { room.Relay(kWhite).LeaveRoom(); });
    room.Step(12);
    expectAgreement({3, 2, -1, 4}, afterWhite);
    EXPECT_EQ(room.Game(kSpectator)->CurrentUserColor, UserColor::White);
    // It has been Black's turn since White went from 42 to 35, and Black holds seat 1 again, so
    // this move counts although the White seat has changed hands in between.
    room.ClickPiece(kBlack, 21);
    room.ClickSquare(kBlack, 28);
    room.Step(12);
    const std::string afterBlack = room.Pieces(kBlack);
    EXPECT_NE(afterBlack.find("21@28"), std::string::npos);
    expectAgreement({3, 2, -1, 4}, afterBlack);

    // A late joiner works the same holders out from the room.
    room.Join(2);
    room.Step(CheckersRoomPeers::kDealFrames);
    // Player 1's number is not given out again after it left: the late joiner is player 5, on seat
    // 2.
    expectAgreement({3, 2, 5, 4}, afterBlack);
}

TEST(CheckersNetworkController, AWriteOfTheTurnCannotStallTheGame) {
    // The first value is a proper colour that contradicts the board, the other three are no colour
    // at all. Each gets a room of its own, and the outcome must be the same.
    for (const Value& written : {Value(1), Value(std::nan("")), Value(nullptr), Value("x")}) {
        SCOPED_TRACE(platform::json::Dump(written));
        ThreeAtTheTable room;
        room.StartGame(true);
        platform::testing::LogCapture log;
        room.SetRoomProperties(kSpectator, {{Network::kTurnProperty, written}});
        room.Step(6);
        const auto lines = log.Texts();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("but the board has White to move") != std::string::npos;
        }));
        EXPECT_EQ(room.RoomProperties()[Network::kTurnProperty], 0)
            << "the master wrote the board's side back";

        // Black's early click is refused; White's move plays everywhere and passes the turn.
        room.ClickPiece(kBlack, 17);
        room.ClickSquare(kBlack, 26);
        room.Step(6);
        room.ClickPiece(kWhite, 42);
        room.ClickSquare(kWhite, 35);
        room.Step(12);
        for (size_t person : kEveryone) {
            EXPECT_NE(room.Pieces(person).find("42@35"), std::string::npos) << person;
            // Black's early click must not have been kept and played once the turn passed to
            // Black.
            EXPECT_NE(room.Pieces(person).find("17@17"), std::string::npos) << person;
            EXPECT_EQ(room.Model(person)->CurrentMoveColor(), CheckerColor::Black) << person;
        }
        EXPECT_EQ(room.Turn(), 1);

        // A late joiner starts with the board's side.
        room.Join(3);
        room.Step(CheckersRoomPeers::kDealFrames);
        const size_t late = room.people.size() - 1;
        EXPECT_EQ(room.Model(late)->CurrentMoveColor(), CheckerColor::Black);
        EXPECT_EQ(room.Pieces(late), room.Pieces(kWhite));
    }
}

// The White seat's start panel, whenever the seat is taken: before or after the table starts, not on
// the other seats, not while a game runs; walking away hides the canvas until the user is back.
TEST(CheckersNetworkController, TheWhiteSeatOfATableWithoutAGameGetsTheStartPanel) {
    // The shared start panel cases run with this game's panel type, spectator seat and game state
    // key. The lambda at the end tells them whether person 1 plays no colour.
    testing::CheckStartPanelCases<CheckersRoomPeers, CheckersUiPanel>(
        testing::StartPanelCases<CheckersUiPanel>(false, CheckersRoomPeers::kSpectatorSeat),
        Network::kGameStateProperty, Network::kTwoPlayerGameState,
        [](CheckersRoomPeers& room) { return room.Game(1)->CurrentUserColor == UserColor::Inactive; });
}

// The friend joins with -1 and so holds no seat. Its client must follow the bot's move made by the
// White seat's client without working out one of its own, or two bots would move on the same
// board.
TEST(CheckersNetworkController, AFriendWhoNeverSitsMakesNoBotMoveInABotGame) {
    CheckersRoomPeers room;
    room.Join(0);
    room.Join(-1);
    room.CreateTable();
    room.On(0, [&] { room.Ui(0)->StartNewGame(false); });
    room.Step(CheckersRoomPeers::kDealFrames);
    room.ClickPiece(0, 42);
    room.ClickSquare(0, 35);
    bool friendsBotRan = false;
    // Looked at after each frame, because a bot run that began and ended within these 144 frames
    // would be missed by a single check at the end.
    for (int frame = 0; frame < 72 * 2; ++frame) {
        room.Step(1);
        friendsBotRan = friendsBotRan || room.Game(1)->IsBotRunning();
    }
    EXPECT_FALSE(friendsBotRan);
    EXPECT_EQ(room.Game(1)->CurrentUserColor, UserColor::Inactive);
    // Two moves lead to this 0: White's sets the turn to 1 and the bot's sets it back. The last
    // check, that the board is no longer kStart, rules out a game in which nobody moved.
    EXPECT_EQ(room.RoomProperties()[Network::kTurnProperty], 0) << "the White seat's bot has answered";
    EXPECT_EQ(room.Pieces(1), room.Pieces(0));
    EXPECT_NE(room.Pieces(0), kStart);
}

}  // namespace
}  // namespace tessel
