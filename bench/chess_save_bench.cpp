// The cost of storing a shared chess game for late joiners, against the frame goal of 0.5 ms:
// - one SaveBoard as the game reaches 100 and 300 plies, the game up to the ply before already
//   stored (as it is when the moves are played one by one): the new move's text, then one
//   room-property write;
// - one SaveBoard of the same games after a move was taken back, which writes the whole game again.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/FrameTimes.h"
#include "games/chess/cgBoard.h"
#include "games/chess/room/ChessNetworkController.h"
#include "games/chess/table/cgChessBoardScript.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/log/Log.h"
#include "platform/testing/RelayPeers.h"

using namespace tessel;

namespace {

// A long game without an end: each ply plays a legal move picked by a fixed stride through the list,
// taking back the last one whenever a side is left without moves.
cgBoard gameOfPlies(int plies) {
    cgBoard board;
    int step = 0;
    while (static_cast<int>(board.moves.size()) < plies) {
        std::vector<cgSimpleMove> moves = board.findStrictLegalMoves(board.whiteTurnToMove());
        std::erase_if(moves, [&board](const cgSimpleMove& move) { return !board.verifyLegality(move); });
        if (moves.empty()) {
            board.revert();
            ++step;
            continue;
        }
        board.move(moves[static_cast<size_t>(step * 7 + 3) % moves.size()]);
        ++step;
    }
    return board;
}

// A client in a room with a chess table whose saves reach the relay.
struct SavingClient {
    platform::Simulation sim;
    platform::Device& device = sim.AddDevice();
    ChessNetworkController* network = nullptr;

    SavingClient() {
        platform::testing::JoinRoom(sim, device, "ChessSaveBench");
        platform::DeviceScope scope(&device);
        network = platform::Entity::Create("ChessNetwork")->AddComponent<ChessNetworkController>();
    }
    void Save(const cgBoard& board) {
        platform::DeviceScope scope(&device);
        network->SaveBoard(board);
    }
};

// Times one save per iteration (the set-up before it is not timed) and reports the median and the
// 99th percentile.
template <typename Prepare>
void timeSaves(benchmark::State& state, SavingClient& client, const cgBoard& counted, Prepare prepare) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const cgBoard& board = prepare();
        milliseconds.push_back(bench::MillisecondsOf([&] { client.Save(board); }));
    }
    state.counters["median_ms"] = bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = bench::Percentile(milliseconds, 0.99);
    state.counters["plies"] = static_cast<double>(counted.moves.size());
    state.counters["goal_ms"] = 0.5;
}

void BM_SaveBoardAtPlies(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    SavingClient client;
    const cgBoard game = gameOfPlies(static_cast<int>(state.range(0)));
    cgBoard before = game;
    before.revert();
    cgBoard board;
    timeSaves(state, client, game, [&]() -> const cgBoard& {
        board = before;
        client.Save(board);
        cgSimpleMove last = game.moves.back();
        board.move(last);
        return board;
    });
    platform::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_SaveBoardAtPlies)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_SaveBoardAfterTakeBack(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    SavingClient client;
    const cgBoard game = gameOfPlies(static_cast<int>(state.range(0)));
    cgBoard takenBack = game;
    takenBack.revert();
    timeSaves(state, client, takenBack, [&]() -> const cgBoard& {
        client.Save(game);
        return takenBack;
    });
    platform::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_SaveBoardAfterTakeBack)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
