// The bot's choice of a move for Black in a few mid-game positions, and perft from the start.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "games/checkers/Core.h"
#include "games/checkers/Perft.h"

namespace {

// The id fixes the piece's colour and the square says where it stands now: {21, 28, false} is
// piece 21, an ordinary one, on square 28.
struct Piece {
    int32_t id;
    int32_t square;
    bool king;
};

// Sets up a core with Black to move and the bot's move active. The ids must be ones that have a
// start colour, because the result of StartColorOf is dereferenced without a test.
std::unique_ptr<Checkers::Core> MakePosition(const std::vector<Piece>& pieces) {
    Checkers::SquaresData squares;
    // All 64 squares go in before any checker, since each checker looks up its square in this
    // table when it is made.
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            int32_t id = Checkers::Square::IdOf(x, y);
            squares.Insert(id, std::make_shared<Checkers::Square>(id, Checkers::Position(x, y),
                                                                  Checkers::Square::ColorOf(x, y)));
        }
    }
    Checkers::CheckersData checkers;
    for (const Piece& piece : pieces) {
        auto checker = std::make_shared<Checkers::Checker>(piece.id, squares.Get(piece.square),
                                                           *Checkers::Core::StartColorOf(piece.id));
        checker->IsSuperChecker = piece.king;
        checkers.Insert(piece.id, checker);
    }
    auto core = std::make_unique<Checkers::Core>(nullptr);
    // A returned error means the position was refused; stopping the whole program here keeps a
    // mistyped table from yielding a timing.
    if (auto error = core->PrepareBoardFromExistingBoard(squares, checkers)) {
        std::fprintf(stderr, "bad benchmark position: %s\n", error->c_str());
        std::abort();
    }
    core->SetCurrentMoveColor(Checkers::CheckerColor::Black);
    core->SetBotMoveActive(true);
    return core;
}

// The table is built on the first call and then handed out by reference. A benchmark's argument is
// an index into it, so a new position also needs its own Arg on BM_BotChoosesMove.
const std::vector<std::vector<Piece>>& Positions() {
    static const std::vector<std::vector<Piece>> positions = {
        // Opening development: twelve a side, no capture.
        {{1, 1, false},   {3, 3, false},   {5, 5, false},   {7, 7, false},   {8, 8, false},
         {10, 10, false}, {12, 12, false}, {14, 14, false}, {17, 17, false}, {19, 19, false},
         {21, 28, false}, {23, 23, false}, {62, 62, false}, {60, 60, false}, {58, 58, false},
         {56, 56, false}, {55, 55, false}, {53, 53, false}, {51, 51, false}, {49, 49, false},
         {46, 46, false}, {44, 44, false}, {42, 33, false}, {40, 40, false}},
        // Middle game with a compulsory capture for Black.
        {{1, 1, false},
         {3, 3, false},
         {8, 10, false},
         {12, 12, false},
         {17, 19, false},
         {19, 26, false},
         {21, 30, false},
         {62, 62, false},
         {60, 60, false},
         {53, 37, false},
         {51, 51, false},
         {44, 35, false},
         {42, 42, false},
         {40, 40, false}},
        // Kings in the end game.
        {{1, 19, true}, {3, 37, true}, {5, 12, false}, {62, 28, true}, {60, 46, false}, {58, 53, false}},
    };
    return positions;
}

void BM_BotChoosesMove(benchmark::State& state) {
    auto core = MakePosition(Positions()[static_cast<size_t>(state.range(0))]);
    size_t draw = 0;
    for (auto _ : state) {
        // Stands in for a random pick with a counter that carries on between iterations: asked
        // with a count of 3 each time, it answers 0, 1, 2, 0. Runs are therefore repeatable, yet
        // equal choices still take turns. The count must not be 0, as it is the divisor.
        auto choice = core->ChooseBotMove([&draw](size_t count) { return draw++ % count; });
        benchmark::DoNotOptimize(choice);
    }
}
BENCHMARK(BM_BotChoosesMove)->Arg(0)->Arg(1)->Arg(2);

// Whole turns counted from the start position to the depth given (3,963,680 at depth 9).
void BM_CheckersPerft(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = Checkers::Perft::FromStart(depth);
        benchmark::DoNotOptimize(nodes);
    }
    // The node count of a single perft, taken from the last iteration, not a sum over them.
    state.counters["nodes"] = static_cast<double>(nodes);
    // Total nodes over all iterations divided by the elapsed time: two passes of 3,963,680 nodes
    // in one second show as 7,927,360.
    state.counters["nodes_per_second"] = benchmark::Counter(
        static_cast<double>(nodes) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // A rate turned upside down, which gives the seconds for one perft: two iterations in one
    // second are 2 per second, inverted to 0.5.
    state.counters["seconds"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// UseRealTime makes both rate counters divide by wall time instead of processor time.
BENCHMARK(BM_CheckersPerft)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
