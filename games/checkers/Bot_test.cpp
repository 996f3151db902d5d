/*
 * Checks the bot from outside, by advancing a test table's time and reading the turn and the
 * pieces' squares, and from inside, by feeding ChooseBotMove chosen numbers in place of random
 * ones. The timing tests look just before and just after a deadline. AllBotChoices lists the draws
 * for a fixed position, which pins their order. The last test plays whole games and judges the
 * moves by IsLegal, which works on a plain Grid copied from the Core and uses none of its move
 * code.
 */
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/testing/CheckersTable.h"

namespace Checkers {
namespace {

using testing::At;
using testing::Board;
using testing::CheckersTable;
using testing::MakeBoard;

// BotMove returns at once unless the client sits on White's seat, so on Black's seat and for a
// spectator (Inactive) the turn must stay Black.
TEST(Bot, PlaysBlackOnlyOnTheWhiteSeatsClientAfterItsMoveTime) {
    struct Case {
        UserColor client;
        bool plays;
    };
    for (const Case& c :
         {Case{UserColor::White, true}, Case{UserColor::Black, false}, Case{UserColor::Inactive, false}}) {
        SCOPED_TRACE(static_cast<int>(c.client));
        CheckersTable table(c.client);
        table.Start();
        table.Play(42, At(3, 4), UserColor::White);
        ASSERT_EQ(table.relay.GetTurnColor(), CheckerColor::Black);
        // 0.99 s is just short of the one-second wait, and 0.02 s more passes it.
        table.RunFor(0.99);
        EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::Black);
        table.RunFor(0.02);
        EXPECT_EQ(table.relay.GetTurnColor(), c.plays ? CheckerColor::White : CheckerColor::Black);
        table.RunFor(5.0);
        EXPECT_EQ(table.relay.GetTurnColor(), c.plays ? CheckerColor::White : CheckerColor::Black);
    }
}

// The White piece on (7, 6) takes no part in the captures. It keeps White on the board once 44 and
// 46 are gone, so the second capture does not end the game.
TEST(Bot, WaitsBeforeEachCaptureOfAContinuedCapture) {
    CheckersTable table;
    table.view.moveTime = 1.5f;
    // Black's only move: capture (2, 3) then (4, 5), both with man 1.
    table.Start(MakeBoard({{1, At(1, 2)}, {44, At(2, 3)}, {46, At(4, 5)}, {62, At(7, 6)}}),
                CheckerColor::Black);
    table.controller.MovesAction();
    // A moveTime of 1.5 s puts the captures at 1.5 s and 3.0 s. The checks fall at 1.49, 1.51,
    // 2.98 and 3.02 s, one on each side of both.
    table.RunFor(1.49);
    EXPECT_EQ(table.SquareOf(1), At(1, 2));
    table.RunFor(0.02);
    EXPECT_EQ(table.SquareOf(1), At(3, 4));
    EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::Black);
    // The next wait began when the first capture was made, 1.5 s in.
    table.RunFor(1.47);
    EXPECT_EQ(table.SquareOf(1), At(3, 4));
    table.RunFor(0.04);
    EXPECT_EQ(table.SquareOf(1), At(5, 6));
    EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::White);
    // Nothing is shaken or prompted while the bot probes its pieces.
    EXPECT_TRUE(table.view.shaken.empty());
    EXPECT_TRUE(table.ui.prompts.empty());
}

TEST(Bot, ANewGameStopsTheBotOfThePreviousOne) {
    CheckersTable table;
    table.Start();
    table.Play(42, At(3, 4), UserColor::White);
    ASSERT_TRUE(table.controller.IsBotRunning());
    // With the turn handed to White before the restart, no bot is due in the new game, so a Black
    // move in the next 3 s would come from the old routine.
    table.relay.SetTurnColor(CheckerColor::White);
    table.controller.Restart();
    table.RunFor(3.0);
    EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::White);
    EXPECT_FALSE(table.controller.IsBotRunning());
    EXPECT_EQ(table.core().CheckersMap().size(), 24u);
}

TEST(Bot, AConcessionDuringTheWaitStopsIt) {
    CheckersTable table;
    table.Start();
    table.Play(42, At(3, 4), UserColor::White);
    table.ui.GameEnd(true, 2);
    table.RunFor(2.0);
    EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::Black);
}

// Every draw the bot can make, in draw order: "piece>square" for each piece index and then each target
// index the random numbers may pick.
std::vector<std::string> AllBotChoices(Core& core) {
    std::vector<std::string> choices;
    size_t pieces = 0;
    // This run picks index 0 and records the count passed to the first draw, which is the number
    // of movable pieces. The test for zero keeps the second draw, over targets, from overwriting
    // it. With no movable piece the function is not called, so pieces stays 0 and the result is
    // empty.
    core.ChooseBotMove([&pieces](size_t count) {
        if (pieces == 0) {
            pieces = count;
        }
        return size_t{0};
    });
    for (size_t piece = 0; piece < pieces; ++piece) {
        size_t targets = 0;
        size_t call = 0;
        core.ChooseBotMove([&](size_t count) {
            // True on the second draw, whose count is the number of targets. In the return below,
            // call is already 1 on the first draw, which picks the piece, and 2 on the second,
            // which takes target 0.
            if (call++ == 1) {
                targets = count;
            }
            return call == 1 ? piece : size_t{0};
        });
        for (size_t target = 0; target < targets; ++target) {
            call = 0;
            auto choice = core.ChooseBotMove([&](size_t) { return call++ == 0 ? piece : target; });
            choices.push_back(std::to_string(choice->CheckerId) + ">" + std::to_string(choice->SquareId));
        }
    }
    return choices;
}

// Order and duplicates both matter in these lists, because the index drawn decides the move.
TEST(Bot, DrawsAmongThePiecesAndTargetsAsRecorded) {
    struct Case {
        const char* name;
        Board board;
        std::vector<std::string> choices;
    };
    std::vector<Case> cases;
    cases.push_back(
        {"opening development",
         MakeBoard({{1, 1},   {3, 3},   {5, 5},   {7, 7},   {8, 8},   {10, 10}, {12, 12}, {14, 14},
                    {17, 17}, {19, 19}, {21, 28}, {23, 23}, {62, 62}, {60, 60}, {58, 58}, {56, 56},
                    {55, 55}, {53, 53}, {51, 51}, {49, 49}, {46, 46}, {44, 44}, {42, 33}, {40, 40}}),
         {"12>21", "14>21", "17>24", "17>26", "19>26", "21>35", "21>37", "23>30"}});
    // Both captures land on 44, which is (4, 5): piece 19 goes from (2, 3) over (3, 4), and piece
    // 21 from (6, 3) over (5, 4). Other Black men have free steps, but these are not offered while
    // a capture exists.
    cases.push_back({"compulsory capture",
                     MakeBoard({{1, 1},
                                {3, 3},
                                {8, 10},
                                {12, 12},
                                {17, 19},
                                {19, 26},
                                {21, 30},
                                {62, 62},
                                {60, 60},
                                {53, 37},
                                {51, 51},
                                {44, 35},
                                {42, 42},
                                {40, 40}}),
                     {"19>44", "21>44"}});
    // Kings 1 and 3 both stand next to the White king on 28, but each blocks the other's landing.
    // King 3 can still go from (5, 4) over (6, 5) to (7, 6), which is square 55, and this forward
    // landing is listed twice.
    cases.push_back({"kings in the end game",
                     MakeBoard({{1, 19, true}, {3, 37, true}, {5, 12}, {62, 28, true}, {60, 46}, {58, 53}}),
                     {"3>55", "3>55"}});
    // A Black king with White men ahead and behind: its forward landing is listed twice.
    cases.push_back({"king captures both ways",
                     MakeBoard({{1, At(3, 4), true}, {62, At(4, 5)}, {60, At(2, 3)}, {3, At(0, 1)}}),
                     {"1>17", "1>53", "1>53"}});
    cases.push_back({"no move", MakeBoard({{1, At(0, 7)}, {62, At(7, 0)}}), {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckersTable table;
        table.Start(c.board, CheckerColor::Black);
        table.core().SetBotMoveActive(true);
        EXPECT_EQ(AllBotChoices(table.core()), c.choices);
    }
}

// After the first capture of a continued capture, the bot may only go on with the capturing piece.
TEST(Bot, GoesOnWithTheCapturingPiece) {
    // Piece 3 on (5, 2) could itself jump (6, 3), so it would be listed if the choice were not
    // held to piece 1. From (3, 4), piece 1 jumps (4, 5) and lands on (5, 6), which is square 53.
    CheckersTable table;
    table.Start(
        MakeBoard(
            {{1, At(1, 2)}, {3, At(5, 2)}, {44, At(2, 3)}, {46, At(4, 5)}, {42, At(6, 3)}, {62, At(7, 6)}}),
        CheckerColor::Black);
    table.Play(1, At(3, 4), UserColor::Black);
    ASSERT_TRUE(table.core().IsContinuingCapture());
    table.core().SetBotMoveActive(true);
    EXPECT_THAT(AllBotChoices(table.core()), ::testing::ElementsAre("1>53"));
}

// ---- An independent statement of the rules, to check every move the model lets the bot and a player make.

struct Cell {
    int color = -1;  // -1 empty, else CheckerColor
    bool king = false;
};
using Grid = std::array<Cell, 64>;

// Squares without a piece keep the default color of -1, which the helpers below read as free.
Grid GridOf(const Core& core) {
    Grid grid;
    for (const auto& [id, checker] : core.CheckersMap()) {
        grid[checker->Square->Id] = {static_cast<int>(checker->Color), checker->IsSuperChecker};
    }
    return grid;
}

// Landing squares of the piece on `from`: captures when `captures`, else plain steps.
std::vector<int> Landings(const Grid& grid, int from, bool captures) {
    std::vector<int> result;
    const Cell& piece = grid[from];
    int x = from % 8, y = from / 8;
    int forward = piece.color == static_cast<int>(CheckerColor::Black) ? 1 : -1;
    // A man looks at the squares of its forward row, a king at both rows, and this holds for
    // captures as well as for steps.
    for (int dy : {-1, 1}) {
        if (!piece.king && dy != forward) {
            continue;
        }
        for (int dx : {-1, 1}) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || nx > 7 || ny < 0 || ny > 7) {
                continue;
            }
            const Cell& next = grid[nx + 8 * ny];
            if (!captures) {
                if (next.color < 0) {
                    result.push_back(nx + 8 * ny);
                }
                continue;
            }
            int bx = nx + dx, by = ny + dy;
            if (next.color >= 0 && next.color != piece.color && bx >= 0 && bx <= 7 && by >= 0 && by <= 7 &&
                grid[bx + 8 * by].color < 0) {
                result.push_back(bx + 8 * by);
            }
        }
    }
    return result;
}

bool SideCanCapture(const Grid& grid, int color) {
    for (int square = 0; square < 64; ++square) {
        if (grid[square].color == color && !Landings(grid, square, true).empty()) {
            return true;
        }
    }
    return false;
}

// Whether moving the piece on `from` to `to` is legal; `continuing` is the square of the piece that must
// go on capturing, if any.
bool IsLegal(const Grid& grid, int color, int from, int to, std::optional<int> continuing) {
    if (grid[from].color != color || (continuing && *continuing != from)) {
        return false;
    }
    // A piece that must go on capturing has no legal move when no landing is left; it may not fall
    // back to a plain step.
    bool mustCapture = continuing.has_value() || SideCanCapture(grid, color);
    auto landings = Landings(grid, from, mustCapture);
    return std::find(landings.begin(), landings.end(), to) != landings.end();
}

// Random games of a random White player against the bot: every move the model makes, or accepts, is
// legal by the reference rules, and every legal White move is accepted.
TEST(Bot, NeverMakesAMoveTheRulesRefuse) {
    std::mt19937 random(11);
    int botMoves = 0;
    for (uint32_t game = 0; game < 40; ++game) {
        SCOPED_TRACE(game);
        CheckersTable table;
        table.controller.SetRandomSeed(game);
        table.Start();
        // One pass plays one step or one jump, so a continued capture uses up several turns.
        for (int turn = 0; turn < 200 && !table.core().GameEnd; ++turn) {
            Core& core = table.core();
            Grid before = GridOf(core);
            if (core.CurrentMoveColor() == CheckerColor::White) {
                std::optional<int> continuing;
                if (core.IsContinuingCapture()) {
                    continuing = core.SelectedChecker()->Square->Id;
                }
                std::vector<std::pair<int, int>> legal;
                for (int from = 0; from < 64; ++from) {
                    for (int to = 0; to < 64; ++to) {
                        if (IsLegal(before, 0, from, to, continuing)) {
                            legal.emplace_back(from, to);
                        }
                    }
                }
                ASSERT_FALSE(legal.empty());
                auto [from, to] = legal[random() % legal.size()];
                table.Play(core.GetSquare(from)->Checker->Id, to, UserColor::White);
                ASSERT_EQ(GridOf(table.core())[to].color, 0) << "a legal move was refused";
                continue;
            }
            // The bot's move: exactly one piece of Black left its square, and that move was legal.
            std::optional<int> continuing;
            if (core.IsContinuingCapture()) {
                continuing = core.SelectedChecker()->Square->Id;
            }
            // Just over one wait of 1 s: the bot makes one move and, if it must jump again, is
            // still waiting to do so.
            table.RunFor(1.01);
            Grid after = GridOf(table.core());
            int from = -1, to = -1;
            for (int square = 0; square < 64; ++square) {
                // White pieces may vanish in a capture too, so just the squares that Black (1)
                // left or entered are compared.
                if (before[square].color == 1 && after[square].color < 0) {
                    from = square;
                }
                if (after[square].color == 1 && before[square].color < 0) {
                    to = square;
                }
            }
            ASSERT_GE(from, 0) << "the bot did not move";
            ASSERT_TRUE(IsLegal(before, 1, from, to, continuing)) << from << " to " << to;
            ++botMoves;
        }
    }
    // Guards against games that end too soon to test much: over 40 games this asks for more than
    // 12 bot moves a game on average.
    EXPECT_GT(botMoves, 500);
}

}  // namespace
}  // namespace Checkers
