// Cost of one frame of the device's loop with many updating components and pending invocations, of a
// frame where few of many components update, and of look-ups by type.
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

// 10,000 behaviours of which range(0) update; the others override no per-frame method.
void BM_FrameWithFewUpdatingAmongMany(benchmark::State& state) {
    constexpr int64_t kComponents = 10000;
    platform::Device device;
    device.Run([&] {
        for (int64_t i = 0; i < kComponents; ++i) {
            auto* entity = platform::Entity::Create("Object");
            if (i < state.range(0)) {
                entity->AddComponent<Ticker>();
            } else {
                entity->AddComponent<Idle>();
            }
        }
    });
    device.Step(1.0 / 90);
    for (auto _ : state) {
        device.Step(1.0 / 90);
    }
    state.SetLabel(std::to_string(state.range(0)) + " of 10000 components update");
}
BENCHMARK(BM_FrameWithFewUpdatingAmongMany)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct NeverCreated : platform::Behaviour {};

// FindFirst of a type that no component has, among range(0) components.
void BM_FindFirstMiss(benchmark::State& state) {
    platform::Device device;
    device.Run([&] {
        for (int64_t i = 0; i < state.range(0); ++i) {
            platform::Entity::Create("Object")->AddComponent<Idle>();
        }
    });
    device.Step(1.0 / 90);
    device.Run([&] {
        for (auto _ : state) {
            benchmark::DoNotOptimize(platform::FindFirst<NeverCreated>());
        }
    });
    state.SetLabel("miss among " + std::to_string(state.range(0)) + " components");
}
BENCHMARK(BM_FindFirstMiss)->Arg(10000)->Unit(benchmark::kMicrosecond);

// FindFirst of the last-created of range(0) components of one type (all on inactive entities but
// the last, so the walk visits them all).
void BM_FindFirstLastOfMany(benchmark::State& state) {
    platform::Device device;
    device.Run([&] {
        for (int64_t i = 0; i < state.range(0); ++i) {
            auto* entity = platform::Entity::Create("Object");
            entity->AddComponent<Ticker>();
            entity->SetActive(i + 1 == state.range(0));
        }
        for (int64_t i = 0; i < state.range(0); ++i) {
            platform::Entity::Create("Other")->AddComponent<Idle>();
        }
    });
    device.Run([&] {
        for (auto _ : state) {
            benchmark::DoNotOptimize(platform::FindFirst<Ticker>());
        }
    });
    state.SetLabel("hit after " + std::to_string(state.range(0)) + " inactive of its type");
}
BENCHMARK(BM_FindFirstLastOfMany)->Arg(1000)->Unit(benchmark::kMicrosecond);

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
