#pragma once

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/testing/LogCapture.h"
#include "scenes/TrainingPlayerRig.h"
#include "training/platform/rig/Controller.h"
#include "training/platform/rig/ControllerManager.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"

namespace tessel::testing {

// A device with the app's Oculus player rig spawned at the world origin, on a scripted headset.
class RigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareHeadset();
        scenes::RegisterTrainingPlayerTemplates();
        device.Run([this] { player = Player::ToInstance(DeviceFamily::Oculus); });
        ASSERT_NE(player, nullptr);
    }

    // What the headset reports before the rig wakes.
    virtual void PrepareHeadset() {}

    ControllerManager& Manager() const { return *player->ControllerManager(); }
    Mindloft::Controller& Left() const { return *Manager().GetController(ControllerType::Left); }
    Mindloft::Controller& Right() const { return *Manager().GetController(ControllerType::Right); }

    platform::testing::LogCapture log;
    platform::Device device;
    platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Of(device);
    Player* player = nullptr;
};

}  // namespace tessel::testing
