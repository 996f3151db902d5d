// The catalogue of 5,000 videos in 100 categories: reading it into the VR table (parse, records with the
// path rule, sort, rearrangement, table build) and into the flat tables (with de-duplication), beside the
// raw JSON parse of the same bytes as the floor; and opening the same list sealed.
#include <benchmark/benchmark.h>

#include <string>

#include "app/AppConfig.h"
#include "content/catalogue/ContentHelper.h"
#include "content/catalogue/PlatformContentController.h"
#include "platform/core/Device.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace {

using tessel::PlatformContentController;

// Builds a JSON array of categories, each with its own contents array, and returns it as text. The
// output depends on the two counts alone, so each benchmark that asks for the same counts reads
// the same bytes.
std::string MakeCatalogue(int categories, int videosPerCategory) {
    platform::json::OrderedJson list = platform::json::OrderedJson::array();
    int id = 0;
    for (int c = 0; c < categories; ++c) {
        platform::json::OrderedJson category;
        category["public_token"] = c == 0 ? "97b6c111" : "cat" + std::to_string(c);
        category["name"] = "Category " + std::to_string(c);
        auto contents = platform::json::OrderedJson::array();
        // The id runs on across categories while v starts again at 0, so with 50 videos each,
        // category 2 and v 3 give id 103. No two videos share an Id, token or path.
        for (int v = 0; v < videosPerCategory; ++v, ++id) {
            platform::json::OrderedJson video;
            // Names in a scrambled order so the sort has work to do.
            video["name"] = "Video " + std::to_string((id * 7919) % 10007);
            video["description"] =
                "A video of the benchmark catalogue with a description of ordinary length.";
            video["Id"] = id;
            video["public_token"] = "tok" + std::to_string(id);
            video["content_type"] = "vrvideo";
            video["thumbnail_path"] = "thumbs/" + std::to_string(id) + ".jpg";
            video["video_path"] = "https://cdn.example/videos/" + std::to_string(id) + ".mp4";
            // Each category mixes both packings: with 50 videos, v = 0, 3, ... 48 makes 17
            // TopBottom and 33 None.
            video["stereo_packing"] = v % 3 == 0 ? "TopBottom" : "None";
            video["screen_type"] = "spherical";
            contents.push_back(video);
        }
        category["contents"] = contents;
        list.push_back(category);
    }
    return platform::json::Dump(list);
}

// The device must be declared before the scope that takes its address, so it is built first and
// destroyed last. Each benchmark makes its fixture ahead of its loop, which keeps the generation
// of the text out of the timing.
struct Fixture {
    platform::Device device;
    platform::DeviceScope scope{&device};
    std::string text = MakeCatalogue(100, 50);
    Fixture() { platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning); }
};

void BM_RawJsonParse(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::json::Parse(f.text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_RawJsonParse)->Unit(benchmark::kMillisecond);

void BM_VrTableBuild(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        // The returned table is a temporary that dies at the end of this statement, so each timed
        // pass includes freeing it as well as building it.
        benchmark::DoNotOptimize(PlatformContentController::SetupVrVideosFromApiServerJson(f.text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
    // A fixed label equal to the fixture's 100 categories times 50 videos; change it, and the one
    // in the flat benchmark, together with those numbers.
    state.counters["videos"] = 5000;
}
BENCHMARK(BM_VrTableBuild)->Unit(benchmark::kMillisecond);

void BM_FlatTableBuild(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlatformContentController::SetupFlatVideosFromApiServerJson(f.text));
    }
    state.counters["videos"] = 5000;
}
BENCHMARK(BM_FlatTableBuild)->Unit(benchmark::kMillisecond);

void BM_OpenSealedList(benchmark::State& state) {
    Fixture f;
    std::string secret = tessel::AppConfig::Current().GetString("catalogue.backupSharedSecret");
    // Sealing happens once, before the loop, so only the opening is timed.
    std::string sealed = tessel::ContentHelper::EncryptStringAES(f.text, secret).text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tessel::ContentHelper::ReadContent(sealed, secret));
    }
    // The rate counts the sealed text's bytes, not those of the plain list, so it is not on the
    // same base as the raw parse.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sealed.size()));
}
BENCHMARK(BM_OpenSealedList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
