// One frame of the input flags and the laser pointer over the home scene, with the user pointing
// at a panel of buttons and pressing the trigger every few frames. Goal: 60 us a frame over four
// panels of 24 buttons.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppConfig.h"
#include "bench/ButtonPanel.h"
#include "platform/core/Device.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/log/Log.h"
#include "scenes/HomeScene.h"
#include "tools/tessel/SampleUser.h"

namespace {

void BM_InputAndPointerFrame(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    platform::Device::Options options;
    options.sharedStorageDir = std::filesystem::path(TESSEL_SOURCE_DIR) / "samples/device";  // local files
    platform::Device device(options);
    auto& runtime = platform::HeadsetRuntime::Of(device);
    device.Run([&] {
        // What the loader scene does before the home scene: the headset platform is up and signed in.
        platform::headsetplatform::PlatformClient::Current().Initialize(
            tessel::AppConfig::Current().GetString("platform.appId", "0"));
        tessel::runner::SignInSampleUser();
        tessel::scenes::BuildHomeScene();  // with the event system and the camera rig
        for (int p = 0; p < state.range(0); ++p) {
            tessel::bench::BuildButtonPanel({-3.0f + 2.0f * static_cast<float>(p), 1.2f, 2.5f}, 24);
        }
    });
    runtime.Aim(platform::ControllerKind::RightTouch, {-3.0f, 1.2f, 2.5f});
    device.Advance(1.5);  // the sphere fader clears
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 8 == 0) {
            runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
        }
        device.Step(1.0 / 72);
    }
    // Processor time per frame.
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(state.range(0)) + " panels of 24 buttons, per frame");
}
BENCHMARK(BM_InputAndPointerFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
