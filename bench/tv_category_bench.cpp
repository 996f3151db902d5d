// The TV in the home room, started as the runner starts it (see HomeRoom.h): switching between two
// categories of 300 flat videos each, whose thumbnails are still on their way (every button's request
// is in flight); each switch rebuilds the list. Goal: 5 ms or less per switch.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/HomeRoom.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/tv/EntertainmentCenterController.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"

namespace {

using tessel::EntertainmentCenterController;

constexpr double kFrame = 1.0 / 72;

// A catalogue answer of two categories of `count` videos, thumbnails from a port nothing answers on
// quickly enough to matter.
std::string Catalogue(int count) {
    std::string text = "[";
    for (const char* category : {"Music", "Gardening"}) {
        text += std::string(text.size() > 1 ? "," : "") + "{\"name\": \"" + category + "\", \"contents\": [";
        for (int i = 0; i < count; ++i) {
            const std::string id = std::to_string(i) + category;
            text += std::string(i ? "," : "") + "{\"name\": \"" + category + " " + std::to_string(i) +
                    "\", \"Id\": " + std::to_string(i + 1) + ", \"content_type\": \"video\", " +
                    "\"thumbnail_path\": \"http://127.0.0.1:9/thumbs/" + id + ".png\", " +
                    "\"video_path\": \"https://videos.invalid/" + id + ".mp4\"}";
        }
        text += "]}";
    }
    return text + "]";
}

void BM_SetCategoryOverThreeHundredVideos(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    EntertainmentCenterController* tv = nullptr;
    device.Run([&] {
        tessel::PlatformContentController::SetupFlatVideosFromApiServerJson(Catalogue(300));
        tv = platform::FindFirst<EntertainmentCenterController>();
    });
    if (!tv) {
        state.SkipWithError("the home scene has no TV");
        return;
    }
    std::vector<double> milliseconds;
    int turn = 0;
    for (auto _ : state) {
        device.Run([&] {
            milliseconds.push_back(
                tessel::bench::MillisecondsOf([&] { tv->SetCategory(turn++ % 2 ? "Music" : "Gardening"); }));
        });
        device.Step(kFrame);
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_SetCategoryOverThreeHundredVideos)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
