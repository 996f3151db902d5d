#include "games/checkers/Core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/testing/CheckersTable.h"
#include "games/testing/CheckersTranscript.h"

namespace Checkers {
namespace {

using testing::At;
using testing::Board;
using testing::CheckersTable;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::MakeBoard;
using ::testing::UnorderedElementsAre;

TEST(CoreStart, PiecesAreNumberedByTheirStartSquaresAndWhiteMovesFirst) {
    CheckersTable table;
    table.Start();
    std::vector<int32_t> black, white;
    for (const auto& [id, checker] : table.core().CheckersMap()) {
        EXPECT_EQ(checker->Square->Id, id);
        EXPECT_EQ(checker->Square->Color, SquareColor::Black);
        (checker->Color == CheckerColor::Black ? black : white).push_back(id);
    }
    EXPECT_THAT(black, ElementsAre(1, 3, 5, 7, 8, 10, 12, 14, 17, 19, 21, 23));
    EXPECT_THAT(white, ElementsAre(62, 60, 58, 56, 55, 53, 51, 49, 46, 44, 42, 40));
    EXPECT_EQ(table.core().SquaresMap().size(), 64u);
    EXPECT_EQ(table.core().CurrentMoveColor(), CheckerColor::White);
    EXPECT_THAT(table.view.events, ElementsAre("prepared 64 24"));
}

TEST(CoreSelection, OnlyTheSideToMoveSelectsAndAWrongPieceShakes) {
    CheckersTable table;
    table.Start();
    // The White player's click on a Black piece: refused with a shake.
    table.Click(17, UserColor::White);
    EXPECT_THAT(table.view.shaken, ElementsAre(17));
    EXPECT_EQ(table.core().SelectedChecker(), nullptr);
    // The Black player's clicks are not applied during White's turn.
    table.Click(17, UserColor::Black);
    EXPECT_THAT(table.view.shaken, ElementsAre(17));
    EXPECT_EQ(table.core().SelectedChecker(), nullptr);

    table.Click(42, UserColor::White);
    EXPECT_THAT(table.TargetIds(), ElementsAre(At(1, 4), At(3, 4)));
    EXPECT_THAT(table.view.marked, UnorderedElementsAre(At(1, 4), At(3, 4)));
    EXPECT_EQ(table.view.highlight[42], 1.0f);
    ASSERT_EQ(table.audio.Played().size(), 1u);
    EXPECT_EQ(table.audio.Played()[0].clip, "Click");
    EXPECT_EQ(table.audio.Played()[0].position, table.view.CheckerWorldPosition(42));
}

TEST(CoreSelection, HighlightAndClickSoundOnlyOnTheClientOfThatPlayer) {
    CheckersTable table(UserColor::Black);
    table.Start();
    table.Click(42, UserColor::White);
    EXPECT_THAT(table.TargetIds(), ElementsAre(At(1, 4), At(3, 4)));
    EXPECT_THAT(table.view.marked, UnorderedElementsAre(At(1, 4), At(3, 4)));
    EXPECT_TRUE(table.view.highlight.empty());
    EXPECT_TRUE(table.audio.Played().empty());
}

TEST(CoreSelection, AManStepsOnlyForwardAndCannotCaptureBackward) {
    CheckersTable table;
    // White man on (3, 4) with a Black man behind it on (2, 5) and the square beyond free.
    table.Start(MakeBoard({{44, At(3, 4)}, {1, At(2, 5)}}));
    table.Click(44, UserColor::White);
    EXPECT_THAT(table.TargetIds(), ElementsAre(At(2, 3), At(4, 3)));
}

TEST(CoreSelection, AKingStepsAllWaysAndCapturesBackward) {
    CheckersTable table;
    table.Start(MakeBoard({{44, At(3, 4), true}, {1, At(0, 1)}}));
    table.Click(44, UserColor::White);
    EXPECT_THAT(table.TargetIds(), ElementsAre(At(2, 3), At(4, 3), At(2, 5), At(4, 5)));

    // Black men ahead (4, 3) and behind (2, 5): both captures are offered, the forward landing twice.
    CheckersTable captures;
    captures.Start(MakeBoard({{44, At(3, 4), true}, {1, At(2, 5)}, {3, At(4, 3)}}));
    captures.Click(44, UserColor::White);
    EXPECT_THAT(captures.TargetIds(), ElementsAre(At(5, 2), At(5, 2), At(1, 6)));
    captures.MoveTo(At(1, 6), UserColor::White);
    EXPECT_EQ(captures.SquareOf(44), At(1, 6));
    EXPECT_EQ(captures.core().GetChecker(1), nullptr);
}

TEST(CoreSelection, CaptureIsCompulsory) {
    // White man 44 can capture Black 1 on (2, 3); White man 62 could only step.
    struct Case {
        UserColor client;
        bool promptShown;
    };
    for (const Case& c :
         {Case{UserColor::White, true}, Case{UserColor::Black, false}, Case{UserColor::Inactive, false}}) {
        SCOPED_TRACE(static_cast<int>(c.client));
        CheckersTable table(c.client, true);
        table.Start(MakeBoard({{44, At(3, 4)}, {62, At(6, 7)}, {1, At(2, 3)}, {3, At(7, 0)}}));
        table.Click(62, UserColor::White);
        EXPECT_THAT(table.view.shaken, ElementsAre(62));
        EXPECT_EQ(table.core().SelectedChecker(), nullptr);
        EXPECT_EQ(table.ui.prompts.size(), c.promptShown ? 1u : 0u);

        table.Click(44, UserColor::White);
        EXPECT_THAT(table.TargetIds(), ElementsAre(At(1, 2)));
        table.MoveTo(At(4, 3), UserColor::White);  // a plain step is not a target
        EXPECT_EQ(table.SquareOf(44), At(3, 4));
        table.MoveTo(At(1, 2), UserColor::White);
        EXPECT_EQ(table.SquareOf(44), At(1, 2));
        EXPECT_EQ(table.core().CurrentMoveColor(), CheckerColor::Black);
    }
}

// White man A (53) can capture twice: over (4, 5) to (3, 4), then over (2, 3) to (1, 2). White man B (39)
// can capture over (6, 3) as well.
Board ContinuedCaptureBoard() {
    return MakeBoard(
        {{53, At(5, 6)}, {62, At(7, 4)}, {1, At(4, 5)}, {3, At(2, 3)}, {5, At(6, 3)}, {7, At(0, 1)}});
}

TEST(CoreContinuedCapture, GoesOnWithTheSamePieceAndRefusesAnother) {
    CheckersTable table;
    table.Start(ContinuedCaptureBoard());
    table.Play(53, At(3, 4), UserColor::White);
    EXPECT_EQ(table.core().GetChecker(1), nullptr);
    EXPECT_TRUE(table.core().IsContinuingCapture());
    EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::White);
    EXPECT_EQ(table.core().SelectedChecker()->Id, 53);
    EXPECT_THAT(table.TargetIds(), ElementsAre(At(1, 2)));
    EXPECT_THAT(table.view.marked, ElementsAre(At(1, 2)));

    // Another piece that could capture is refused, and the capturing piece stays selected.
    table.Click(62, UserColor::White);
    EXPECT_THAT(table.view.shaken, ElementsAre(62));
    EXPECT_EQ(table.core().SelectedChecker()->Id, 53);
    table.MoveTo(At(5, 2), UserColor::White);
    EXPECT_EQ(table.SquareOf(62), At(7, 4));
    EXPECT_NE(table.core().GetChecker(5), nullptr);

    table.MoveTo(At(1, 2), UserColor::White);
    EXPECT_EQ(table.core().GetChecker(3), nullptr);
    EXPECT_FALSE(table.core().IsContinuingCapture());
    EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::Black);
    EXPECT_EQ(table.core().CurrentMoveColor(), CheckerColor::Black);
    EXPECT_THAT(table.view.marked, IsEmpty());
    EXPECT_EQ(table.view.highlight[53], 0.0f);
    EXPECT_THAT(table.view.events, ElementsAre("prepared 64 6", "remove 1", "move 53 to 35 hop", "remove 3",
                                               "move 53 to 17 hop"));
}

TEST(CoreCrowning, AManCrownedByACaptureEndsTheTurn) {
    // White man 62 captures (4, 1) and lands on (3, 0); as a king it could capture (2, 1) at once.
    for (bool deferCrowns : {false, true}) {
        SCOPED_TRACE(deferCrowns);
        CheckersTable table;
        table.view.deferCrowns = deferCrowns;
        table.Start(MakeBoard({{62, At(5, 2)}, {12, At(4, 1)}, {10, At(2, 1)}, {1, At(0, 7)}}));
        table.Play(62, At(3, 0), UserColor::White);
        EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::Black);
        EXPECT_FALSE(table.core().IsContinuingCapture());
        EXPECT_NE(table.core().GetChecker(10), nullptr);
        if (deferCrowns) {
            EXPECT_FALSE(table.core().GetChecker(62)->IsSuperChecker);
            EXPECT_THAT(table.view.crowned, IsEmpty());
            table.view.FinishMoveAnimations();
        }
        EXPECT_TRUE(table.core().GetChecker(62)->IsSuperChecker);
        EXPECT_THAT(table.view.crowned, ElementsAre(62));
        EXPECT_EQ(table.audio.Played().back().clip, "SuperChecker");
        EXPECT_EQ(table.audio.Played().back().position, table.view.CheckerWorldPosition(62));
    }
}

TEST(CoreEnd, CapturingTheLastPieceEndsTheGameBeforeTheMoveIsShown) {
    CheckersTable table(UserColor::White, true);
    table.Start(MakeBoard({{44, At(3, 4)}, {1, At(2, 3)}}));
    table.Play(44, At(1, 2), UserColor::White);
    ASSERT_EQ(table.ui.results.size(), 1u);
    EXPECT_TRUE(table.ui.results[0].whiteWin);
    EXPECT_EQ(table.ui.results[0].type, 1);
    EXPECT_TRUE(table.core().GameEnd);
    // The result came after the capture and before the capturing move reached the view.
    EXPECT_THAT(std::vector<std::string>(table.view.events.begin(),
                                         table.view.events.begin() + table.ui.eventsBeforeResult),
                ElementsAre("prepared 64 2", "remove 1"));
    EXPECT_EQ(table.SquareOf(44), At(1, 2));
}

// Black men on row 0 and White men on rows 1 and 2 that block each other completely once White's man on
// (6, 3) has stepped to (7, 2).
Board BothSidesBlockedAfterWhitesStep() {
    return MakeBoard({{1, At(1, 0)},
                      {3, At(3, 0)},
                      {5, At(5, 0)},
                      {7, At(7, 0)},
                      {62, At(0, 1)},
                      {60, At(2, 1)},
                      {58, At(4, 1)},
                      {56, At(6, 1)},
                      {55, At(1, 2)},
                      {53, At(3, 2)},
                      {51, At(5, 2)},
                      {49, At(6, 3)}});
}

TEST(CoreEnd, TheSideToMoveIsJudgedAfterTheTurnPasses) {
    struct Case {
        const char* name;
        Board board;
        int32_t mover;
        int32_t target;
        bool ends;
        bool whiteWin;
    };
    std::vector<Case> cases;
    // Black's man on (0, 5) cannot step, but it can capture: the game goes on.
    cases.push_back({"blocked side with a capture",
                     MakeBoard({{1, At(0, 5)}, {49, At(1, 6)}, {55, At(7, 6)}}), 55, At(6, 5), false, false});
    // The landing square is taken as well: Black has no move at all and loses.
    cases.push_back({"blocked side without a move",
                     MakeBoard({{1, At(0, 5)}, {49, At(1, 6)}, {58, At(2, 7)}, {55, At(7, 6)}}), 55, At(6, 5),
                     true, true});
    // Both sides blocked: the side to move (Black) loses.
    cases.push_back({"both sides blocked", BothSidesBlockedAfterWhitesStep(), 49, At(7, 2), true, true});
    // White, the mover, can no longer step but Black can: the game goes on.
    cases.push_back(
        {"mover blocked", MakeBoard({{62, At(1, 2)}, {1, At(1, 0)}}), 62, At(0, 1), false, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckersTable table;
        table.Start(c.board);
        table.Play(c.mover, c.target, UserColor::White);
        EXPECT_EQ(table.SquareOf(c.mover), c.target);
        EXPECT_EQ(table.core().GameEnd, c.ends);
        if (c.ends) {
            ASSERT_EQ(table.ui.results.size(), 1u);
            EXPECT_EQ(table.ui.results[0].whiteWin, c.whiteWin);
            EXPECT_EQ(table.ui.results[0].type, 0);
            // The bot of the White seat never acts on a finished game.
            EXPECT_FALSE(table.controller.IsBotRunning());
            table.RunFor(5.0);
            EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::Black);
        } else {
            EXPECT_THAT(table.ui.results, IsEmpty());
        }
    }
}

TEST(CoreEnd, NoSelectionOrMoveAfterTheGameEnded) {
    CheckersTable table(UserColor::White, true);
    table.Start();
    table.Click(42, UserColor::White);
    ASSERT_FALSE(table.TargetIds().empty());
    // A concession ends the game while the piece is selected.
    table.ui.GameEnd(false, 2);
    table.MoveTo(At(1, 4), UserColor::White);
    EXPECT_EQ(table.SquareOf(42), 42);
    EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::White);
    table.Click(44, UserColor::White);
    EXPECT_EQ(table.core().SelectedChecker()->Id, 42);
    EXPECT_THAT(table.view.shaken, IsEmpty());
}

TEST(CoreGeometry, PositionsAndHelpers) {
    Position a(3, 4), b(5, 1);
    EXPECT_EQ(a + b, Position(8, 5));
    EXPECT_EQ(a - b, Position(-2, 3));
    EXPECT_EQ(2 * a, Position(6, 8));
    EXPECT_EQ(Position(-3, 5) / 2, Position(-1, 2));  // truncates toward zero
    EXPECT_EQ(Position(-3, 2).Abs(), Position(3, 2));

    CheckersTable table;
    table.Start();
    Core& core = table.core();
    auto from = core.GetSquare(At(2, 5));
    EXPECT_EQ(core.HasIntermediateSquare(*from, *core.GetSquare(At(3, 4))), nullptr);
    EXPECT_EQ(core.HasIntermediateSquare(*from, *core.GetSquare(At(4, 3)))->Id, At(3, 4));
    EXPECT_EQ(core.GetSecondNextSquare(*from, *core.GetSquare(At(1, 4)))->Id, At(0, 3));
    EXPECT_EQ(core.GetSecondNextSquare(*core.GetSquare(At(1, 4)), *core.GetSquare(At(0, 3))), nullptr);
    EXPECT_EQ(core.GetSquare(64), nullptr);
    EXPECT_EQ(core.GetSquare(-1), nullptr);
}

// ---- Whole games, call by call: the model's calls to the view, the UI and the relay stay exactly as
// they were recorded (digests of each game's transcript).

namespace transcript {

using Checkers::testing::TranscriptTable;

// A White player that clicks its own pieces and their targets, with now and then a click on any piece
// or any square, against the bot or against a Black player who does the same.
void PlayRandomGame(TranscriptTable& table, uint32_t seed, bool againstBot) {
    uint32_t state = seed * 2654435761u + 1;
    auto next = [&state](size_t count) {
        state = state * 1664525u + 1013904223u;
        return static_cast<size_t>((state >> 8) % count);
    };
    table.controller.SetRandomSeed(seed);
    table.controller.StartGame();
    for (int click = 0; click < 600 && !table.core().GameEnd; ++click) {
        Core& core = table.core();
        const CheckerColor side = core.CurrentMoveColor();
        if (againstBot && side == CheckerColor::Black) {
            table.RunFor(1.01);
            continue;
        }
        const UserColor user = side == CheckerColor::White ? UserColor::White : UserColor::Black;
        std::vector<int32_t> own, all;
        for (const auto& [id, checker] : core.CheckersMap()) {
            all.push_back(id);
            if (checker->Color == side) {
                own.push_back(id);
            }
        }
        const size_t roll = next(10);
        if (roll == 0) {
            table.loggingRelay.ClickChecker(all[next(all.size())], user);
        } else if (roll == 1) {
            table.loggingRelay.ClickSquare(static_cast<int32_t>(next(64)), user);
        } else if (roll == 2 && !core.SelectedTargets().empty()) {
            const auto& targets = core.SelectedTargets();
            table.loggingRelay.ClickSquare(targets[next(targets.size())]->Id, user);
        } else {
            table.loggingRelay.ClickChecker(own[next(own.size())], user);
            const auto& targets = table.core().SelectedTargets();
            if (!targets.empty()) {
                table.loggingRelay.ClickSquare(targets[next(targets.size())]->Id, user);
            }
        }
    }
    for (const auto& sound : table.audio.Played()) {
        table.log.Add("sound " + sound.clip + " " + std::to_string(sound.position.x));
    }
}

struct Recorded {
    uint64_t digest;
    size_t lines;
};

}  // namespace transcript

TEST(CoreTranscript, RandomGamesMakeTheRecordedCalls) {
    const std::vector<transcript::Recorded> recorded = {
        {0xd68b0699e90007f0ull, 1990}, {0xfcf1ca9aed926c70ull, 2047}, {0xd6cc25dafb946eb5ull, 957},
        {0xa19897f4e781cf0full, 1432}, {0x346d07b31bdcf813ull, 1699}, {0x3ebe63cc7cfdfb99ull, 1720},
        {0x58b53996f265b41full, 1558}, {0x91158dab2c5bcb41ull, 725},  {0x1e22022c5b8d434dull, 1363},
        {0xfdcf949fbb6eac05ull, 1799}, {0xe9ccfba0ef04671bull, 769},  {0x839e9d4e734443ddull, 792},
        {0xf263cdf5c47b92eaull, 1554}, {0xbecfa3b907812f91ull, 954},  {0x949ed48aba657cf2ull, 1707},
    };
    for (uint32_t game = 0; game < recorded.size(); ++game) {
        SCOPED_TRACE(game);
        const UserColor client = game % 4 == 3 ? UserColor::Black : UserColor::White;
        const bool againstBot = game % 3 != 2 && client == UserColor::White;
        transcript::TranscriptTable table(client, !againstBot);
        transcript::PlayRandomGame(table, game, againstBot);
        EXPECT_EQ(table.log.Digest(), recorded[game].digest);
        EXPECT_EQ(table.log.Lines().size(), recorded[game].lines);
    }
}

}  // namespace
}  // namespace Checkers
