// One frame of the whole app in the home room, started as the runner starts it: the sample device's
// shared storage (local-files mode), the sample user signed in, the start scene loading the home
// scene, the headset mounted. A panel of buttons stands in the room and the laser sweeps across it
// every frame, pressing the trigger now and then. Each frame is timed on its own; the counters are
// the median and the 99th percentile in milliseconds. Goal: a median of 0.5 ms or less.
// The second benchmark times the same room with the TV's clip playing beside it paused, in blocks of
// a second each, and gives the ratio of the two medians. Goal: below 1.25 (the decoded picture is
// handed to the screens, not copied into them).
// The third times the home room's widgets on their own, in a frame with 20 labels facing the camera,
// 10 head-following panels, a look-activated group casting its ray and a pulsing panel highlight.
// Goal: a median well within 0.05 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/ButtonPanel.h"
#include "bench/FrameTimes.h"
#include "bench/HomeRoom.h"
#include "content/tv/EntertainmentCenterController.h"
#include "home/ui/ControllerAttachedDockButton.h"
#include "home/widgets/FollowGaze.h"
#include "home/widgets/LookAtCamera.h"
#include "home/widgets/PanelHighlighter.h"
#include "home/widgets/ShowOnLook.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/media/VideoControl.h"
#include "platform/media/VideoPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/VideoScreens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"

namespace {

constexpr double kFrame = 1.0 / 72;
constexpr int kFrames = 2400;
constexpr glm::vec3 kPanelCentre{0.0f, 1.2f, 2.5f};

// Across the panel's third row of buttons and back, once every two seconds.
glm::vec3 SweepPoint(int frame) {
    constexpr int kPeriod = 144;
    float phase = static_cast<float>(frame % kPeriod) / kPeriod;
    float across = phase < 0.5f ? phase * 2 : (1 - phase) * 2;
    return kPanelCentre + glm::vec3(-2.8f + 5.6f * across, 0.1f, 0.0f);
}

void BM_HomeFrame(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    auto& runtime = platform::HeadsetRuntime::Of(device);
    if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    device.Run([] { tessel::bench::BuildButtonPanel(kPanelCentre, 24); });
    device.Advance(0.5);

    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    int frame = 0;
    for (auto _ : state) {
        runtime.Aim(platform::ControllerKind::RightTouch, SweepPoint(frame));
        if (++frame % 36 == 0) {
            runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
        }
        auto start = std::chrono::steady_clock::now();
        device.Step(kFrame);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(took.count());
    }
    // The sweep must have reached the buttons: point at the middle of the swept row.
    runtime.Aim(platform::ControllerKind::RightTouch, kPanelCentre + glm::vec3(0.5f, 0.1f, 0.0f));
    device.Step(kFrame);
    bool overButton = false;
    device.Run([&] { overButton = platform::events::EventSystem::Current()->IsPointerOverGameObject(); });
    if (!overButton) {
        state.SkipWithError("the pointer never reached the panel");
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.SetLabel(std::to_string(milliseconds.size()) + " home frames");
}
BENCHMARK(BM_HomeFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_HomeFrameTvPlayingVsPaused(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    platform::media::VideoPlayer* player = nullptr;
    device.Run([&player] {
        if (auto* tv = tessel::EntertainmentCenterController::Instance()) {
            player = tv->m_MediaPlayer.Get();
        }
    });
    if (!player || !player->Control() || player->DurationMs() <= 0) {
        state.SkipWithError("the TV has no clip loaded");
        return;
    }
    platform::media::VideoControl& control = *player->Control();
    constexpr int kBlock = 72;
    std::vector<double> playing, paused;
    int frame = 0;
    for (auto _ : state) {
        const bool play = (frame++ / kBlock) % 2 == 0;
        device.Run([&] {
            // The clip starts over before its end, so the TV never moves on to the next video.
            if (player->Playback().TimeMs() > player->DurationMs() - 200) {
                control.SeekFast(0);
            }
            play ? control.Play() : control.Pause();
        });
        auto start = std::chrono::steady_clock::now();
        device.Step(kFrame);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        (play ? playing : paused).push_back(took.count());
    }
    auto* screens = player->GetComponent<platform::VideoScreens>();
    if (!screens || !screens->FrameTexture()) {
        state.SkipWithError("the TV screen never showed the clip");
        return;
    }
    const double playingMedian = tessel::bench::Percentile(playing, 0.5);
    const double pausedMedian = tessel::bench::Percentile(paused, 0.5);
    state.counters["playing_median_ms"] = playingMedian;
    state.counters["paused_median_ms"] = pausedMedian;
    state.counters["playing_over_paused"] = playingMedian / pausedMedian;
    state.SetLabel(std::to_string(playing.size()) + " frames playing, " + std::to_string(paused.size()) +
                   " paused");
}
BENCHMARK(BM_HomeFrameTvPlayingVsPaused)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// The widgets of the third benchmark, around a camera that turns slowly so that the look-activated
// group is looked at now and then.
void BuildWidgets(platform::Entity*& eye, tessel::PanelHighlighter*& highlight) {
    eye = platform::Entity::Create("Eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>();
    for (int i = 0; i < 20; ++i) {
        platform::Entity* label = platform::Entity::Create("Label");
        label->SetPosition({static_cast<float>(i % 5) - 2.0f, 1.0f, 2.0f + static_cast<float>(i / 5)});
        label->AddComponent<tessel::LookAtCamera>()->justY = i % 2 == 0;
    }
    for (int i = 0; i < 10; ++i) {
        platform::Entity::Create("Panel", eye)->AddComponent<tessel::FollowGaze>();
    }
    platform::Entity* controller = platform::Entity::Create("Controller");
    controller->SetPosition({0.0f, -0.4f, 0.4f});
    controller->AddComponent<platform::BoxCollider>(glm::vec3(0.2f));
    platform::Entity* container = platform::Entity::Create("Container", controller);
    auto* group = controller->AddComponent<tessel::ShowOnLook>();
    group->m_ContainerTransform = platform::Ref<platform::Entity>(container);
    group->m_ForwardTransform = platform::Ref<platform::Entity>(eye);
    for (int i = 0; i < 4; ++i) {
        group->m_Effects.emplace_back(platform::Entity::Create("Button", container)
                                          ->AddComponent<tessel::ControllerAttachedDockButton>());
    }
    platform::Entity* panel = platform::Entity::Create("Highlighted");
    panel->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({200, 100});
    panel->AddComponent<platform::ui::RectangleShape>();
    highlight = panel->AddComponent<tessel::PanelHighlighter>();
}

void BM_HomeWidgetsFrame(benchmark::State& state) {
    platform::Device device;
    platform::Entity* eye = nullptr;
    tessel::PanelHighlighter* highlight = nullptr;
    device.SuspendWake();
    device.Run([&] { BuildWidgets(eye, highlight); });
    device.ResumeWake();
    device.Run([&] { highlight->HighlightPanel(true); });
    device.Advance(0.5);
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    int frame = 0;
    for (auto _ : state) {
        // Down at the controller for one second in four.
        const float pitch = (frame++ / 72) % 4 == 0 ? 45.0f : 0.0f;
        device.Run([&] { eye->SetEulerAngles({pitch, 0.0f, 0.0f}); });
        auto start = std::chrono::steady_clock::now();
        device.Step(kFrame);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(took.count());
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.SetLabel(std::to_string(milliseconds.size()) + " widget frames");
}
BENCHMARK(BM_HomeWidgetsFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
