#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headset/InputScript.h"

namespace platform {
namespace {

TEST(InputScriptCommandsTest, AimAtAnObjectKeyAndEditor) {
    Device device;
    DeviceScope scope(&device);
    HeadsetRuntime& runtime = HeadsetRuntime::Of(device);
    Entity* rig = HeadsetRig::Create("Rig");
    Entity::Create("Lamp")->SetPosition({2, 1.2f, 0.3f});
    device.StepFrames(1);

    ASSERT_EQ(InputScript::Run(device, "aim", {"right", "Lamp"}), std::nullopt);
    device.StepFrames(1);
    glm::vec3 forward = rig->FindChild("TrackingSpace/RightHandAnchor")->Forward();
    EXPECT_NEAR(glm::distance(forward, glm::vec3(1, 0, 0)), 0, 1e-4);
    EXPECT_EQ(InputScript::Run(device, "aim", {"right", "Nothing"}), "no active object named 'Nothing'");

    ASSERT_EQ(InputScript::Run(device, "key", {"space"}), std::nullopt);
    device.StepFrames(1);
    EXPECT_TRUE(runtime.GetKeyDown(KeyCode::Space));
    device.StepFrames(1);
    EXPECT_FALSE(runtime.GetKey(KeyCode::Space));
    EXPECT_EQ(InputScript::Run(device, "key", {"nokey"}), "unknown key 'nokey'");

    ASSERT_EQ(InputScript::Run(device, "editor", {"on"}), std::nullopt);
    EXPECT_TRUE(device.Application().isEditor);
    EXPECT_EQ(runtime.HeadsetType(), 0);
    ASSERT_EQ(InputScript::Run(device, "editor", {"off"}), std::nullopt);
    EXPECT_FALSE(device.Application().isEditor);
    EXPECT_EQ(runtime.HeadsetType(), 8);
    EXPECT_EQ(InputScript::Run(device, "editor", {"maybe"}), "editor needs on or off");
}

}  // namespace
}  // namespace platform
