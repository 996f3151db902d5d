// Repeated grid searches and pool hand-outs, with every heap allocation counted through a replaced
// global operator new: after the first search on a search-data record a search allocates nothing, and
// after the first hand-outs a pool's get and return allocate nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <climits>
#include <queue>
#include <random>
#include <vector>

#include "bench/AllocationCount.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneRegistry.h"
#include "toolkit/audio/AudioClipCategory.h"
#include "toolkit/audio/AudioPlayerTemplates.h"
#include "toolkit/audio/KFAudio.h"
#include "toolkit/audio/SingleAudioClip.h"
#include "toolkit/pathfinding/AStarSearch.h"
#include "toolkit/pathfinding/SquareGrid.h"
#include "toolkit/pooling/KFObjectPool.h"
#include "toolkit/pooling/KFObjectPooler.h"

namespace {

using Kettleforge::IntPoint;
using namespace Kettleforge::Pathfinding;

// A 100 x 100 grid with a few walls and random costs from 1 to 5.
void FillGrid(SquareGrid& grid) {
    std::mt19937 random(99);
    for (int32_t wall = 10; wall < 100; wall += 20) {
        for (int32_t y = 0; y < 90; ++y) {
            grid.AddBlocked({wall, (wall / 20) % 2 == 0 ? y : y + 10});
        }
    }
    for (int i = 0; i < 3000; ++i) {
        grid.AddCost({static_cast<int32_t>(random() % 100), static_cast<int32_t>(random() % 100)},
                     static_cast<int32_t>(random() % 5), false);
    }
}

// Searches from corner to corner, over and over on the same search data, and reports the time and the
// heap allocations of one search. The first search grows the data's containers to what the grid needs.
void RunGridSearches(benchmark::State& state, SquareGrid& grid) {
    AStarSearchData data;
    data.Reset({0, 0}, {99, 99});
    AStarSearch::MakePath(grid, data);
    benchmark::DoNotOptimize(data.Path().size());

    int64_t before = tessel::bench::AllocationCount();
    for (auto _ : state) {
        data.Reset({0, 0}, {99, 99});
        AStarSearch::MakePath(grid, data);
        benchmark::DoNotOptimize(data.Path().size());
    }
    int64_t allocations = tessel::bench::AllocationCount() - before;
    state.counters["allocs_per_search"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["seconds_per_search"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["reached_cells"] = static_cast<double>(data.ReachedCount());
}

void BM_GridSearch100x100Open(benchmark::State& state) {
    SquareGrid grid(100, 100, 1);
    RunGridSearches(state, grid);
}
BENCHMARK(BM_GridSearch100x100Open)->Unit(benchmark::kMillisecond);

// For comparison in the same run: a plain heap-based Dijkstra over the same open grid, with flat arrays.
void BM_PlainDijkstra100x100Open(benchmark::State& state) {
    SquareGrid grid(100, 100, 1);
    std::vector<int32_t> best(100 * 100);
    using Item = std::pair<int32_t, int32_t>;  // cost, cell index
    std::array<IntPoint, 4> neighbours;
    for (auto _ : state) {
        std::fill(best.begin(), best.end(), INT32_MAX);
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        best[0] = 0;
        open.push({0, 0});
        while (!open.empty()) {
            auto [cost, index] = open.top();
            open.pop();
            if (index == 100 * 100 - 1) {
                break;
            }
            if (cost > best[static_cast<size_t>(index)]) {
                continue;
            }
            const IntPoint cell{index % 100, index / 100};
            const int32_t count = grid.NeighborsNoAlloc(cell, neighbours);
            for (int32_t i = 0; i < count; ++i) {
                const IntPoint next = neighbours[static_cast<size_t>(i)];
                const int32_t nextCost = cost + grid.Cost(cell, next);
                int32_t& known = best[static_cast<size_t>(next.x + 100 * next.y)];
                if (nextCost < known) {
                    known = nextCost;
                    open.push({nextCost, next.x + 100 * next.y});
                }
            }
        }
        benchmark::DoNotOptimize(best.back());
    }
}
BENCHMARK(BM_PlainDijkstra100x100Open)->Unit(benchmark::kMillisecond);

void BM_GridSearch100x100(benchmark::State& state) {
    SquareGrid grid(100, 100, 1);
    FillGrid(grid);
    RunGridSearches(state, grid);
}
BENCHMARK(BM_GridSearch100x100)->Unit(benchmark::kMillisecond);

void BM_PoolGetReturn(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    platform::Device device;
    platform::TemplateRegistry::Register("BenchPooled",
                                         [] { return platform::Entity::Create("BenchPooled"); });
    platform::Entity* holding = platform::Entity::Create("holding");
    Kettleforge::Pooling::KFObjectPool pool("bench", 1, "BenchPooled", holding, 8);
    pool.InitPool();
    platform::Entity* parent = platform::Entity::Create("parent");
    // Warm-up: the first hand-outs may size the pool's and the engine's reused lists.
    for (int i = 0; i < 16; ++i) {
        pool.Return(pool.Get({1, 2, 3}, parent));
    }

    int64_t before = tessel::bench::AllocationCount();
    for (auto _ : state) {
        platform::Entity* copy = pool.Get({1, 2, 3}, parent);
        benchmark::DoNotOptimize(copy);
        pool.Return(copy);
    }
    state.counters["allocs_per_get_return"] =
        benchmark::Counter(static_cast<double>(tessel::bench::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["copies_made"] = pool.NumCreated();
}
BENCHMARK(BM_PoolGetReturn);

using namespace Kettleforge::Audio;

// A manager with one ordinary and two cross-fading categories, each with one long clip.
KFAudio* BuildAudioScene() {
    RegisterAudioPlayerTemplates("BenchSimplePlayer", "BenchCrossPlayer");
    platform::Entity* pooler = platform::Entity::Create("Pooler");
    pooler->SetTag(Kettleforge::Pooling::KFObjectPooler::Tag);
    pooler->AddComponent<Kettleforge::Pooling::KFObjectPooler>();

    platform::Entity* audio = platform::Entity::Create("Audio");
    audio->SetActive(false);
    audio->SetTag(KFAudio::Tag);
    auto* manager = audio->AddComponent<KFAudio>();
    manager->SimpleAudioPlayerPoolTemplate = "BenchSimplePlayer";
    manager->CrossFadeAudioPlayerPoolTemplate = "BenchCrossPlayer";
    const std::pair<const char*, bool> categories[] = {{"sfx", false}, {"music", true}, {"ambience", true}};
    for (const auto& [key, crossFade] : categories) {
        platform::Entity* object = platform::Entity::Create(key, audio);
        auto* category = object->AddComponent<AudioClipCategory>();
        category->CategoryKey = key;
        category->IsUseCrossFade = crossFade;
        auto* clip =
            platform::Entity::Create(std::string(key) + "-clip", object)->AddComponent<SingleAudioClip>();
        clip->Clip = std::make_shared<platform::AudioClip>(key, 100000.0f);
    }
    audio->SetActive(true);
    return manager;
}

// One frame of the whole device while 64 simple players fade in and follow moving objects and two
// cross-fade players fade.
void BM_AudioFrame(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    platform::Device device;
    KFAudio* manager = BuildAudioScene();
    manager->EffectsSourcePoolSize = 64;
    std::vector<platform::Entity*> targets;
    for (int i = 0; i < 64; ++i) {
        targets.push_back(platform::Entity::Create("Target"));
        manager->PlaySound("sfx-clip", 10000.0f, 1, targets.back());
    }
    manager->PlaySound("music-clip", 10000.0f);
    manager->PlaySound("ambience-clip", 10000.0f);
    float x = 0;
    for (auto _ : state) {
        x += 0.01f;
        for (platform::Entity* target : targets) {
            target->SetPosition({x, 0, 0});
        }
        device.Step(1.0 / 72);
    }
    state.counters["playing"] = static_cast<double>(manager->ActivePlayerCount());
}
BENCHMARK(BM_AudioFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
