// Cost of one frame of the device's loop with many updating components and pending invocations.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

namespace {

struct Ticker : platform::Behaviour {
    float value = 0;
    void Update() override { value += static_cast<float>(platform::Time::DeltaTime()); }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    platform::Device device;
    device.Run([&] {
        for (int64_t i = 0; i < state.range(0); ++i) {
            platform::Entity::Create("Ticker")->AddComponent<Ticker>();
        }
    });
    device.Step(1.0 / 90);
    for (auto _ : state) {
        device.Step(1.0 / 90);
    }
    state.SetLabel(std::to_string(state.range(0)) + " components");
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Idle : platform::Behaviour {};

void BM_FrameWithPendingInvocations(benchmark::State& state) {
    platform::Device device;
    device.Run([&] {
        auto* owner = platform::Entity::Create("Owner")->AddComponent<Idle>();
        for (int64_t i = 0; i < state.range(0); ++i) {
            owner->Invoke("Later", 3600.0f, [] {});
        }
    });
    for (auto _ : state) {
        device.Step(1.0 / 90);
    }
    state.SetLabel(std::to_string(state.range(0)) + " pending invocations");
}
BENCHMARK(BM_FrameWithPendingInvocations)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
