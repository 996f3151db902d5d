// One frame of a flock of 10, 100 and 500 members on the device, each member finding its neighbours,
// steering and moving. Counters: the median and 99th percentile frame in milliseconds, and the heap
// allocations of a frame once the flock has flown its first frames. Goals: the default flock of 10
// within 0.05 ms a frame, with no allocation per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/FrameTimes.h"
#include "home/scenery/BoidController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "scenes/DevToolsScene.h"

namespace {

constexpr double kFrame = 1.0 / 72.0;
constexpr int kFrames = 400;

void BM_FlockFrame(benchmark::State& state) {
    platform::Device device;
    device.Run([&] {
        tessel::scenes::RegisterDevToolsTemplates();
        platform::Entity* flock = platform::Entity::Create("Flock");
        auto* controller = flock->AddComponent<tessel::BoidController>();
        controller->boidPrefab = tessel::scenes::kFlockMemberTemplate;
        controller->spawnCount = static_cast<int32_t>(state.range(0));
    });
    device.StepFrames(10, kFrame);

    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    const int64_t before = tessel::bench::ThreadAllocationCount();
    for (auto _ : state) {
        milliseconds.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    const int64_t allocations = tessel::bench::ThreadAllocationCount() - before;
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations > 0 ? allocations : 0) / static_cast<double>(milliseconds.size());
    state.SetLabel(std::to_string(state.range(0)) + " members");
}
BENCHMARK(BM_FlockFrame)->Arg(0)->Arg(10)->Arg(100)->Arg(500)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
