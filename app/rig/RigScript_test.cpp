#include "app/rig/RigScript.h"

#include <gtest/gtest.h>

#include "app/testing/TestRig.h"

namespace tessel {
namespace {

TEST(RigScriptTest, TurnCommand_TurnsTheRigOrSaysWhyNot) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    EXPECT_EQ(RigScript::Run(device, "turn", {"left"}), "no camera rig to turn");
    testing::TestRig rig;
    rig.Build(device);
    EXPECT_EQ(RigScript::Run(device, "turn", {"right"}), std::nullopt);
    EXPECT_NEAR(rig.rig->EulerAngles().y, 22.5f, 1e-3);
    EXPECT_EQ(RigScript::Run(device, "turn", {"up"}), "usage: turn <left|right>");
}

}  // namespace
}  // namespace tessel
