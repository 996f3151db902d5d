// One frame of the Memory Wall while a 7 x 7 wall of tiles flies into place: each tile's flight,
// the grid's populate routine and the arrivals, with the wall built anew whenever it stands. Goal:
// a median frame within the app's 0.5 ms budget.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FrameTimes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "scenes/MemoryWallShellScene.h"
#include "training/minigames/memorywall/Grid.h"
#include "training/minigames/memorywall/MaterialsDispenser.h"

namespace {

namespace Wall = Mindloft::MiniGames::MemoryWall;

// Simulated seconds per step, not measured time: 72 steps move the wall's flight on by one second,
// however long they take to run.
constexpr double kFrame = 1.0 / 72;
constexpr int kRows = 7;
constexpr int kCols = 7;

Wall::GridConfig ShellTiming() {
    Wall::GridConfig config;
    config.SpawnRadius = 12.0f;
    config.PopulateDuration = 1.5f;
    config.TilesSpacing = 0.1f;
    config.DistanceFromPlayer = 5.0f;
    config.DestroyDuration = 0.6f;
    config.DestroyDelay = 0.03f;
    config.PopulateDelay = 0.05f;
    return config;
}

void BM_MemoryWallPopulateFrame(benchmark::State& state) {
    platform::Device device;
    Wall::Grid* grid = nullptr;
    bool standing = false;
    device.Run([&] {
        tessel::scenes::RegisterMemoryWallTemplates();
        platform::Entity* object = platform::Entity::Create("MemoryWallGrid");
        object->SetPosition({0.0f, 1.6f, 0.0f});
        auto* dispenser = object->AddComponent<Wall::MaterialsDispenser>();
        dispenser->_referenceMaterial = std::make_shared<platform::Material>("MemoryWall/Tile");
        grid = object->AddComponent<Wall::Grid>();
        grid->_tilePrefab = tessel::scenes::kMemoryWallTileTemplate;
        grid->_materialsDispenser = platform::Ref<Wall::MaterialsDispenser>(dispenser);
        grid->Config(ShellTiming());
        grid->Generate(kRows, kCols);
        // The callback only raises a flag. The loop below reads it between frames and starts the
        // next flight there, so no rebuild runs inside a timed step.
        grid->Populate([&](Wall::Grid*) { standing = true; });
    });
    std::vector<double> frames;
    for (auto _ : state) {
        if (standing) {
            // Neither figure includes the restart: the pause keeps it out of the library's own
            // time, and the samples in `frames` cover Step alone.
            state.PauseTiming();
            // Cleared before Populate is called, so that an arrival reported during that call
            // would not be wiped out.
            standing = false;
            device.Run([&] {
                grid->Destroy();
                grid->Populate([&](Wall::Grid*) { standing = true; });
            });
            state.ResumeTiming();
        }
        // Each frame is kept as its own sample because the library reports an average, which would
        // hide the slow frames that p95 shows.
        frames.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    if (!frames.empty()) {
        state.counters["median_ms"] = tessel::bench::Percentile(frames, 0.5);
        state.counters["p95_ms"] = tessel::bench::Percentile(frames, 0.95);
    }
    state.SetLabel("7 x 7 tiles flying in, per frame");
}
// With no fixed iteration count the library chooses it and may call the function several times;
// each call starts with a new device, grid and sample list.
BENCHMARK(BM_MemoryWallPopulateFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
