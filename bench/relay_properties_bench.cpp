// Room-property traffic: four devices in one room, each writing a property every frame, for 10 s of
// simulated time. Reports wall time per run and the deliveries per second of wall time.
// The checkers board update of one square click: both maps written as the room stores them and read
// back as a late joiner rebuilds them (the goal is under 0.5 ms), with the bytes the update carries.
#include <benchmark/benchmark.h>

#include <string>

#include "games/checkers/BoardSerializer.h"
#include "games/checkers/Core.h"
#include "platform/core/Simulation.h"
#include "platform/log/Log.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"

namespace {

using platform::relay::RelayClient;
using platform::relay::RelayService;

// RelayClient::Current() is looked up inside Run, so it resolves to this device's client rather
// than another's. The pointer is dereferenced right after Run, which relies on the lambda having
// run by then.
RelayClient& ClientOf(platform::Device& device) {
    RelayClient* client = nullptr;
    device.Run([&] { client = &RelayClient::Current(); });
    return *client;
}

// Works in two rounds, because joining needs a finished connection: every device connects, three
// frames pass, every device asks for the same room name, three more pass. A device still outside
// the room by then makes the result false.
bool JoinAll(platform::Simulation& sim) {
    for (size_t i = 0; i < sim.Size(); ++i) {
        ClientOf(sim[i]).Connect(platform::relay::RelaySettings{}, "0.1");
    }
    sim.StepFrames(3);
    for (size_t i = 0; i < sim.Size(); ++i) {
        ClientOf(sim[i]).JoinOrCreateRoom("bench", platform::relay::RoomOptions{});
    }
    sim.StepFrames(3);
    for (size_t i = 0; i < sim.Size(); ++i) {
        if (!ClientOf(sim[i]).InRoom()) {
            return false;
        }
    }
    return true;
}

// Indexed by device number, so kDevices in RoomPropertyTraffic must not exceed the four entries. A
// key per device keeps the writers from overwriting each other.
const char* const kSeatKeys[] = {"Seat0", "Seat1", "Seat2", "Seat3"};

void RoomPropertyTraffic(benchmark::State& state) {
    constexpr int kDevices = 4;
    // 72 frames a second for 10 s gives 720 frames, and with four writes in each, 2880 writes per
    // run.
    constexpr int kFrames = 72 * 10;
    uint64_t deliveries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Simulation sim;
        for (int i = 0; i < kDevices; ++i) {
            platform::Device::Options options;
            options.writeLogFile = false;
            sim.AddDevice(options);
        }
        if (!JoinAll(sim)) {
            // SkipWithError only marks the run as failed, so the return is needed to leave the
            // loop.
            state.SkipWithError("devices did not reach the room");
            return;
        }
        int received = 0;
        for (int i = 0; i < kDevices; ++i) {
            ClientOf(sim[i]).OnRoomPropertiesChanged.Add(
                [&received](const platform::relay::Value&) { ++received; });
        }
        // The service is shared and its count is cumulative, so this baseline, taken after
        // joining, keeps earlier traffic out of the run's total.
        uint64_t before = RelayService::Shared().DeliveryCount();
        state.ResumeTiming();

        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < kDevices; ++i) {
                platform::Device& device = sim[i];
                // The frame number is the value, so each write differs from the device's previous
                // one.
                device.Run([&] { RelayClient::Current().SetRoomProperties({{kSeatKeys[i], frame}}); });
            }
            sim.Step(1.0 / 72);
        }

        state.PauseTiming();
        deliveries += RelayService::Shared().DeliveryCount() - before;
        benchmark::DoNotOptimize(received);
        state.ResumeTiming();
    }
    state.counters["messages_per_second"] =
        benchmark::Counter(static_cast<double>(deliveries), benchmark::Counter::kIsRate);
    // Divides the total by the number of iterations, so the figure does not grow when the library
    // chooses to run more of them.
    state.counters["messages_per_run"] =
        benchmark::Counter(static_cast<double>(deliveries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RoomPropertyTraffic)->Unit(benchmark::kMillisecond);

// The board is prepared once and never changed, so every iteration converts the same position.
void CheckersSquareClickUpdate(benchmark::State& state) {
    Checkers::Core core(nullptr);
    core.PrepareBoard(Checkers::UserColor::White);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string squares = Checkers::BoardSerializer::SquaresToJson(core.SquaresMap());
        const std::string checkers = Checkers::BoardSerializer::CheckersToJson(core.CheckersMap());
        auto board = Checkers::BoardSerializer::Parse(squares, checkers);
        if (board.Error) {
            state.SkipWithError(board.Error->c_str());
            return;
        }
        benchmark::DoNotOptimize(board);
        // Assigned rather than summed, so the counter shows the size of one update: both JSON
        // texts together.
        bytes = squares.size() + checkers.size();
    }
    state.counters["bytes_written"] = static_cast<double>(bytes);
}
BENCHMARK(CheckersSquareClickUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
