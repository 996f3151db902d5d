/*
 * Checks the chess engine from outside: its scores against a search without cuts, its ranking, its
 * progress and completion calls, and the state in which it leaves the board. `search` runs the
 * one-call form, while `searchFrameByFrame` drives the stepped form through a runner whose frames
 * the test triggers itself, so frames can be counted and a search cancelled between two of them.
 * Both fill the same SearchResult, which lets the one-call result serve as the reference for the
 * stepped one. The last two tests run the search as a routine owned by a component, on a device
 * they step by hand.
 */
#include "games/chess/cgEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "games/chess/cgPerft.h"
#include "games/chess/testing/ChessTesting.h"
#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using chesstesting::BoardFromFen;

// Minimax over the same pseudo-legal replies, without any cut: the value alpha-beta must reproduce.
int32_t plainMinimax(cgBoard& board, cgSimpleMove node, int depth, bool maximizing) {
    // `depth` counts the replies after `node`, and `maximizing` names the side that replies, so a
    // White candidate is scored with false. The move stays on the shared board during the
    // recursion; an exit that missed the revert below would leave the caller's board one move
    // ahead.
    board.move(node);
    // A position without replies keeps this extreme, the worst value for the side that cannot
    // move. The engine has to return the same extreme for the scores to compare equal.
    int32_t score = maximizing ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    if (depth == 0) {
        score = board.Evaluate();
    } else {
        for (const cgSimpleMove& child : board.findLegalMoves(maximizing)) {
            const int32_t value = plainMinimax(board, child, depth - 1, !maximizing);
            score = maximizing ? std::max(score, value) : std::min(score, value);
        }
    }
    board.revert();
    return score;
}

// `completions` is kept apart from `moves` because an empty list alone would not tell whether the
// completion call was made.
struct SearchResult {
    std::vector<cgSimpleMove> moves;
    std::vector<float> progress;
    int completions = 0;
    std::string output;
};

// makeMove finishes before it returns, so the callbacks may write to a local and the captured text
// holds the whole search. The capture is closed here because gtest allows one stdout capture at a
// time.
SearchResult search(cgEngine& engine, const std::shared_ptr<cgBoard>& board, bool white) {
    SearchResult result;
    ::testing::internal::CaptureStdout();
    engine.makeMove(
        board, white,
        [&](std::vector<cgSimpleMove>& ranked) {
            result.moves = ranked;
            ++result.completions;
        },
        [&](float fraction) { result.progress.push_back(fraction); });
    result.output = ::testing::internal::GetCapturedStdout();
    return result;
}

// Progress arrives once per candidate as the share done so far: 0.05 after the first of twenty,
// 1.0 after the last.
TEST(cgEngine, StartPosition_RanksAllTwentyMovesBestFirstWithProgress) {
    cgEngine engine(1, 1);
    engine.searchDepthEndGame = 1;
    auto board = std::make_shared<cgBoard>();
    const SearchResult result = search(engine, board, true);
    EXPECT_EQ(result.output, "engine making move\nStarting analysis with 20\n");
    ASSERT_EQ(result.completions, 1);
    ASSERT_EQ(result.moves.size(), 20u);
    ASSERT_EQ(result.progress.size(), 20u);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_FLOAT_EQ(result.progress[i], static_cast<float>(i + 1) / 20.0f);
    // Equal scores may stand side by side under this strict comparison; the check fails only when
    // a later move scores higher than the one before it.
    EXPECT_TRUE(std::is_sorted(result.moves.begin(), result.moves.end(),
                               [](const cgSimpleMove& a, const cgSimpleMove& b) { return a.val > b.val; }));
    for (const cgSimpleMove& m : result.moves) {
        // A new board for each candidate keeps the reference value independent of the board the
        // engine searched. Depth 1 with false means that Black gets one reply before the position
        // is evaluated.
        cgBoard scratch;
        EXPECT_EQ(m.val, plainMinimax(scratch, m, 1, false)) << cgPerft::CoordinateText(scratch, m);
    }
    EXPECT_TRUE(engine.finished);
    EXPECT_EQ(engine.currentBoardValue, -10);
}

TEST(cgEngine, RootScores_EqualPlainMinimaxAtTheDepthChosenPerCandidate) {
    struct Case {
        const char* name;
        const char* fen;
        bool white;
    };
    const Case cases[] = {
        {"many candidates, captures searched deeper",
         "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w", true},
        {"black to move", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b", false},
        {"fewer than ten candidates use the end-game depth", "4k3/8/8/8/8/8/4P3/4K3 w", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cgEngine engine(1, 2);
        engine.searchDepthEndGame = 3;
        auto board = std::make_shared<cgBoard>(BoardFromFen(c.fen));
        const SearchResult result = search(engine, board, c.white);
        ASSERT_FALSE(result.moves.empty());
        // The king and pawn position has six candidates, four king moves and two pawn moves, so
        // the end-game depth of 3 applies to all of them whatever their positionalVal.
        const bool endGame = result.moves.size() < 10;
        bool sawStrong = false, sawWeak = false;
        for (const cgSimpleMove& m : result.moves) {
            // From ten candidates on, the depth follows positionalVal: a value of 21 is searched
            // to 2, a value of 20 to 1.
            const int depth = endGame ? 3 : (m.positionalVal > 20 ? 2 : 1);
            sawStrong = sawStrong || depth == 2;
            sawWeak = sawWeak || depth == 1;
            cgBoard scratch = BoardFromFen(c.fen);
            EXPECT_EQ(m.val, plainMinimax(scratch, m, depth, !c.white))
                << cgPerft::CoordinateText(scratch, m);
        }
        // Without this, a position whose candidates all fell on one depth would pass while leaving
        // the choice between the two untested.
        if (!endGame) {
            EXPECT_TRUE(sawStrong && sawWeak);
        }
        // Best first means falling scores for White and rising scores for Black, since both sides
        // share one scale on which Black minimises.
        const auto better = [&](const cgSimpleMove& a, const cgSimpleMove& b) {
            return c.white ? a.val > b.val : a.val < b.val;
        };
        EXPECT_TRUE(std::is_sorted(result.moves.begin(), result.moves.end(), better));
    }
}

TEST(cgEngine, Search_LeavesTheBoardCopyAsItReceivedIt) {
    auto board = std::make_shared<cgBoard>();
    ASSERT_FALSE(
        cgPerft::PlayCoordinates(*board, {"e2e4", "d7d5", "e4d5", "g8f6", "f1b5", "c7c6"}).has_value());
    // Taken before the search, because the engine plays on this very board object and not on a
    // copy of its own.
    const auto squares = board->squares;
    std::vector<std::pair<uint8_t, uint8_t>> played;
    for (const auto& m : board->moves)
        played.emplace_back(m.from, m.to);
    cgEngine engine(2, 3);
    search(engine, board, true);
    EXPECT_EQ(board->squares, squares);
    ASSERT_EQ(board->moves.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(board->moves[i].from, played[i].first);
        EXPECT_EQ(board->moves[i].to, played[i].second);
    }
    // Six half-moves were played before the search, so the turn is White's again once everything
    // has been taken back.
    EXPECT_TRUE(board->whiteTurnToMove());
}

TEST(cgEngine, SingleLegalMove_IsReturnedAtOnceAndNoMoveMeansNoCallback) {
    cgEngine engine;
    // The king on a1 has one legal move, taking the unguarded queen on b2. That lone candidate
    // comes back with val 0 and without a progress call.
    const SearchResult forced =
        search(engine, std::make_shared<cgBoard>(BoardFromFen("k7/8/8/8/8/8/1q6/K7 w")), true);
    ASSERT_EQ(forced.moves.size(), 1u);
    EXPECT_EQ(forced.moves[0].val, 0);
    EXPECT_TRUE(forced.progress.empty());
    EXPECT_EQ(forced.output, "engine making move\nStarting analysis with 1\n");

    // The bishop on c3 now guards the queen, so White is mated. A caller waiting for the
    // completion call alone would not learn that this search ended; `finished` is what tells it.
    const SearchResult mated =
        search(engine, std::make_shared<cgBoard>(BoardFromFen("k7/8/8/8/8/2b5/1q6/K7 w")), true);
    EXPECT_EQ(mated.completions, 0);
    EXPECT_TRUE(engine.finished);
    EXPECT_EQ(mated.output, "engine making move\nStarting analysis with 0\n");
}

// Runs the routine one step per frame, as the platform's routine runner does.
struct FakeRoutineRunner {
    cgEngine::AnalysisStep step;
    int frames = 0;
    // Only stores the step, so makeMoveMono returns before any analysis has run and the test
    // decides when the first frame comes.
    void start(cgEngine::AnalysisStep routine) { step = std::move(routine); }
    bool frame() {
        // Counted before the step runs, so a callback made during the first frame reads 1.
        ++frames;
        return step();
    }
};

TEST(cgEngine, MakeMoveMono_SearchesOneCandidatePerFrame) {
    cgEngine engine(1, 1);
    engine.searchDepthEndGame = 1;
    auto board = std::make_shared<cgBoard>();
    FakeRoutineRunner runner;
    std::vector<cgSimpleMove> result;
    std::vector<int> progressFrames;
    ::testing::internal::CaptureStdout();
    engine.makeMoveMono([&](cgEngine::AnalysisStep s) { runner.start(std::move(s)); }, board, true,
                        [&](std::vector<cgSimpleMove>& ranked) { result = ranked; },
                        [&](float) { progressFrames.push_back(runner.frames); });
    EXPECT_FALSE(engine.finished);
    while (runner.frame()) {
        // The ranked list may not reach the caller while the engine still counts as running.
        EXPECT_TRUE(result.empty() || engine.finished);
    }
    // The line "engine making move" belongs to makeMove; the routine form prints only the
    // candidate count.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Starting analysis with 20\n");
    EXPECT_EQ(result.size(), 20u);
    EXPECT_TRUE(engine.finished);
    // Two frames come before the first candidate and one after the last: candidate 0 reports in
    // frame 3, candidate 19 in frame 22, and frame 23 ends the routine.
    EXPECT_EQ(runner.frames, 20 + 3);
    ASSERT_EQ(progressFrames.size(), 20u);
    for (size_t i = 0; i < progressFrames.size(); ++i)
        EXPECT_EQ(progressFrames[i], static_cast<int>(i) + 3);
}

// `mostPlaysInASearchFrame` is the largest rise of the board's moveCount over a single frame,
// measured from the third frame on.
struct SteppedSearch {
    SearchResult result;
    int frames = 0;
    std::vector<int> progressFrames;
    int32_t mostPlaysInASearchFrame = 0;
};

// Runs a routine search frame by frame and notes how many positions each frame played.
SteppedSearch searchFrameByFrame(cgEngine& engine, const std::shared_ptr<cgBoard>& board, bool white) {
    SteppedSearch stepped;
    FakeRoutineRunner runner;
    ::testing::internal::CaptureStdout();
    // The callbacks refer to locals of this function, so the loop below has to run until the step
    // answers false before the function may return.
    engine.makeMoveMono([&](cgEngine::AnalysisStep s) { runner.start(std::move(s)); }, board, white,
                        [&](std::vector<cgSimpleMove>& ranked) {
                            stepped.result.moves = ranked;
                            ++stepped.result.completions;
                        },
                        [&](float fraction) {
                            stepped.result.progress.push_back(fraction);
                            stepped.progressFrames.push_back(runner.frames);
                        });
    const int32_t before = board->moveCount;
    EXPECT_TRUE(runner.frame());
    EXPECT_EQ(board->moveCount, before) << "the first frame does no work";
    bool more = runner.frame();  // lists the candidates, then starts on the first
    while (more) {
        // The frame that lists the candidates stays outside this loop, so the measure covers only
        // frames to which the step budget is meant to apply.
        const int32_t played = board->moveCount;
        more = runner.frame();
        stepped.mostPlaysInASearchFrame =
            std::max(stepped.mostPlaysInASearchFrame, board->moveCount - played);
    }
    stepped.result.output = ::testing::internal::GetCapturedStdout();
    stepped.frames = runner.frames;
    return stepped;
}

TEST(cgEngine, FrameByFrame_GivesTheOneCallResultWhateverTheStepBudget) {
    struct Case {
        const char* name;
        const char* fen;
        bool white;
        uint8_t weak, strong, endGame;
    };
    const Case cases[] = {
        {"middle game, captures searched deeper", "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w",
         true, 2, 3, 4},
        {"black to move under a mate threat", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b",
         false, 2, 3, 4},
        {"few candidates at the end-game depth", "8/8/3k4/8/2P5/8/4K3/8 w", true, 1, 1, 4},
        {"promotion ahead", "8/1P6/8/8/8/2k5/8/K7 w", true, 1, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto configure = [&](cgEngine& engine) { engine.searchDepthEndGame = c.endGame; };
        cgEngine oneCall(c.weak, c.strong);
        configure(oneCall);
        const SearchResult expected =
            search(oneCall, std::make_shared<cgBoard>(BoardFromFen(c.fen)), c.white);
        ASSERT_GE(expected.moves.size(), 2u);
        // An hour of step time leaves the position count as the only limit, so a budget of 7
        // allows at most 7 plays per frame. The last entry turns this round: the count never ends
        // a step, and a time of zero ends it at the first clock read, at most 32 plays in.
        struct Budget {
            uint32_t nodes;
            std::chrono::microseconds time;
            uint32_t mostPlays;  // in one frame
        };
        // Positions per step, and a step time of nothing: a step then yields at its first look at the clock.
        const Budget budgets[] = {{1, std::chrono::hours(1), 1},
                                  {7, std::chrono::hours(1), 7},
                                  {300, std::chrono::hours(1), 300},
                                  {std::numeric_limits<uint32_t>::max(), std::chrono::microseconds(0),
                                   cgEngine::NodesPerClockRead}};
        for (const auto& [nodes, time, mostPlays] : budgets) {
            SCOPED_TRACE("budget " + std::to_string(mostPlays));
            cgEngine engine(c.weak, c.strong);
            configure(engine);
            engine.nodesPerStep = nodes;
            engine.stepTime = time;
            auto board = std::make_shared<cgBoard>(BoardFromFen(c.fen));
            const SteppedSearch stepped = searchFrameByFrame(engine, board, c.white);
            ASSERT_EQ(stepped.result.completions, 1);
            ASSERT_EQ(stepped.result.moves.size(), expected.moves.size());
            for (size_t i = 0; i < expected.moves.size(); ++i) {
                // Compared index by index, so candidates with equal scores must also come out in
                // the same order as in the one-call search.
                EXPECT_TRUE(stepped.result.moves[i].sameSquares(expected.moves[i])) << i;
                EXPECT_EQ(stepped.result.moves[i].val, expected.moves[i].val) << i;
            }
            EXPECT_EQ(stepped.result.progress, expected.progress);
            EXPECT_LE(stepped.mostPlaysInASearchFrame, static_cast<int32_t>(mostPlays));
            EXPECT_TRUE(std::is_sorted(stepped.progressFrames.begin(), stepped.progressFrames.end()));
            // With one play per frame, more than ten frames per candidate on average can only come
            // from searches that were suspended and resumed.
            if (mostPlays == 1) {
                EXPECT_GT(stepped.frames, static_cast<int>(expected.moves.size()) * 10)
                    << "a candidate's search spans many frames";
            }
            // A board built from a FEN starts without move history, so an empty list means that
            // every searched move was taken back.
            EXPECT_EQ(board->squares, BoardFromFen(c.fen).squares);
            EXPECT_TRUE(board->moves.empty());
            EXPECT_TRUE(engine.finished);
        }
    }
}

TEST(cgEngine, CancelInsideACandidate_TakesBackWhatTheSearchPlayed) {
    cgEngine engine(3, 3);
    // Five positions per step are too few to finish the first candidate, searched three replies
    // deep, within the six frames below. The cancel therefore lands while its moves are still on
    // the board.
    engine.nodesPerStep = 5;
    auto board = std::make_shared<cgBoard>();
    FakeRoutineRunner runner;
    int completions = 0;
    ::testing::internal::CaptureStdout();
    engine.makeMoveMono([&](cgEngine::AnalysisStep s) { runner.start(std::move(s)); }, board, true,
                        [&](std::vector<cgSimpleMove>&) { ++completions; });
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(runner.frame());
    EXPECT_FALSE(board->moves.empty()) << "the first candidate is still being searched";
    engine.requestCancel();
    // requestCancel only sets a flag; this next frame acts on it, takes back the moves on the path
    // and ends the routine.
    EXPECT_FALSE(runner.frame());
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(board->moves.empty());
    EXPECT_EQ(board->squares, cgBoard().squares);
}

TEST(cgEngine, CancelledSearch_EndsWithoutCompletion) {
    cgEngine engine(1, 1);
    FakeRoutineRunner runner;
    int completions = 0;
    ::testing::internal::CaptureStdout();
    engine.makeMoveMono([&](cgEngine::AnalysisStep s) { runner.start(std::move(s)); },
                        std::make_shared<cgBoard>(), true,
                        [&](std::vector<cgSimpleMove>&) { ++completions; });
    // At depth 1 a candidate fits into one frame, so frames 3 and 4 finish two of them and the
    // cancel falls between candidates. Scores already found must not be handed over.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(runner.frame());
    engine.requestCancel();
    EXPECT_FALSE(runner.frame());
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(engine.finished);
}

}  // namespace
}  // namespace tessel

namespace tessel {
namespace {

// Adds nothing to Behaviour; it gives the tests a component type they can attach to an entity and
// pass as the routine's owner.
class EngineHost : public platform::Behaviour {};

TEST(cgEngine, MakeMoveMono_RunsAsARoutineOfItsOwnerOneCandidatePerFrame) {
    platform::Device device;
    auto* host = platform::Entity::Create("ChessTable")->AddComponent<EngineHost>();
    cgEngine engine(1, 1);
    engine.searchDepthEndGame = 1;
    std::vector<cgSimpleMove> result;
    std::vector<int64_t> progressFrames;
    ::testing::internal::CaptureStdout();
    engine.makeMoveMono(
        *host, std::make_shared<cgBoard>(), true, [&](std::vector<cgSimpleMove>& ranked) { result = ranked; },
        [&](float) { progressFrames.push_back(platform::Time::FrameCount()); });
    // The search needs about 23 frames; the bound of 30 makes one that never finishes fail the
    // checks below instead of hanging the test.
    for (int frame = 0; frame < 30 && !engine.finished; ++frame)
        device.Step(1.0 / 72.0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(engine.finished);
    EXPECT_EQ(result.size(), 20u);
    ASSERT_EQ(progressFrames.size(), 20u);
    // Only the distance between reports is checked, so the test does not depend on the frame
    // number at which the routine started.
    for (size_t i = 1; i < progressFrames.size(); ++i)
        EXPECT_EQ(progressFrames[i], progressFrames[i - 1] + 1);
}

TEST(cgEngine, MakeMoveMono_OnAnInactiveOwnerEndsWithoutCompletion) {
    platform::Device device;
    platform::testing::LogCapture log;
    auto* entity = platform::Entity::Create("ChessTable");
    auto* host = entity->AddComponent<EngineHost>();
    // The owner must be inactive before makeMoveMono is called, since the case under test is a
    // routine that cannot start at all.
    entity->SetActive(false);
    cgEngine engine;
    int completions = 0;
    engine.makeMoveMono(*host, std::make_shared<cgBoard>(), true,
                        [&](std::vector<cgSimpleMove>&) { ++completions; });
    // Gives a routine that was started by mistake the frames it would need to show itself.
    device.StepFrames(3);
    EXPECT_TRUE(engine.finished);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace tessel
