// Chess rules and engine speed: perft(5) and perft(6) from the start beside Stockfish's own perft on
// this machine; the engine's time to choose a move on ten middle-game positions at the default depths
// and at the room's depths (3 weak, 4 strong), on the calling thread and frame by frame (the longest
// single frame, frames per move); and one frame of the chess table while its worker searches.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "games/chess/cgBoard.h"
#include "games/chess/cgEngine.h"
#include "games/chess/cgPerft.h"
#include "games/chess/table/ChessTableTemplate.h"
#include "games/chess/table/cgChessBoardScript.h"
#include "games/chess/testing/ChessTesting.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

using namespace tessel;
using Clock = std::chrono::steady_clock;

namespace {

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// This thread's processor time: on a shared machine a step's wall time also holds the time other
// programs had the processor.
double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Best of `runs` for both sides. Stockfish runs in one process, warmed up by a first perft, and each
// perft is timed from the command to its node count, so its start-up never enters the figure.
void BM_PerftFromStartBesideStockfish(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    const int runs = static_cast<int>(state.range(1));
    const uint64_t expected = depth == 5 ? 4865609u : 119060324u;
    double ours = std::numeric_limits<double>::max();
    uint64_t nodes = 0;
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            cgBoard board;
            const auto start = Clock::now();
            nodes = cgPerft::Count(board, depth);
            ours = std::min(ours, millisecondsSince(start));
            benchmark::DoNotOptimize(nodes);
        }
    }
    if (nodes != expected) {
        state.SkipWithError("the perft count from the start is wrong");
        return;
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["ours_ms"] = ours;
    state.counters["ours_nodes_per_s"] = static_cast<double>(nodes) / (ours / 1000.0);

    std::unique_ptr<chesstesting::UciOracle> stockfish = chesstesting::UciOracle::Start();
    if (!stockfish || !stockfish->Perft("startpos", depth)) {
        state.SetLabel("Stockfish not installed");
        return;
    }
    double theirs = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        const std::optional<uint64_t> counted = stockfish->Perft("startpos", depth);
        const double elapsed = millisecondsSince(start);
        if (counted != expected) {
            state.SkipWithError("Stockfish gave no or another perft count");
            return;
        }
        theirs = std::min(theirs, elapsed);
    }
    state.counters["stockfish_ms"] = theirs;
    state.counters["stockfish_nodes_per_s"] = static_cast<double>(nodes) / (theirs / 1000.0);
    state.counters["ratio_ours_to_stockfish"] = ours / theirs;
}
BENCHMARK(BM_PerftFromStartBesideStockfish)
    ->Args({5, 7})
    ->Args({6, 3})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

const std::vector<std::vector<std::string>>& middleGames() {
    static const std::vector<std::vector<std::string>> games = {
        {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4", "g8f6", "e1g1", "f8e7", "f1e1", "b7b5"},
        {"e2e4", "c7c5", "g1f3", "d7d6", "d2d4", "c5d4", "f3d4", "g8f6", "b1c3", "a7a6", "c1e3", "e7e5"},
        {"d2d4", "d7d5", "c2c4", "e7e6", "b1c3", "g8f6", "c1g5", "f8e7", "e2e3", "e8g8", "g1f3", "b8d7"},
        {"d2d4", "g8f6", "c2c4", "g7g6", "b1c3", "f8g7", "e2e4", "d7d6", "g1f3", "e8g8", "f1e2", "e7e5"},
        {"e2e4", "e7e6", "d2d4", "d7d5", "b1c3", "f8b4", "e4e5", "c7c5", "a2a3", "b4c3", "b2c3", "g8e7"},
        {"e2e4", "c7c6", "d2d4", "d7d5", "b1c3", "d5e4", "c3e4", "c8f5", "e4g3", "f5g6", "h2h4", "h7h6"},
        {"c2c4", "e7e5", "b1c3", "g8f6", "g1f3", "b8c6", "g2g3", "d7d5", "c4d5", "f6d5", "f1g2", "d5b6"},
        {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "c2c3", "g8f6", "d2d4", "e5d4", "c3d4", "c5b4"},
        {"d2d4", "d7d5", "g1f3", "g8f6", "c1f4", "e7e6", "e2e3", "c7c5", "c2c3", "b8c6", "b1d2", "f8d6"},
        {"e2e4", "d7d5", "e4d5", "d8d5", "b1c3", "d5a5", "d2d4", "g8f6", "g1f3", "c8f5", "f1c4", "e7e6"},
    };
    return games;
}

// The engine reports on standard output; keep that out of the benchmark's table.
struct QuietOutput {
    std::ostringstream sink;
    std::streambuf* previous = std::cout.rdbuf(sink.rdbuf());
    ~QuietOutput() { std::cout.rdbuf(previous); }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::shared_ptr<cgBoard> positionAfter(const std::vector<std::string>& moves) {
    auto board = std::make_shared<cgBoard>();
    cgPerft::PlayCoordinates(*board, moves);
    return std::make_shared<cgBoard>(board->duplicate());
}

// Arguments: weak and strong depth (4 and 4 are the engine's defaults, 3 and 4 the room's).
void BM_EngineMoveAtDepths(benchmark::State& state) {
    const auto weak = static_cast<uint8_t>(state.range(0));
    const auto strong = static_cast<uint8_t>(state.range(1));
    std::vector<double> times;
    QuietOutput quiet;
    for (auto _ : state) {
        for (const auto& game : middleGames()) {
            auto board = positionAfter(game);
            cgEngine engine(weak, strong);
            const auto start = Clock::now();
            engine.makeMove(board, board->whiteTurnToMove(),
                            [](std::vector<cgSimpleMove>& moves) { benchmark::DoNotOptimize(moves.data()); });
            times.push_back(millisecondsSince(start));
        }
    }
    state.counters["median_ms"] = median(times);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_EngineMoveAtDepths)->Args({4, 4})->Args({3, 4})->Iterations(1)->Unit(benchmark::kMillisecond);

// One frame of a device with the chess table (32 figures, 64 tiles) while the engine searches its reply
// on the worker: the frame only drains the queues, so it stays far below the 0.5 ms goal. Each round
// plays e4 by hand and times the frames until the reply has been played.
void BM_TableFrameWhileTheEngineSearches(benchmark::State& state) {
    QuietOutput quiet;
    platform::Log::SetStderrEnabled(false);
    platform::Device device;
    platform::DeviceScope scope(&device);
    ChessTableTemplate::Register();
    platform::Entity* root = platform::Instantiate(ChessTableTemplate::kTableTemplate,
                                                   glm::vec3(0, 0.8f, 0.55f), glm::quat(1, 0, 0, 0));
    auto* table = root->GetComponent<cgChessBoardScript>();
    std::vector<double> frames;
    for (auto _ : state) {
        table->start(nullptr, cgChessBoardScript::BoardMode::PlayerVsEngine);
        device.StepFrames(2);
        const uint8_t from = table->_abstractBoard->IndexFromCellName("e2");
        const uint8_t to = table->_abstractBoard->IndexFromCellName("e4");
        table->_pieceDown(table->livePieceOn(table->squareAt(from)));
        device.Advance(0.2);
        table->_SelectMoveForPiece(table->squareAt(to));
        while (table->enginePending()) {
            const auto start = Clock::now();
            device.Step(1.0 / 72);
            frames.push_back(millisecondsSince(start));
        }
    }
    // The same table with nothing to search, for comparison.
    std::vector<double> idle;
    for (int i = 0; i < 100; ++i) {
        const auto start = Clock::now();
        device.Step(1.0 / 72);
        idle.push_back(millisecondsSince(start));
    }
    platform::Log::SetStderrEnabled(true);
    state.counters["idle_median_frame_ms"] = median(idle);
    state.counters["median_frame_ms"] = median(frames);
    state.counters["frames_timed"] = static_cast<double>(frames.size());
    state.counters["goal_ms"] = 0.5;
}
BENCHMARK(BM_TableFrameWhileTheEngineSearches)->Iterations(5)->Unit(benchmark::kMillisecond);

// The routine form at the default depths: the longest single step (frame) and how many frames a move
// takes.
void BM_EngineFrameByFrameLongestFrame(benchmark::State& state) {
    std::vector<double> frameTimes;
    std::vector<double> frameCpuTimes;
    std::vector<double> totals;
    std::vector<double> frameCounts;
    QuietOutput quiet;
    for (auto _ : state) {
        for (const auto& game : middleGames()) {
            auto board = positionAfter(game);
            cgEngine engine;
            cgEngine::AnalysisStep step;
            engine.makeMoveMono([&](cgEngine::AnalysisStep s) { step = std::move(s); }, board,
                                board->whiteTurnToMove(), [](std::vector<cgSimpleMove>&) {});
            double total = 0;
            int frames = 0;
            for (bool more = true; more; ++frames) {
                const auto start = Clock::now();
                const double cpuStart = threadCpuMilliseconds();
                more = step();
                const double frame = millisecondsSince(start);
                frameCpuTimes.push_back(threadCpuMilliseconds() - cpuStart);
                frameTimes.push_back(frame);
                total += frame;
            }
            totals.push_back(total);
            frameCounts.push_back(frames);
        }
    }
    std::sort(frameTimes.begin(), frameTimes.end());
    state.counters["longest_frame_ms"] = frameTimes.back();
    state.counters["p99_frame_ms"] = frameTimes[frameTimes.size() * 99 / 100];
    state.counters["longest_frame_cpu_ms"] = *std::max_element(frameCpuTimes.begin(), frameCpuTimes.end());
    state.counters["median_search_ms"] = median(totals);
    state.counters["median_frames_per_move"] = median(frameCounts);
    state.counters["most_frames_per_move"] = *std::max_element(frameCounts.begin(), frameCounts.end());
    state.counters["step_time_ms"] =
        std::chrono::duration<double, std::milli>(cgEngine::DefaultStepTime).count();
}
BENCHMARK(BM_EngineFrameByFrameLongestFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
