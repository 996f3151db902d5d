// One frame of 1,200 running tweens (the most the home room runs at once, with room to spare).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace {

void BM_Frame_1200RunningTweens(benchmark::State& state) {
    platform::Device device;
    // The entity and tween calls below take no device argument, so the scope is opened before them
    // and lasts to the end of the benchmark.
    platform::DeviceScope scope(&device);
    platform::Tweens::SetCapacity(1200);
    // Sized once and never grown: the tweens keep raw pointers to its elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(600, 0);
    std::vector<platform::Entity*> entities;
    for (int i = 0; i < 600; ++i) {
        entities.push_back(platform::Entity::Create("Item"));
    }
    // Each pass starts two tweens, one on a float and one on an entity's position, so 600 passes
    // fill the capacity of 1200.
    for (int i = 0; i < 600; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        platform::Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1, 2)
            .SetLoops(-1, platform::LoopType::Yoyo);
        platform::Tweens::LocalMove(entities[static_cast<size_t>(i)], {1, 2, 3}, 1.5f)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    for (auto _ : state) {
        device.Step(1.0 / 72.0);
    }
    state.counters["tweens"] = static_cast<double>(platform::Tweens::PlayingCount());
    state.SetLabel("per frame");
}
BENCHMARK(BM_Frame_1200RunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
