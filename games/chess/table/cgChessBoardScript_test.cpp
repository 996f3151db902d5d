/*
 * Drives the chess table through a simulated device and checks the board model, the figures, the
 * tile colours, the sounds and the recorded UI and network calls after each step. Moves enter by
 * aimed trigger presses, by the fixture's hand moves, or straight through _makeMove, and simulated
 * time has to be advanced before a glide can be seen to end. Engine tests also wait in real time
 * for the worker thread, then step frames, since results are taken over on the frame thread. Each
 * scenario builds its own fixture, so seat, mode and depth settings do not leak between cases.
 */
#include "games/chess/table/cgChessBoardScript.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/chess/cgPerft.h"
#include "games/chess/testing/ChessTableFixture.h"
#include "games/testing/SoundRecorder.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/services/SystemClipboard.h"
#include "platform/testing/LogCapture.h"
#include "platform/workers/BackgroundWorker.h"

namespace tessel {
namespace {

using chesstesting::ChessTableFixture;
using chesstesting::RecordingChessUi;
using Mode = cgChessBoardScript::BoardMode;
using EndGameType = cgChessBoardScript::EndGameType;

// Follows one move through both of its presses: the first picks the figure and colours its
// targets, the second drops it. The model and the figure's square change at the drop, while the
// figure's position catches up later, so the two are checked at different times.
TEST(ChessTableScene, PointerMove_PlaysTheMoveAndTheFigureGlidesToItsTile) {
    ChessTableFixture f;
    f.Start(Mode::PlayerVsPlayer);
    cgChessPieceScript* pawn = f.FigureOn("e2");
    ASSERT_NE(pawn, nullptr);

    f.AimAt("e2");
    f.PressTrigger();
    EXPECT_EQ(f.table->_downPiece.Get(), pawn) << "the pointer's press picked the pawn";
    // Tile colours are settings of each tile, and e2's value can stand for e4's just because the
    // tiles share the same setting.
    EXPECT_EQ(f.Tile("e4")->currentColor(), f.Tile("e2")->legalMoveToColor);
    EXPECT_FALSE(pawn->m_Collider->Enabled()) << "the figures let the pointer through to the tiles";
    // The wait of 0.2 s is longer than kResetMovingDelay (0.1 s), so the second press counts as a
    // drop and not as part of the pick.
    f.device.Advance(0.2);
    f.AimAt("e4");
    f.PressTrigger();

    EXPECT_EQ(f.CodeOn("e4"), 1);
    EXPECT_EQ(f.CodeOn("e2"), 0);
    EXPECT_EQ(pawn->square.Get(), f.Tile("e4"));
    EXPECT_GT(f.DistanceToTile(pawn, "e4"), 0.01f) << "still on its way";
    // Half a second and a little more is enough for the glide to finish here; the colliders,
    // switched off by the pick, must be back on by then or no further figure could be picked.
    f.device.Advance(0.6);
    EXPECT_LT(f.DistanceToTile(pawn, "e4"), 1e-4f);
    EXPECT_TRUE(pawn->m_Collider->Enabled());
    EXPECT_EQ(f.Tile("e4")->currentColor(), f.Tile("e4")->startColor) << "targets and recent move reset";
    EXPECT_EQ(f.network.sentMoves.size(), 1u);
    // The saved game is move text with a trailing space after the move, and the comparison
    // includes that space.
    EXPECT_EQ(f.network.savedBoard, "1. e4 ");
    EXPECT_TRUE(f.ui.prompts.empty());
}

// One pick per case: who sits, what is picked, and what the table shows.
TEST(ChessTableScene, Picks_RefuseOrColourTheStrictLegalTargets) {
    // These two colours are written out instead of read from a tile, so a change of the tiles'
    // default move or capture colour shows up here.
    const platform::Color green{0, 1, 0, 1};
    const platform::Color red{1, 0, 0, 1};
    // An empty fen starts from the standard position. A case with a prompt expects a refusal and
    // no coloured tile; a case without one expects the figure to stay picked and exactly the
    // listed tiles to be coloured.
    struct Case {
        const char* name;
        const char* fen;
        ChessUserColor seat;
        const char* square;
        std::optional<std::string> prompt;
        std::map<std::string, platform::Color> coloured;
    } cases[] = {
        {"Black seat while White moves",
         "",
         ChessUserColor::Black,
         "e7",
         cgChessBoardScript::kNotYourTurn,
         {}},
        {"White seat while Black moves",
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b",
         ChessUserColor::White,
         "e4",
         cgChessBoardScript::kNotYourTurn,
         {}},
        {"spectator", "", ChessUserColor::Inactive, "e2", cgChessBoardScript::kNotYourTurn, {}},
        {"in check, a piece that cannot help",
         "4k3/8/8/8/8/8/P3r3/4K3 w",
         ChessUserColor::White,
         "a2",
         cgChessBoardScript::kInCheck,
         {}},
        {"a piece without moves", "", ChessUserColor::White, "h1", cgChessBoardScript::kNoMoves, {}},
        {"capture in the capture colour",
         "4k3/8/8/3p4/4P3/8/8/4K3 w",
         ChessUserColor::White,
         "e4",
         std::nullopt,
         {{"d5", red}, {"e5", green}}},
        {"castling shows on the rook's tile",
         "4k3/8/8/8/8/8/8/4K2R w",
         ChessUserColor::White,
         "e1",
         std::nullopt,
         {{"h1", green}, {"d1", green}, {"d2", green}, {"e2", green}, {"f2", green}, {"f1", green}}},
    };
    // The seat is set before the game starts, and the figure is looked up after it, because the
    // start places the figures that the lookup searches.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChessTableFixture f;
        f.network.seat = c.seat;
        f.Start(Mode::PlayerVsPlayer, c.fen);
        cgChessPieceScript* figure = f.FigureOn(c.square);
        ASSERT_NE(figure, nullptr);
        f.AimAt(c.square);
        f.PressTrigger();
        // Collecting all tiles that differ from their start colour makes the comparison exact: a
        // missing target fails, and so does an extra one. For the castling case, g1 must be absent
        // although the king ends up there.
        std::map<std::string, platform::Color> coloured;
        for (const auto& tile : f.table->_squares) {
            if (tile->currentColor() != tile->startColor) {
                coloured[tile->uniqueName] = tile->currentColor();
            }
        }
        EXPECT_EQ(coloured, c.coloured);
        if (c.prompt) {
            ASSERT_EQ(f.ui.prompts.size(), 1u);
            // The prompt is addressed to the seat that tried the pick, which includes the Inactive
            // seat of a spectator.
            EXPECT_EQ(f.ui.prompts[0].first, c.seat);
            EXPECT_EQ(f.ui.prompts[0].second, *c.prompt);
            EXPECT_TRUE(figure->m_IsTweening) << "the refused figure shakes";
            EXPECT_FALSE(f.table->_downPiece);
        } else {
            EXPECT_TRUE(f.ui.prompts.empty());
            EXPECT_EQ(f.table->_downPiece.Get(), figure);
        }
    }
}

// With highlightLegalMoves off, a pick is dropped before any refusal is worked out. The rook on a1
// has no moves and would otherwise raise kNoMoves and shake, while the pawn on e2 would otherwise
// become the picked figure.
TEST(ChessTableScene, WithoutLegalMoveHighlights_APickDoesNothing) {
    ChessTableFixture f;
    f.table->highlightLegalMoves = false;
    f.Start(Mode::PlayerVsPlayer);
    f.AimAt("a1");
    f.PressTrigger();
    f.AimAt("e2");
    f.PressTrigger();
    EXPECT_TRUE(f.ui.prompts.empty());
    EXPECT_FALSE(f.table->_downPiece);
    EXPECT_FALSE(f.FigureOn("a1")->m_IsTweening);
}

TEST(ChessTableScene, TheKingCastlesWhenDroppedOnItsRookNotTwoFilesOver) {
    {
        ChessTableFixture f;
        f.Start(Mode::PlayerVsPlayer, "4k3/8/8/8/8/8/8/4K2R w");
        cgChessPieceScript* rook = f.FigureOn("h1");
        // A drop on a tile that is not a target leaves the model alone and sends the figure back.
        // The king has to finish that way back before it is aimed at again for the second attempt.
        f.PointerMove("e1", "g1");
        EXPECT_EQ(f.CodeOn("e1"), 6) << "g1 is no target of the king";
        f.device.Advance(0.6);
        EXPECT_LT(f.DistanceToTile(f.FigureOn("e1"), "e1"), 1e-4f) << "the king is back on its square";
        // The rook's tile is the target, yet neither piece ends there: the king goes from e1 to g1
        // and the rook from h1 to f1. The king glides and the rook does not, hence the distance
        // check on the rook before time is advanced.
        f.PointerMove("e1", "h1");
        EXPECT_EQ(f.CodeOn("g1"), 6);
        EXPECT_EQ(f.CodeOn("f1"), 2);
        EXPECT_EQ(rook->square.Get(), f.Tile("f1"));
        EXPECT_LT(f.DistanceToTile(rook, "f1"), 1e-4f) << "the rook is placed at once";
        f.device.Advance(0.6);
        EXPECT_LT(f.DistanceToTile(f.FigureOn("g1"), "g1"), 1e-4f);
    }
}

TEST(ChessTableScene, ADropOnTheFrameOfATableAwayFromTheOriginTakesTheNearestTile) {
    // Moving the table to (3, 0, 5) makes world and board coordinates differ, so the nearest tile
    // comes out right when the hit point is converted to the board's own space first.
    ChessTableFixture f(glm::vec3(3, 0, 5));
    // The rook on a4 has an empty rank up to h4, which makes the tile nearest to the drop a legal
    // target.
    f.Start(Mode::PlayerVsPlayer, "4k3/8/8/8/R7/8/8/4K3 w");
    f.AimAt("a4");
    f.PressTrigger();
    f.device.Advance(0.2);
    // Just right of h4, on the frame and on no tile.
    platform::Entity* board = f.table->chessPieceHolder->Parent();
    f.AimAtPoint(board->TransformPoint({3.9f, -0.5f, 0}));
    f.PressTrigger();
    EXPECT_EQ(f.CodeOn("h4"), 2);
    f.device.Advance(0.6);
    EXPECT_LT(f.DistanceToTile(f.FigureOn("h4"), "h4"), 1e-4f);
}

// ---- Against the engine ----

std::optional<cgSimpleMove> strictMove(cgBoard& board, const std::string& from, const std::string& to) {
    // Looks the move up among the strict legal moves of the side to move, so callers get a
    // complete move record and not just two squares. The match uses from and to alone; the first
    // hit is returned as a copy, which outlives the list, and an illegal move gives nullopt.
    for (const cgSimpleMove& m : board.findStrictLegalMoves(board.whiteTurnToMove())) {
        if (m.from == board.IndexFromCellName(from) && m.to == board.IndexFromCellName(to)) {
            return m;
        }
    }
    return std::nullopt;
}

// Steps frames until no worker of the device runs any more and its results have been drained.
void settleWorkers(ChessTableFixture& f) {
    // Sleeps in real time because the worker runs on a real thread, which simulated frames do not
    // hurry along. The bound of 60000 sleeps of 1 ms keeps a stuck search from hanging the test
    // run.
    for (int i = 0; i < 60000 && platform::BackgroundWorker::AnyBusy(f.device); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A finished worker has merely queued its result; the table's frame update has to run before
    // the result is played or discarded.
    f.device.StepFrames(5);
}

// Lowers both search depths from their default of 4 to 2, which keeps real searches short enough
// for a test.
struct EngineTable : ChessTableFixture {
    EngineTable() {
        table->searchDepthWeak = 2;
        table->searchDepthStrong = 2;
    }
};

// Covers the whole round trip: the move by hand starts a search, the result crosses from the
// worker through the queue, and a frame plays it. The pending flag is checked straight after the
// hand move, when just one move stands in the history.
TEST(ChessTableEngine, TheReplyArrivesFromTheWorkerAndIsPlayedOnTheTable) {
    platform::testing::LogCapture log;
    EngineTable f;
    f.Start(Mode::PlayerVsEngine);
    f.HandMove("e2", "e4");
    ASSERT_EQ(f.table->_abstractBoard->moves.size(), 1u);
    EXPECT_TRUE(f.table->enginePending()) << "the search runs off the frame thread";
    ASSERT_TRUE(f.WaitForEngine());
    ASSERT_EQ(f.table->_abstractBoard->moves.size(), 2u);
    EXPECT_TRUE(f.table->whiteTurnToMove);
    EXPECT_TRUE(log.ContainsPrefix("Candidates: "));
    // The reply is copied out of the history, and its target square names the tile to look on,
    // since the test cannot know which move the engine chooses.
    const cgSimpleMove reply = f.table->_abstractBoard->moves.back();
    const std::string to = f.table->_abstractBoard->SquareNames[reply.to];
    cgChessPieceScript* figure = f.FigureOn(to);
    ASSERT_NE(figure, nullptr);
    EXPECT_LT(static_cast<int32_t>(figure->type), 0) << "a black figure answered";
    f.device.Advance(0.6);
    EXPECT_LT(f.DistanceToTile(figure, to), 1e-4f) << "the engine's figure glides to its tile";
    EXPECT_EQ(f.network.sentMoves.size(), 2u) << "the White seat sends both sides' moves";
    EXPECT_EQ(f.table->engineProgressBar->LocalScale().x, 1.0f) << "progress reached the bar";
}

// With useMultiThreading off no worker may be busy, so the search has to advance within the frames
// that WaitForEngine steps. The count of 20 in the log is the number of legal replies Black has
// after 1. e4: sixteen pawn moves and four knight moves.
TEST(ChessTableEngine, FrameSlicedSearch_LogsItsResultAndPlaysIt) {
    platform::testing::LogCapture log;
    EngineTable f;
    f.table->useMultiThreading = false;
    f.Start(Mode::PlayerVsEngine);
    f.HandMove("e2", "e4");
    EXPECT_FALSE(platform::BackgroundWorker::AnyBusy(f.device));
    ASSERT_TRUE(f.WaitForEngine());
    EXPECT_EQ(f.table->_abstractBoard->moves.size(), 2u);
    EXPECT_TRUE(log.ContainsPrefix("Callback and added moves: 20"));
}

// The near moves of a ranked list: a seeded draw picks among those strictly within 200 of the best while
// at most 9 moves stand in the history, and the best once 10 have been played.
TEST(ChessTableEngine, EarlyRepliesVaryWithinTheWindowAndLaterOnesAreTheBest) {
    // Both prefixes used below, 9 and 11 plies, have odd length and so leave Black to move, the
    // engine's side in PlayerVsEngine. They lie on either side of the early-move limit.
    const std::vector<std::string> opening = {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6",
                                              "d2d3", "f8c5", "c2c3", "d7d6", "e1g1"};
    struct Case {
        size_t plies;
        std::set<size_t> allowed;
    } cases[] = {{9, {0, 1, 2}}, {11, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plies);
        platform::testing::LogCapture log;
        EngineTable f;
        f.network.seat = ChessUserColor::Black;  // no search of its own
        cgBoard played;
        cgPerft::PlayCoordinates(played,
                                 std::vector<std::string>(opening.begin(), opening.begin() + c.plies));
        // A fixed seed makes the 60 draws of a case the same on each run.
        platform::Random::InitState(5);
        std::set<size_t> chosen;
        for (int trial = 0; trial < 60; ++trial) {
            // Each trial needs a new game on a fresh duplicate, because the callback plays its
            // choice and so lengthens the history that decides whether the draw is used.
            f.table->start(std::make_unique<cgBoard>(played.duplicate()), Mode::PlayerVsEngine);
            std::vector<cgSimpleMove> ranked = f.table->_abstractBoard->findStrictLegalMoves(false);
            ASSERT_GE(ranked.size(), 6u);
            // The best value is -40, so the window of 200 ends at 160: 159 is 199 away and counts,
            // 160 is exactly 200 away and does not. That leaves indexes 0, 1 and 2, and 110 is
            // there as a value well inside.
            const int32_t values[] = {-40, 110, 159, 160, 400, 900};  // Black's best first
            for (size_t i = 0; i < ranked.size(); ++i) {
                ranked[i].val = i < 6 ? values[i] : 1000;
            }
            // The callback takes the list by non-const reference, so it gets a copy and ranked
            // keeps the order that the index lookup relies on.
            std::vector<cgSimpleMove> offered = ranked;
            f.table->_engineCallback(offered);
            const cgSimpleMove& last = f.table->_abstractBoard->moves.back();
            size_t index = 0;
            // If the played move were not in the list, the index would stop at ranked.size(),
            // which is in no allowed set and fails the comparison.
            while (index < ranked.size() && !ranked[index].sameSquares(last)) {
                ++index;
            }
            chosen.insert(index);
        }
        // Equality of the sets asks for more than staying inside the window: in the early case
        // each of the three near moves must have been drawn at least once.
        EXPECT_EQ(chosen, c.allowed);
        EXPECT_EQ(log.ContainsPrefix("Candidates: 3"), c.plies <= 9);
    }
}

// The second start happens while the first game's search is still pending. Both games begin from
// the same position, so the old reply is told apart by the game it was asked for, and it must
// leave the new board without moves.
TEST(ChessTableEngine, ANewGameWhileTheEngineSearchesNeverGetsTheOldReply) {
    platform::testing::LogCapture log;
    EngineTable f;
    f.Start(Mode::PlayerVsEngine);
    f.HandMove("e2", "e4");
    ASSERT_TRUE(f.table->enginePending());
    f.Start(Mode::PlayerVsEngine);
    settleWorkers(f);
    EXPECT_TRUE(f.table->_abstractBoard->moves.empty());
    EXPECT_EQ(f.CodeOn("e2"), 1);
    EXPECT_FALSE(f.table->enginePending());
}

TEST(ChessTableEngine, AHintAnsweredAfterAMoveIsNeitherShownNorPlayed) {
    // The two modes make the hint stale in different ways. Between two players no new search
    // follows, so the hint, asked for at 0 moves, meets a history of 1; against the engine the
    // reply's own request takes the hint's place.
    for (Mode mode : {Mode::PlayerVsPlayer, Mode::PlayerVsEngine}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EngineTable f;
        f.Start(mode);
        f.table->SuggestMove();
        ASSERT_TRUE(f.table->enginePending());
        f.HandMove("e2", "e4");
        settleWorkers(f);
        // The return value is ignored because the two-player game may have nothing left to wait
        // for.
        f.WaitForEngine();
        const size_t expected = mode == Mode::PlayerVsEngine ? 2u : 1u;
        ASSERT_EQ(f.table->_abstractBoard->moves.size(), expected)
            << "only the engine's reply, if any, was played";
        if (mode == Mode::PlayerVsEngine) {
            // Black figures have negative codes, so a negative code on the target shows that the
            // last move is Black's reply and not the hint for White played by mistake.
            EXPECT_LT(f.table->_abstractBoard->squares[f.table->_abstractBoard->moves.back().to], 0);
        }
        for (const auto& tile : f.table->_squares) {
            EXPECT_NE(tile->currentColor(), cgChessBoardScript::kSuggestionColor) << tile->uniqueName;
        }
    }
}

// A search that finds no moves must clear its request without calling the handler. Otherwise the
// table would stay pending, or the stale handler would receive the next search's result.
TEST(ChessTableEngine, ASearchWithoutAResultTakesItsHandlerWithIt) {
    EngineTable f;
    f.Start(Mode::PlayerVsPlayer);
    int stalemated = 0;
    int answered = 0;
    // Black's king on h8 is not attacked, but g8, g7 and h7 are all covered, so this is stalemate.
    // The board is passed in directly and the game on the table stays in its standard position.
    auto none = std::make_shared<cgBoard>(chesstesting::BoardFromFen("7k/5Q2/6K1/8/8/8/8/8 b"));
    f.table->MakeEngineMove(none, false, [&](std::vector<cgSimpleMove>&) { ++stalemated; });
    settleWorkers(f);
    EXPECT_FALSE(f.table->enginePending());
    f.table->MakeEngineMove(std::make_shared<cgBoard>(f.table->_abstractBoard->duplicate()), true,
                            [&](std::vector<cgSimpleMove>&) { ++answered; });
    ASSERT_TRUE(f.WaitForEngine());
    EXPECT_EQ(stalemated, 0);
    EXPECT_EQ(answered, 1);
}

TEST(ChessTableEngine, OnlyTheWhiteSeatSearches) {
    for (ChessUserColor seat : {ChessUserColor::Black, ChessUserColor::Inactive}) {
        EngineTable f;
        f.network.seat = seat;
        // In this mode the engine owns the first move, so a White seat would search as soon as the
        // game starts; for the other seats the absence of a request right after the start is the
        // proof.
        f.Start(Mode::EngineVsPlayer);
        EXPECT_FALSE(f.table->enginePending());
        EXPECT_FALSE(platform::BackgroundWorker::AnyBusy(f.device));
    }
}

// ---- The end of the game ----

struct SoundTable : ChessTableFixture {
    // The recorder is attached to the fixture's device, and the four clips below have distinct
    // names so that a recorded name tells which one was played.
    testing::SoundRecorder sounds{device};
    SoundTable() {
        table->moveSound = std::make_shared<platform::AudioClip>("move", 0.2f);
        table->checkSound = std::make_shared<platform::AudioClip>("check", 0.2f);
        table->winSound = std::make_shared<platform::AudioClip>("win", 0.2f);
        table->loseSound = std::make_shared<platform::AudioClip>("lose", 0.2f);
    }
    // Feeds a legal move straight into _makeMove, bypassing pointer, seat and turn prompts, so one
    // test can move for both sides. A failed ASSERT leaves this helper alone; the calling test
    // carries on with its next line.
    void Play(const std::string& from, const std::string& to) {
        std::optional<cgSimpleMove> move = strictMove(*table->_abstractBoard, from, to);
        ASSERT_TRUE(move) << from << to;
        table->_makeMove(*move, true, true);
    }
};

TEST(ChessTableEnd, FoolsMate_IsABlackWinWithTheWinSound) {
    SoundTable f;
    f.Start(Mode::PlayerVsPlayer);
    f.Play("f2", "f3");
    f.Play("e7", "e5");
    f.Play("g2", "g4");
    EXPECT_TRUE(f.ui.endings.empty());
    f.Play("d8", "h4");
    ASSERT_EQ(f.ui.endings.size(), 1u);
    // The winner is carried by the two flags, White's first. The type is Stalemate for a mate too,
    // so it cannot be used by itself to tell a mate from a stalemate.
    EXPECT_EQ(f.ui.endings[0], (RecordingChessUi::Ending{false, true, EndGameType::Stalemate}));
    EXPECT_EQ(f.sounds.Names().back(), "win");
}

// The end sound depends on who wins as well as on the result. The same mate a1-a8 sounds "lose"
// when White is the engine and "win" when White is a person, and a stalemate sounds "lose".
TEST(ChessTableEnd, TheEngineMatingAPersonSoundsTheLoss_StalemateAndCheckHaveTheirSounds) {
    struct Case {
        const char* fen;
        Mode mode;
        const char* from;
        const char* to;
        std::optional<RecordingChessUi::Ending> ending;
        std::string lastSound;
    } cases[] = {
        {"7k/8/6K1/8/8/8/5Q2/8 w", Mode::PlayerVsPlayer, "f2", "f7",
         RecordingChessUi::Ending{false, false, EndGameType::Stalemate}, "lose"},
        {"6k1/5ppp/8/8/8/8/8/R5K1 w", Mode::EngineVsPlayer, "a1", "a8",
         RecordingChessUi::Ending{true, false, EndGameType::Stalemate}, "lose"},
        {"6k1/5ppp/8/8/8/8/8/R5K1 w", Mode::PlayerVsEngine, "a1", "a8",
         RecordingChessUi::Ending{true, false, EndGameType::Stalemate}, "win"},
        {"4k3/8/8/8/8/8/8/R3K3 w", Mode::PlayerVsPlayer, "a1", "a8", std::nullopt, "check"},
        {"4k3/8/8/8/8/8/8/R3K3 w", Mode::PlayerVsPlayer, "a1", "a2", std::nullopt, "move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen + std::string(" ") + c.from + c.to);
        SoundTable f;
        f.network.seat = ChessUserColor::Black;  // keeps the engine out of it
        f.Start(c.mode, c.fen);
        f.Play(c.from, c.to);
        if (c.ending) {
            ASSERT_EQ(f.ui.endings.size(), 1u);
            EXPECT_EQ(f.ui.endings[0], *c.ending);
        } else {
            EXPECT_TRUE(f.ui.endings.empty());
        }
        // Just the last sound is compared, so sounds played earlier in the game do not matter.
        EXPECT_EQ(f.sounds.Names().back(), c.lastSound);
    }
}

// The cases are mirrored between the colours, so a rule that counted one side's pieces alone would
// fail. The bishop cases turn on square colour and not on number: two bishops on dark squares
// draw, while one on each colour plays on.
TEST(ChessTableEnd, InsufficientMaterial_IsTheStandardSymmetricRule) {
    struct Case {
        const char* fen;
        bool draw;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w", true},       // bare kings
        {"4k3/8/8/8/8/8/8/4KN2 w", true},      // K+N v K
        {"4k3/8/8/8/8/8/8/1n2K3 w", true},     // K v K+N
        {"4k3/8/8/8/8/8/8/2B1K3 w", true},     // K+B v K
        {"2b1k3/8/8/8/8/8/8/4K3 w", true},     // K v K+B
        {"2b1k3/8/8/8/8/8/8/4KB2 w", true},    // bishops c8 and f1, both light
        {"4k3/8/8/8/8/8/8/B1B1K3 w", true},    // two white bishops on dark squares
        {"4k3/8/8/8/8/8/8/R3K3 w", false},     // K+R v K
        {"4k3/8/8/8/8/8/8/2B1KB2 w", false},   // bishops on both colours
        {"2b1k3/8/8/8/8/8/8/2B1K3 w", false},  // c8 light, c1 dark
        {"4k3/8/8/8/8/8/8/3NKN2 w", false},    // two knights
        {"1n2k3/8/8/8/8/8/8/4KN2 w", false},   // a knight each
        {"4k3/8/8/8/8/8/8/2B1KN2 w", false},   // bishop and knight
        {"4k3/8/8/8/8/8/4P3/4K3 w", false},    // a pawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        EXPECT_EQ(cgChessBoardScript::_isInsufficientMaterial(chesstesting::BoardFromFen(c.fen)), c.draw);
    }
}

TEST(ChessTableEnd, ACaptureThatLeavesBareKingsEndsTheGameAsADrawByMaterial) {
    SoundTable f;
    f.Start(Mode::PlayerVsPlayer, "4k3/8/8/8/8/8/4r3/4K3 w");
    // The rook is fetched before the capture, because afterwards the king is the live figure on
    // e2.
    cgChessPieceScript* rook = f.FigureOn("e2");
    f.Play("e1", "e2");
    ASSERT_EQ(f.ui.endings.size(), 1u);
    EXPECT_EQ(f.ui.endings[0], (RecordingChessUi::Ending{false, false, EndGameType::Material}));
    EXPECT_TRUE(rook->dead);
    f.device.Advance(0.6);
    // The pile location is in the piece holder's local space and must be converted for a
    // comparison with a world position. As the first black figure captured, the rook lies at the
    // pile's starting point with no kDeadPileStep offset.
    const glm::vec3 pile = f.table->chessPieceHolder->TransformPoint(f.table->blackDeadPiecesLocation);
    EXPECT_LT(glm::distance(rook->entity()->Position(), pile), 1e-4f)
        << "the captured rook is on Black's pile";
}

TEST(ChessTableMoves, EnPassantSendsThePawnToItsPileAndAPromotionShowsAQueen) {
    SoundTable f;
    f.Start(Mode::PlayerVsPlayer, "4k3/1P1p4/8/4P3/8/8/8/4K3 b");
    f.Play("d7", "d5");
    // The en passant victim stands on d5 while the capturing pawn lands on d6, so the figure to
    // remove cannot be found on the move's target square.
    cgChessPieceScript* victim = f.FigureOn("d5");
    f.Play("e5", "d6");
    EXPECT_TRUE(victim->dead) << "marked at once, sent to its pile on the next frame";
    f.device.StepFrames(1);
    EXPECT_TRUE(victim->dead);
    EXPECT_FALSE(victim->square);
    f.device.Advance(0.6);
    const glm::vec3 pile = f.table->chessPieceHolder->TransformPoint(f.table->blackDeadPiecesLocation);
    EXPECT_LT(glm::distance(victim->entity()->Position(), pile), 1e-4f);

    // Black needs a move here to hand the turn back, as Play accepts moves of the side to move
    // alone.
    f.Play("e8", "f7");
    cgChessPieceScript* pawn = f.FigureOn("b7");
    f.Play("b7", "b8");
    // Promotion changes the existing figure: the pointer taken on b7 stays valid, its type becomes
    // WhiteQueen, and the visible model is switched by activating one child and deactivating the
    // other.
    EXPECT_EQ(pawn->type, cgChessPieceScript::Type::WhiteQueen);
    EXPECT_TRUE(pawn->threeDPieceHolder->FindChild("WhiteQueen")->ActiveSelf());
    EXPECT_FALSE(pawn->threeDPieceHolder->FindChild("WhitePawn")->ActiveSelf());
}

// ---- Development shortcuts ----

TEST(ChessTableShortcuts, RunOnlyInDevelopmentBuilds) {
    // Both builds get the same keys, so the release run shows that the keys have no effect there
    // and the development run shows that the key sequence itself works.
    for (bool development : {false, true}) {
        SCOPED_TRACE(development);
        ChessTableFixture f;
        f.device.Application().isDebugBuild = development;
        f.Start(Mode::PlayerVsPlayer);
        f.HandMove("e2", "e4");
        auto& runtime = platform::HeadsetRuntime::Of(f.device);
        // Control goes down one frame ahead of the letter, so it is already held when C arrives.
        // The three frames afterwards let the chord end before U is pressed alone.
        runtime.PressKey(platform::KeyCode::LeftControl, 3);
        f.device.StepFrames(1);
        runtime.PressKey(platform::KeyCode::C, 1);
        f.device.StepFrames(3);
        EXPECT_EQ(platform::services::SystemClipboard::Of(f.device).GetText(), development ? "1. e4 " : "");
        runtime.PressKey(platform::KeyCode::U, 1);
        f.device.StepFrames(2);
        EXPECT_EQ(f.table->_abstractBoard->moves.size(), development ? 0u : 1u) << "U takes the move back";

        // Capturing starts here, after copy and undo, so the log checks below concern just the
        // paste and the pause request.
        platform::testing::LogCapture log;
        platform::services::SystemClipboard::Of(f.device).SetText("1. d4 d5 2. c4 ");
        runtime.PressKey(platform::KeyCode::LeftControl, 3);
        f.device.StepFrames(1);
        runtime.PressKey(platform::KeyCode::V, 1);
        f.device.StepFrames(1);
        runtime.PressKey(platform::KeyCode::F1, 1);
        f.device.StepFrames(3);
        EXPECT_EQ(log.Contains("Pasted game from clipboard: 1. d4 d5 2. c4 "), development);
        EXPECT_EQ(log.Contains(platform::services::Debugger::kPauseRequestedLine), development);
        if (development) {
            // The pasted text holds three plies, d4, d5 and c4, so Black is to move. The model's
            // code and the figure's square are checked separately because a paste must rebuild
            // both.
            EXPECT_EQ(f.CodeOn("c4"), 1);
            EXPECT_EQ(f.FigureOn("c4")->square.Get(), f.Tile("c4")) << "the pasted game is shown";
            EXPECT_FALSE(f.table->whiteTurnToMove);
        }
    }
}

}  // namespace
}  // namespace tessel
