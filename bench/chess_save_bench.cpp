// The cost of storing a shared chess game for late joiners: one SaveBoard (the whole game written as
// algebraic notation, then one room-property write) after 100 and after 300 plies, against the frame
// goal of 0.5 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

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

void BM_SaveBoardAtPlies(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    platform::Simulation sim;
    platform::Device& device = sim.AddDevice();
    platform::testing::JoinRoom(sim, device, "ChessSaveBench");
    platform::DeviceScope scope(&device);
    platform::Entity* object = platform::Entity::Create("ChessNetwork");
    auto* network = object->AddComponent<ChessNetworkController>();
    const cgBoard board = gameOfPlies(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        network->SaveBoard(board);
    }
    platform::Log::SetStderrEnabled(true);
    state.counters["plies"] = static_cast<double>(board.moves.size());
    state.counters["goal_ms"] = 0.5;
}
BENCHMARK(BM_SaveBoardAtPlies)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
