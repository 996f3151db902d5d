// The download poller in the home room, started as the runner starts it (see HomeRoom.h): the carousel
// open on 100 VR videos, 20 of them listed as downloads with a progress report for each, half of them
// running. One poll walks the list, reads every status and progress, finds each video's panels and
// updates them, and writes the download line. Goal: within the home room's 0.5 ms frame budget.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/HomeRoom.h"
#include "content/browser/ContentBrowserController.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/downloads/DownloadHelper.h"
#include "content/downloads/DownloadHelperBehaviour.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"

namespace {

constexpr int kVideos = 100;
constexpr int kDownloads = 20;
constexpr int64_t kFirstId = 5000;  // ids the device's helper does not know, so the report stays

std::string Catalogue() {
    std::string text = "[{\"name\": \"Travel\", \"contents\": [";
    for (int i = 0; i < kVideos; ++i) {
        const std::string id = std::to_string(i);
        text += std::string(i ? "," : "") + "{\"name\": \"A rather long travel video name " + id +
                "\", \"Id\": " + std::to_string(i + 1) + ", \"public_token\": \"vr-" + id +
                "\", \"content_type\": \"vrvideo\", " + "\"thumbnail_path\": \"http://127.0.0.1:9/thumbs/" +
                id + ".png\", " + "\"video_path\": \"https://videos.invalid/" + id + ".mp4\"}";
    }
    return text + "]}]";
}

std::string Report() {
    std::string text = "{\"numDownloads\": 20, \"totalProgress\": 40, \"downloadOperations\": [";
    for (int i = 0; i < kDownloads; ++i) {
        text += std::string(i ? "," : "") + "{\"id\": " + std::to_string(kFirstId + i) +
                ", \"status\": " + (i % 2 ? "1" : "3") + ", \"title\": \"video\", \"progress\": 40}";
    }
    return text + "]}";
}

void BM_OnePollOverTwentyDownloadsAndAHundredPanels(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    tessel::DownloadHelperBehaviour* poller = nullptr;
    size_t panels = 0;
    device.Run([&] {
        tessel::PlatformContentController::SetupVrVideosFromApiServerJson(Catalogue());
        auto* carousel = platform::FindFirst<tessel::ContentBrowserController>();
        poller = platform::FindFirst<tessel::DownloadHelperBehaviour>();
        const auto& table = *tessel::PlatformContentController::VrVideos;
        const std::vector<tessel::ApiVideoPtr>* videos = table ? table->Find("Travel") : nullptr;
        if (!carousel || !poller || !videos) {
            return;
        }
        carousel->GenerateContentButtons(*videos, tessel::ContentType::VrVideo, "Travel", "");
        carousel->Show();
        tessel::DownloadHelper::ActiveDownloadOperations->clear();
        for (int i = 0; i < kDownloads; ++i) {
            tessel::DownloadHelper::ActiveDownloadOperations->emplace_back(
                (*videos)[static_cast<size_t>(i) * 5], kFirstId + i);
        }
        *tessel::DownloadHelper::CurrentDownloadStatuses =
            QuickTypeSchedule::DownloadManagerData::FromJson(Report());
    });
    // The panels join the carousel's list when they start.
    device.Step(1.0 / 72);
    device.Run([&] {
        if (const auto& live = *tessel::ContentBrowserController::ContentPanelBehaviours) {
            panels = live->size();
        }
    });
    if (!poller || panels == 0) {
        const std::string problem = "the home room's poller or its carousel's " + std::to_string(kVideos) +
                                    " panels are missing (" + std::to_string(panels) + " panels)";
        state.SkipWithError(problem.c_str());
        return;
    }
    std::vector<double> milliseconds;
    for (auto _ : state) {
        device.Run([&] {
            milliseconds.push_back(tessel::bench::MillisecondsOf([&] { poller->UpdateProgress(); }));
        });
        device.Step(1.0 / 72);
    }
    state.counters["panels"] = static_cast<double>(panels);
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_OnePollOverTwentyDownloadsAndAHundredPanels)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
