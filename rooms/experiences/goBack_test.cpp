/*
 * Checks that the two scene scripts load once per button press, even though the load brings in a
 * fresh copy of the script while the button is still down. One test runs the same steps for both
 * scripts, each pass on its own device, and records the name of each loaded scene.
 */
#include "rooms/experiences/goBack.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"
#include "rooms/experiences/firstActivator.h"
#include "rooms/experiences/loadDudidoru.h"

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;

constexpr const char* kHome = "ScriptsTestHome";
constexpr const char* kExperience = "ScriptsTestExperience";

// Which script the test scenes carry.
platform::PerDevice<bool> gWithGoBack{true};

void AddScript() {
    platform::Entity* object = platform::Entity::Create("Scripts");
    object->AddComponent<firstActivator>();
    // Runs as part of a scene load, so the flag must be set on the current device before LoadScene
    // is called.
    if (*gWithGoBack) {
        object->AddComponent<goBack>();
    } else {
        object->AddComponent<loadDudidoru>();
    }
}

void RegisterScenes() {
    static std::once_flag registered;
    // The scenes are registered once however often this is called.
    std::call_once(registered, [] {
        platform::SceneRegistry::Register(kHome, 80, AddScript);
        platform::SceneRegistry::Register(kExperience, 81, AddScript);
        platform::SceneRegistry::Register(loadDudidoru::kSceneName, 82, AddScript);
    });
}

// Every scene carries the script, so it is there again after each load: holding the button must
// not load again, pressing it anew must.
TEST(ExperienceScriptsTest, GoBackAndLoadDudidoruReactToTheButtonGoingDownNotToItHeld) {
    RegisterScenes();
    for (bool withGoBack : {true, false}) {
        SCOPED_TRACE(withGoBack ? "goBack" : "loadDudidoru");
        platform::Device device;
        platform::DeviceScope scope(&device);
        gWithGoBack = withGoBack;
        // goBack is expected to load this scene, so it has to name a registered one before the
        // button is pressed.
        TesselThirdPartyExperienceController::HomeEnvironmentSceneName = kHome;
        auto& scenes = platform::SceneManager::Current();
        std::vector<std::string> loads;
        scenes.OnSceneLoaded.Add(
            [&loads](platform::Scene scene, platform::LoadSceneMode) { loads.push_back(scene.Name()); });
        scenes.LoadScene(kExperience);
        // Drops the load of the starting scene, so that only loads caused by the button are
        // counted.
        loads.clear();
        device.StepFrames(2);

        auto& headset = platform::HeadsetRuntime::Current();
        headset.SetActiveController(ControllerKind::RightTouch);
        headset.Press(ControllerKind::RightTouch, ControllerButton::Two);
        // Ten frames with the button held give a freshly loaded script time to react wrongly; a
        // second load would make the list longer than the one expected name.
        device.StepFrames(10);
        std::string target = withGoBack ? kHome : loadDudidoru::kSceneName;
        EXPECT_EQ(loads, std::vector<std::string>{target}) << "held: one load";

        headset.Release(ControllerKind::RightTouch, ControllerButton::Two);
        // The release is given frames of its own, so the next press counts as the button going
        // down anew.
        device.StepFrames(2);
        headset.Press(ControllerKind::RightTouch, ControllerButton::Two, 1);
        device.StepFrames(3);
        EXPECT_EQ(loads.size(), 2u) << "pressed again: another load";
    }
}

}  // namespace
}  // namespace tessel
