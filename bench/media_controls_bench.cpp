// The per-frame work of the TV's control panels in the home room, started as the runner starts it
// (see HomeRoom.h): both panels' seek step (the pointer's ray cast against the time sliders among
// the room's colliders, with the laser on the TV panel's slider so the time bubble follows it) and
// the controller that hands both panels the player's time and buffered part. Only that work is
// timed, once a frame; the counters are the median and the 99th percentile in milliseconds.
// Goal: a median of 0.05 ms or less.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/HomeRoom.h"
#include "content/media/MPController.h"
#include "content/media/MediaPlayerControls.h"
#include "content/tv/EntertainmentCenterController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/ui/Slider.h"

namespace {

using tessel::MediaPlayerControls;
using tessel::MPController;

constexpr double kFrame = 1.0 / 72;
constexpr int kFrames = 2400;

// The frame methods are the engine's to call; these reach them so that only they are timed.
struct PanelFrame : MediaPlayerControls {
    static void Run(MediaPlayerControls& panel) { (panel.*(&PanelFrame::Update))(); }
};
struct ControllerFrame : MPController {
    static void Run(MPController& controller) { (controller.*(&ControllerFrame::Update))(); }
};

struct TvControls {
    MPController* controller = nullptr;
    std::vector<MediaPlayerControls*> panels;
};

TvControls FindTvControls() {
    TvControls found;
    auto* tv = platform::FindFirst<tessel::EntertainmentCenterController>();
    platform::Entity* screen = tv ? tv->entity()->FindChild("TvPanels/Tv") : nullptr;
    found.controller = screen ? screen->GetComponent<MPController>() : nullptr;
    if (found.controller) {
        for (const auto& panel : found.controller->m_MediaPlayerControls) {
            found.panels.push_back(panel.Get());
        }
    }
    return found;
}

void BM_TvControlPanelsFrame(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    auto& runtime = platform::HeadsetRuntime::Of(device);
    if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    TvControls controls;
    glm::vec3 slider{0.0f};
    device.Run([&] {
        controls = FindTvControls();
        if (controls.panels.size() == 2 && controls.panels[0]->currentTimeSlider) {
            slider = controls.panels[0]->currentTimeSlider->entity()->Position();
        }
    });
    if (!controls.controller || controls.panels.size() != 2) {
        state.SkipWithError("the TV has no controller with two control panels");
        return;
    }
    // A first pull of the trigger picks the right controller and shows its laser.
    runtime.Aim(platform::ControllerKind::RightTouch, slider);
    runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
    device.Advance(0.25);
    bool onSlider = false;
    device.Run([&] { onSlider = controls.panels[0]->mSeekTimeContainer->ActiveSelf(); });
    if (!onSlider) {
        state.SkipWithError("the laser does not reach the TV panel's time slider");
        return;
    }

    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    for (auto _ : state) {
        device.Run([&] {
            milliseconds.push_back(tessel::bench::MillisecondsOf([&] {
                for (MediaPlayerControls* panel : controls.panels) {
                    PanelFrame::Run(*panel);
                }
                ControllerFrame::Run(*controls.controller);
            }));
        });
        device.Step(kFrame);
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.SetLabel("two panels and their controller, per frame");
}
BENCHMARK(BM_TvControlPanelsFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
