// One frame of a SwapPuzzles round on a 5 x 5 board in the brain-games scene: the game's copy from
// its template with its menu, manager, picker and score system, the advanced game's fourth picture
// shuffling, its tiles checking their homes and the completion poll walking the board. The round is
// dealt again every 300 frames, so the shuffle's tweens run within the timed frames. Goal: a median
// of 0.5 ms or less.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FrameTimes.h"
#include "braingames/frame/UIManager.h"
#include "braingames/puzzles/SwapPuzzle_GamePlayManager.h"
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
constexpr int kFramesPerRound = 300;

void BM_SwapPuzzleFrame(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    platform::Device device;
    tessel::SwapPuzzle_GamePlayManager* manager = nullptr;
    device.Run([&] {
        platform::Random::InitState(44);
        tessel::RegisterAppScenes();
        platform::SceneManager::Current().LoadScene("BrainGames");
    });
    device.Advance(1.0, 72.0);
    device.Run([&] {
        Entity* game = platform::Instantiate("BrainGame_SwapPuzzles");
        auto* menu = game->GetComponent<tessel::UIManager>();
        manager = game->GetComponent<tessel::SwapPuzzle_GamePlayManager>();
        device.StepFrames(2, kFrame);
        menu->PlayBtn();
        menu->AdvancedMode();
    });
    device.Advance(tessel::UIManager::kStartDelaySeconds + 0.5, 72.0);
    // The fourth picture of an advanced game: five by five tiles.
    auto deal = [&] {
        device.Run([&] {
            manager->StopAllRoutines();
            manager->DestroyAllObjects();
            manager->Complete = false;
            manager->times = 3;
            manager->Height = manager->Width = 5;
            manager->Randomlistcollector.clear();
            manager->Spawn();
        });
        device.Advance(2.5, 72.0);
    };
    deal();
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kFramesPerRound == 0) {
            state.PauseTiming();
            deal();
            state.ResumeTiming();
        }
        milliseconds.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    state.counters["tiles"] = static_cast<double>(manager->gb.size());
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_SwapPuzzleFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
