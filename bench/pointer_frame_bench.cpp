// One frame of the input flags and the laser pointer over the home room, started as the app starts
// it, with panels of buttons standing in front of the user, the laser on a button of the first and
// the trigger pressed every few frames. Goal: 60 us a frame over four panels of 24 buttons.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ButtonPanel.h"
#include "bench/HomeRoom.h"
#include "platform/core/Device.h"
#include "platform/events/EventSystem.h"
#include "platform/headset/HeadsetRuntime.h"

namespace {

constexpr double kFrame = 1.0 / 72;
constexpr glm::vec3 kFirstPanel{-3.0f, 1.2f, 2.5f};
// The panel's centre falls between two buttons; this is on the one to its upper right.
constexpr glm::vec3 kOnAButton = kFirstPanel + glm::vec3(0.5f, 0.1f, 0.0f);

void BM_InputAndPointerFrame(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    auto& runtime = platform::HeadsetRuntime::Of(device);
    if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    device.Run([&] {
        for (int p = 0; p < state.range(0); ++p) {
            tessel::bench::BuildButtonPanel(kFirstPanel + glm::vec3(2.0f * static_cast<float>(p), 0, 0), 24);
        }
    });
    // A first pull of the trigger picks the right controller and shows its laser.
    runtime.Aim(platform::ControllerKind::RightTouch, kOnAButton);
    runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
    device.Advance(0.25);
    bool overButton = false;
    device.Run([&] { overButton = platform::events::EventSystem::Current()->IsPointerOverGameObject(); });
    if (!overButton) {
        state.SkipWithError("the laser does not reach a button of the first panel");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 8 == 0) {
            runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
        }
        device.Step(kFrame);
    }
    // Processor time per frame.
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(state.range(0)) + " panels of 24 buttons, per frame");
}
BENCHMARK(BM_InputAndPointerFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
