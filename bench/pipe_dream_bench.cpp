// One frame of a PipeDream advanced board: a step of a turning pipe and a pass of the 16-cell
// connection test with its colours and the completion test. It runs every frame of the game and must
// stay far inside a 72 Hz frame (goal: median under 0.5 ms).
#include <benchmark/benchmark.h>

#include "braingames/puzzles/PD_GamePlayManager.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/BrainGameTemplates.h"

namespace {

void BM_PipeDreamFrameOfATurnAndASixteenCellPass(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    platform::Device::Options options;
    options.writeLogFile = false;
    platform::Device device(options);
    device.Run([&] {
        platform::Random::InitState(57);
        tessel::scenes::RegisterBrainGameTemplates();
        platform::Entity* game = platform::Instantiate("BrainGame_PipeDream");
        auto* pd = game->GetComponent<tessel::PD_GamePlayManager>();
        pd->gameMode = 3;
        pd->SetEnabled(true);
    });
    device.StepFrames(2);
    device.Run([&] {
        auto* pd = platform::FindFirst<tessel::PD_GamePlayManager>();
        int32_t next = 1;
        for (auto _ : state) {
            if (!pd->firstMove) {
                state.PauseTiming();
                pd->clic(pd->instantiatedObjs[static_cast<size_t>(next)].Get());
                next = next % 14 + 1;
                state.ResumeTiming();
            }
            pd->rotate();
            pd->SixteenPathFinder();
            state.PauseTiming();
            pd->StopAllRoutines();  // a solved board stays on the bench
            state.ResumeTiming();
        }
    });
}
BENCHMARK(BM_PipeDreamFrameOfATurnAndASixteenCellPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
