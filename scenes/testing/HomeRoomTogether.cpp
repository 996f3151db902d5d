/*
 * Signs in two simulated devices, has the first open the home scene, looks up the room it made and
 * sends the second into the same scene with that room's id. Simulated time passes between the
 * steps, and the result is read from both devices' relay clients.
 */
#include "scenes/testing/HomeRoomTogether.h"

#include "app/ApplicationLoader.h"
#include "platform/core/Device.h"
#include "platform/core/Simulation.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/relay/RelayClient.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/AppScenes.h"
#include "scenes/HomeScene.h"

namespace tessel::testing {

bool OpenHomeRoomTogether(platform::Simulation& sim, const std::filesystem::path& storage, uint64_t firstId,
                          const std::array<std::string, 2>& names,
                          std::array<platform::Device*, 2>& devices) {
    for (size_t i = 0; i < devices.size(); ++i) {
        platform::Device::Options options;
        options.name = names[i];
        options.sharedStorageDir = storage / names[i];
        devices[i] = &sim.AddDevice(options);
        const uint64_t user = firstId + i;
        devices[i]->Run([user] {
            platform::headsetplatform::PlatformClient::Current().SignIn(user);
            RegisterAppScenes();
        });
    }
    devices[0]->Run([] { platform::SceneManager::Current().LoadScene(scenes::kHomeSceneName); });
    sim.Advance(2.0);
    // The first device has had two simulated seconds to make its room. An error here ends the
    // attempt with false, though both entries of `devices` are already filled in.
    auto room = platform::headsetplatform::PlatformService::Shared().CurrentRoomOf(firstId);
    if (room.IsError()) {
        return false;
    }
    devices[1]->Run([&] {
        // Set before the scene is loaded, so the id is in place when the home scene starts.
        ApplicationLoader::InviteRoomIdAtLaunch = room.Data().id;
        platform::SceneManager::Current().LoadScene(scenes::kHomeSceneName);
    });
    sim.Advance(3.0);
    bool together = true;
    for (platform::Device* device : devices) {
        device->Run([&together] {
            const auto* shared = platform::relay::RelayClient::Current().CurrentRoom();
            together = together && shared && shared->PlayerCount() == 2;
        });
    }
    return together;
}

}  // namespace tessel::testing
