/*
 * Runs the rig commands against a device and a test rig, checking both the returned texts and the
 * state the rig ends up in.
 */
#include "app/rig/RigScript.h"

#include <gtest/gtest.h>

#include "app/testing/TestRig.h"

namespace tessel {
namespace {

TEST(RigScriptTest, TurnCommand_TurnsTheRigOrSaysWhyNot) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    // No rig is built yet, so the arguments pass Check and the error comes from the turn itself.
    EXPECT_EQ(RigScript::Run(device, "turn", {"left"}), "no camera rig to turn");
    testing::TestRig rig;
    rig.Build(device);
    EXPECT_EQ(RigScript::Run(device, "turn", {"right"}), std::nullopt);
    // One right turn leaves the yaw at 22.5 degrees, within 0.001.
    EXPECT_NEAR(rig.rig->EulerAngles().y, 22.5f, 1e-3);
    EXPECT_EQ(RigScript::Run(device, "turn", {"up"}), "usage: turn <left|right>");
}

TEST(RigScriptTest, EditorSwitchedAfterTheRigWokeMovesThePointerToTheMouseAndBack) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    testing::TestRig rig;
    rig.Build(device);
    // Stepping a frame first makes the switch act on a rig that is already running, with the mouse
    // pointer still off.
    device.StepFrames(1);
    ASSERT_FALSE(*RaycastHelper::UseMouse);

    ASSERT_EQ(RigScript::Run(device, "editor", {"on"}), std::nullopt);
    EXPECT_TRUE(*RaycastHelper::UseMouse);
    EXPECT_EQ(rig.reticle->raycastMode, platform::pointerkit::RaycastMode::Mouse);
    EXPECT_FALSE(rig.LaserShown());

    ASSERT_EQ(RigScript::Run(device, "editor", {"off"}), std::nullopt);
    EXPECT_FALSE(*RaycastHelper::UseMouse);
    EXPECT_TRUE(rig.LaserShown());
    EXPECT_EQ(RigScript::Check("editor", {"maybe"}), "editor needs on or off");
}

}  // namespace
}  // namespace tessel
