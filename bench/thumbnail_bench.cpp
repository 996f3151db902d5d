// Fifty panel thumbnails read from files whose answers all complete in the same frame: what that
// frame costs the main thread (the pictures were decoded on the HTTP worker, so the frame only hands
// them to their surfaces), for the plain and the mipmapped decode settings, beside one decode of the
// same file as the scale. The frame of fifty should stay at 0.5 ms or less. One decode is also timed
// by stb alone, so that the decoder's size check shows as a ratio.
#include <benchmark/benchmark.h>
#include <stb_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/images/ButtonImage.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/media/Image.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kThumbnails = 50;
constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 180;

// A thumbnail-sized picture with some detail, so the PNG is of a realistic size.
std::vector<uint8_t> ThumbnailPng() {
    platform::media::Image image(kWidth, kHeight);
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 255 / kWidth);
            p[1] = static_cast<uint8_t>(y * 255 / kHeight);
            p[2] = static_cast<uint8_t>((x * 7 + y * 13) % 256);
            p[3] = 255;
        }
    }
    return platform::media::ImageCodec::EncodePng(image);
}

struct Fixture {
    std::filesystem::path shared;
    std::vector<uint8_t> png = ThumbnailPng();
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<platform::DeviceScope> scope;
    std::vector<tessel::ButtonImage*> buttons;
    std::vector<platform::ui::RawImage*> surfaces;

    Fixture() {
        platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
        shared = std::filesystem::temp_directory_path() /
                 ("thumbnail-bench-" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(shared / "MIRT/thumbs");
        for (int i = 0; i < kThumbnails; ++i) {
            std::ofstream(shared / ("MIRT/thumbs/" + std::to_string(i) + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        platform::Device::Options options;
        options.sharedStorageDir = shared;
        device = std::make_unique<platform::Device>(options);
        scope = std::make_unique<platform::DeviceScope>(device.get());
        for (int i = 0; i < kThumbnails; ++i) {
            auto* entity = platform::Entity::Create("Thumbnail " + std::to_string(i));
            surfaces.push_back(entity->AddComponent<platform::ui::RawImage>());
            buttons.push_back(entity->AddComponent<tessel::ButtonImage>());
        }
    }
    ~Fixture() {
        scope.reset();
        device.reset();
        std::filesystem::remove_all(shared);
    }

    // Asks every button for its file and waits (outside the measurement) until all fifty answers wait
    // for the next frame.
    bool SendAll(bool useMips) {
        for (int i = 0; i < kThumbnails; ++i) {
            buttons[static_cast<size_t>(i)]->SetImage(
                "/storage/emulated/0/MIRT/thumbs/" + std::to_string(i) + ".png", {}, {}, useMips,
                useMips ? platform::FilterMode::Trilinear : platform::FilterMode::Bilinear);
        }
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (device->MainQueue().Size() < static_cast<size_t>(kThumbnails)) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    bool AllShown() const {
        for (auto* surface : surfaces) {
            if (!surface->Texture() || surface->Texture()->Width() != kWidth) {
                return false;
            }
        }
        return true;
    }
};

void FrameOfFiftyThumbnails(benchmark::State& state, bool useMips) {
    Fixture f;
    for (auto _ : state) {
        if (!f.SendAll(useMips)) {
            state.SkipWithError("the thumbnails did not arrive");
            return;
        }
        auto start = std::chrono::steady_clock::now();
        f.device->Step(1.0 / 72.0);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!f.AllShown()) {
            state.SkipWithError("not every thumbnail was shown");
            return;
        }
    }
}

void BM_FrameOfFiftyFileThumbnails(benchmark::State& state) {
    FrameOfFiftyThumbnails(state, false);
}
BENCHMARK(BM_FrameOfFiftyFileThumbnails)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_FrameOfFiftyFileThumbnailsWithMipmaps(benchmark::State& state) {
    FrameOfFiftyThumbnails(state, true);
}
BENCHMARK(BM_FrameOfFiftyFileThumbnailsWithMipmaps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

void BM_DecodeOneThumbnail(benchmark::State& state) {
    auto png = ThumbnailPng();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::media::ImageCodec::Decode(png));
    }
}
BENCHMARK(BM_DecodeOneThumbnail)->Unit(benchmark::kMillisecond);

// The same file decoded by stb alone, without the size check and the copy into an Image: what the
// check costs is the ratio of the two, which should stay under 1.05.
void BM_DecodeOneThumbnailPlainStb(benchmark::State& state) {
    auto png = ThumbnailPng();
    for (auto _ : state) {
        int width = 0;
        int height = 0;
        int channels = 0;
        stbi_uc* pixels =
            stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}
BENCHMARK(BM_DecodeOneThumbnailPlainStb)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
