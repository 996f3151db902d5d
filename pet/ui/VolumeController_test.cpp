/*
 * Plays two visits by creating two devices, one after the other, over the same data directory. The
 * first mutes through the toggle; the second must start muted from what was stored, and must still
 * be able to unmute.
 */
#include "pet/ui/VolumeController.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Toggle.h"

namespace tessel {
namespace {

struct MuteSwitch {
    platform::ui::Toggle* toggle = nullptr;
    VolumeController* controller = nullptr;
};

MuteSwitch BuildMuteSwitch() {
    platform::Entity* object = platform::Entity::Create("MuteSwitch");
    // Kept inactive until the toggle is assigned and wired, because Awake reads MuteToggle to show
    // the stored state.
    object->SetActive(false);
    MuteSwitch built;
    built.toggle = object->AddComponent<platform::ui::Toggle>();
    built.controller = object->AddComponent<VolumeController>();
    built.controller->MuteToggle = built.toggle;
    // The listener captures a copy of this pointer, as the local struct is gone once the function
    // returns.
    VolumeController* controller = built.controller;
    built.toggle->onValueChanged.Add([controller](bool on) { controller->MuteSound(on); });
    object->SetActive(true);
    return built;
}

// Muting silences the device at once, and the next visit starts muted with the switch on.
TEST(VolumeController, MutingSilencesTheDeviceAndSurvivesARestart) {
    platform::testing::TempDir dir("volume-controller");
    platform::Device::Options options;
    options.dataDir = dir.Path();
    options.writeLogFile = false;
    {
        // Lives in its own block so that the first device is gone before the second opens the same
        // directory.
        platform::Device device(options);
        platform::DeviceScope scope{&device};
        MuteSwitch mute = BuildMuteSwitch();
        // The directory is new, so no choice is stored yet and the visit starts unmuted.
        EXPECT_FALSE(mute.toggle->IsOn());
        EXPECT_EQ(platform::AudioListener::Volume(), 1.0f);
        mute.toggle->SetIsOn(true);
        EXPECT_EQ(platform::AudioListener::Volume(), 0.0f);
        device.Advance(0.1);
    }
    platform::Device device(options);
    platform::DeviceScope scope{&device};
    MuteSwitch mute = BuildMuteSwitch();
    EXPECT_TRUE(mute.toggle->IsOn());
    EXPECT_EQ(platform::AudioListener::Volume(), 0.0f);
    mute.toggle->SetIsOn(false);
    EXPECT_EQ(platform::AudioListener::Volume(), 1.0f);
}

}  // namespace
}  // namespace tessel
