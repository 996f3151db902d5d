// One frame of GravityBlocks in the brain-games scene: the game's copy from its template with its
// menu, countdown, manager and score system, an advanced level of eighteen blocks standing on its
// floor under the physics world. Every 300 frames the level is dealt again, so its blocks fall and
// settle within the timed frames as they do after a failed level. Goal: a median of 0.5 ms or less.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FrameTimes.h"
#include "braingames/frame/UIManager.h"
#include "braingames/puzzles/GB_GamePlayManager.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/AppScenes.h"

namespace {

using platform::Entity;

constexpr double kFrame = 1.0 / 72;
constexpr int kFrames = 3000;
constexpr int kFramesPerDeal = 300;
constexpr const char* kEighteenBlocks = "GravityBlocks/Advanced3";

int32_t Blocks(const tessel::GB_GamePlayManager& manager) {
    const Entity* stack = manager.currentLoaded ? manager.currentLoaded->FindChild("ObjectClone") : nullptr;
    return stack ? stack->ChildCount() : 0;
}

void BM_GravityBlocksFrame(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    platform::Device device;
    tessel::GB_GamePlayManager* manager = nullptr;
    device.Run([&] {
        platform::Random::InitState(56);
        tessel::RegisterAppScenes();
        platform::SceneManager::Current().LoadScene("BrainGames");
    });
    device.Advance(1.0, 72.0);
    device.Run([&] {
        Entity* game = platform::Instantiate("BrainGame_GravityBlocks");
        auto* menu = game->GetComponent<tessel::UIManager>();
        manager = game->GetComponent<tessel::GB_GamePlayManager>();
        device.StepFrames(2, kFrame);
        menu->PlayBtn();
        menu->AdvancedMode();
    });
    device.Advance(tessel::UIManager::kStartDelaySeconds + 1.0, 72.0);
    auto deal = [&] {
        device.Run([&] {
            manager->lastLoaded = kEighteenBlocks;
            manager->ReloadLast();
        });
    };
    deal();
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kFramesPerDeal == 0) {
            state.PauseTiming();
            deal();
            state.ResumeTiming();
        }
        milliseconds.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    state.counters["blocks"] = static_cast<double>(Blocks(*manager));
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_GravityBlocksFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
