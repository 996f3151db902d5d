// The content carousel in the home room, started as the runner starts it (see HomeRoom.h):
// - a fill of 200 VR videos whose thumbnails are still on their way (each panel's request is in
//   flight), timed on its own; goal: 5 ms or less;
// - frames with the carousel open over 50 panels and the laser resting on the middle one (its tilt
//   follows the pointer every frame); goal: a median of 0.5 ms or less.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/HomeRoom.h"
#include "content/browser/ContentBrowserController.h"
#include "content/browser/ContentPanelBehaviour.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"

namespace {

using tessel::ApiVideoPtr;
using tessel::ContentBrowserController;

constexpr double kFrame = 1.0 / 72;

// Videos whose thumbnails come from a port nothing answers on quickly enough to matter.
std::vector<ApiVideoPtr> Videos(int count) {
    std::vector<ApiVideoPtr> videos;
    for (int i = 0; i < count; ++i) {
        auto video = std::make_shared<tessel::ApiVideo>();
        video->SetName("Video " + std::to_string(i));
        video->SetDescription("A place to visit");
        video->SetThumbnailPath("http://127.0.0.1:9/thumbs/" + std::to_string(i) + ".png");
        video->SetVideoPath("https://videos.invalid/" + std::to_string(i) + ".mp4");
        videos.push_back(video);
    }
    return videos;
}

ContentBrowserController* StartWithCarousel(platform::Device& device, benchmark::State& state) {
    if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return nullptr;
    }
    ContentBrowserController* carousel = nullptr;
    device.Run([&] { carousel = platform::FindFirst<ContentBrowserController>(); });
    if (!carousel) {
        state.SkipWithError("the home scene has no carousel");
    }
    return carousel;
}

void BM_FillTwoHundredVrVideos(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    ContentBrowserController* carousel = StartWithCarousel(device, state);
    if (!carousel) {
        return;
    }
    std::vector<ApiVideoPtr> videos = Videos(200);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        device.Run([&] {
            milliseconds.push_back(tessel::bench::MillisecondsOf([&] {
                carousel->GenerateContentButtons(videos, tessel::ContentType::VrVideo, "Travel", "");
            }));
        });
        device.Step(kFrame);
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_FillTwoHundredVrVideos)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_CarouselOpenFrame(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    ContentBrowserController* carousel = StartWithCarousel(device, state);
    if (!carousel) {
        return;
    }
    device.Run([&] {
        carousel->GenerateContentButtons(Videos(50), tessel::ContentType::VrVideo, "Travel", "");
        carousel->Show();
    });
    device.Advance(1.0);
    auto& runtime = platform::HeadsetRuntime::Of(device);
    glm::vec3 centre = carousel->entity()->Position();
    // A press makes the laser the pointer; over the carousel's title it neither closes the carousel
    // nor runs a panel.
    runtime.Aim(platform::ControllerKind::RightTouch, centre + glm::vec3(0.0f, 0.24f, 0.0f));
    device.Step(kFrame);
    runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
    device.Advance(0.2);
    std::vector<double> milliseconds;
    int frame = 0;
    for (auto _ : state) {
        // A small circle on the centred panel, so the tilt target moves every frame.
        float angle = static_cast<float>(frame++) * 0.1f;
        runtime.Aim(platform::ControllerKind::RightTouch,
                    centre + glm::vec3(0.05f * std::cos(angle), 0.05f * std::sin(angle), 0.0f));
        auto start = std::chrono::steady_clock::now();
        device.Step(kFrame);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(took.count());
    }
    bool hovered = false;
    device.Run([&] {
        for (auto* panel : **ContentBrowserController::ContentPanelBehaviours) {
            hovered = hovered || panel->ParallaxSet();
        }
    });
    if (!hovered) {
        state.SkipWithError("the pointer never rested on a panel");
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_CarouselOpenFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
