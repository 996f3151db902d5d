// One frame of the teleport arc: 50 segments, each a ray against a physics scene of 300 boxes laid
// out beside the arc's path, so that every segment is cast and none is stopped early (the arc's
// slowest frame). Each frame is timed on its own; the counters are the median and the 99th
// percentile in milliseconds. Goal: a median of 0.15 ms or less, under a third of the home room's
// 0.5 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "home/teleport/Bezier.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"

namespace {

constexpr double kFrame = 1.0 / 72;
constexpr int kFrames = 2000;
constexpr int kBoxes = 300;

void BuildBoxes() {
    for (int i = 0; i < kBoxes; ++i) {
        platform::Entity* box = platform::Entity::Create("Box" + std::to_string(i));
        float side = i % 2 == 0 ? 1.0f : -1.0f;
        box->SetPosition(
            {side * (3.0f + static_cast<float>(i % 10)), 0.5f, static_cast<float>(i / 10) - 5.0f});
        box->AddComponent<platform::BoxCollider>(glm::vec3(0.8f));
    }
}

void BM_TeleportArcFrame(benchmark::State& state) {
    platform::Device device;
    tessel::Bezier* arc = nullptr;
    device.Run([&arc] {
        BuildBoxes();
        platform::Entity* object = platform::Entity::Create("Arc");
        object->SetPosition({0.0f, 1.2f, 0.0f});
        object->AddComponent<platform::LineRenderer>();
        arc = object->AddComponent<tessel::Bezier>();
        platform::Entity* target = platform::Entity::Create("Target");
        target->SetPosition({0.0f, 0.0f, 6.0f});
        arc->SetNewTarget(target);
    });
    device.StepFrames(2);

    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        device.Step(kFrame);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(took.count());
    }
    int points = 0;
    bool ended = true;
    device.Run([&] {
        points = arc->entity()->GetComponent<platform::LineRenderer>()->PositionCount();
        ended = arc->endPointDetected;
    });
    if (points != 51 || ended) {
        state.SkipWithError("the arc did not run its whole length");
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.SetLabel(std::to_string(milliseconds.size()) + " arc frames");
}
BENCHMARK(BM_TeleportArcFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
