// One frame of the whole app in the home room, started as the runner starts it: the sample device's
// shared storage (local-files mode), the sample user signed in, the start scene loading the home
// scene, the headset mounted. A panel of buttons stands in the room and the laser sweeps across it
// every frame, pressing the trigger now and then. Each frame is timed on its own; the counters are
// the median and the 99th percentile in milliseconds. Goal: a median of 0.5 ms or less.
// The second benchmark times the same room with the TV's clip playing beside it paused, in blocks of
// a second each, and gives the ratio of the two medians. Goal: below 1.25 (the decoded picture is
// handed to the screens, not copied into them).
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
#include "platform/core/Device.h"
#include "platform/events/EventSystem.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/media/VideoControl.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/VideoScreens.h"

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

}  // namespace

BENCHMARK_MAIN();
