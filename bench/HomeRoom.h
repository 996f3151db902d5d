#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "app/AppConfig.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/events/EventSystem.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "scenes/AppScenes.h"
#include "scenes/HomeScene.h"
#include "tools/tessel/NetworkCommands.h"
#include "tools/tessel/SampleUser.h"

namespace tessel::bench {

// The sample device the runner starts on: its shared storage holds local files, no server needed.
inline platform::Device::Options SampleDeviceOptions() {
    platform::Device::Options options;
    options.name = "tessel";
    options.sharedStorageDir = std::filesystem::path(TESSEL_SOURCE_DIR) / "samples/device";
    return options;
}

// Starts the app on a device as the runner starts it: the sample device's shared storage
// (local-files mode), the sample user signed in, the start scene loading the home scene, the headset
// mounted; then lets the loader hand over and the faders clear. Returns why the start went wrong
// (an error logged on the way, no home scene, other than one camera rig and one event system), or
// nothing when the home room stands as in the app.
inline std::string StartHomeRoom(platform::Device& device) {
    // The connection check answers, as in the runner, so the offline notice never takes the pointer.
    static tessel::runner::ReachabilityProbe probe;
    std::map<std::string, std::string> overrides;
    probe.Configure(overrides);
    tessel::AppConfig::SetProcessOverrides(overrides);
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    std::string firstError;
    int token = platform::Log::AddSink([&firstError](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error && firstError.empty()) {
            firstError = std::string(text);
        }
    });
    device.Run([] {
        tessel::runner::SignInSampleUser();
        tessel::RegisterAppScenes();
        platform::SceneManager::Current().LoadScene(platform::SceneRegistry::StartScene()->name);
    });
    platform::HeadsetRuntime::Of(device).Mount();
    device.Advance(3.5);
    platform::Log::RemoveSink(token);

    std::string problem = firstError.empty() ? "" : "error while starting: " + firstError;
    device.Run([&problem] {
        if (platform::SceneManager::Current().ActiveScene().Name() != tessel::scenes::kHomeSceneName) {
            problem = "the home scene did not load";
        } else if (platform::FindAll<platform::HeadsetRig>(true).size() != 1 ||
                   platform::FindAll<platform::events::EventSystem>(true).size() != 1) {
            problem = "expected one camera rig and one event system";
        }
    });
    return problem;
}

}  // namespace tessel::bench
