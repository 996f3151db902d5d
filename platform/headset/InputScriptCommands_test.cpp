/*
 * Runs InputScript commands against a simulated device and reads the results back from the headset
 * runtime, the scene and the log. Run is expected to give nothing on success and an exact error
 * text on failure, while Check judges the arguments with no device at all. Aim, key, mouse and
 * touch input is read after a stepped frame, so those tests issue a command, step, and then look.
 */
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headset/InputScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

TEST(InputScriptCommandsTest, AimAtAnObjectKeyAndEditor) {
    Device device;
    DeviceScope scope(&device);
    HeadsetRuntime& runtime = HeadsetRuntime::Of(device);
    Entity* rig = HeadsetRig::Create("Rig");
    // The lamp is level with the right hand in height and depth, which makes the expected
    // direction plain +X once the controller points at it.
    Entity::Create("Lamp")->SetPosition({2, 1.2f, 0.3f});
    device.StepFrames(1);

    // Capturing has to start before the aim command, since the warning is logged while Run
    // executes.
    testing::LogCapture log;
    ASSERT_EQ(InputScript::Run(device, "aim", {"right", "Lamp"}), std::nullopt);
    device.StepFrames(1);
    glm::vec3 forward = rig->FindChild("TrackingSpace/RightHandAnchor")->Forward();
    EXPECT_NEAR(glm::distance(forward, glm::vec3(1, 0, 0)), 0, 1e-4);
    // An object without a collider is still a valid target: Run succeeded and the controller
    // turned, and the log alone tells the script's writer that a click would miss.
    EXPECT_TRUE(log.Contains("aim: 'Lamp' has nothing the pointer can hit (no collider, no UI graphic)"));
    Entity* chair = Entity::Create("Chair");
    // The collider sits on the child, so aiming at the parent must find it further down and give
    // no warning.
    Entity::Create("Seat", chair)->AddComponent<BoxCollider>();
    // Without this the lamp's warning would still be in the capture and fail the prefix check
    // below.
    log.Clear();
    ASSERT_EQ(InputScript::Run(device, "aim", {"right", "Chair"}), std::nullopt);
    EXPECT_FALSE(log.ContainsPrefix("aim: "));
    EXPECT_EQ(InputScript::Run(device, "aim", {"right", "Nothing"}), "no active object named 'Nothing'");
    // Names may have spaces; a point still needs three numbers.
    Entity::Create("Roses in June")->SetPosition({0, 1.2f, 2});
    // The words after the controller are put back together with spaces to form the object's name.
    ASSERT_EQ(InputScript::Run(device, "aim", {"right", "Roses", "in", "June"}), std::nullopt);
    device.StepFrames(1);
    Entity* hand = rig->FindChild("TrackingSpace/RightHandAnchor");
    // The hand is not at the origin, so the expected direction is taken from where it really is.
    const glm::vec3 towardsRoses = glm::normalize(glm::vec3(0, 1.2f, 2) - hand->Position());
    EXPECT_NEAR(glm::distance(hand->Forward(), towardsRoses), 0, 1e-4);
    // Arguments that are numbers but too few for a point are reported as a bad point, not looked
    // up as an object named '1 2'.
    EXPECT_EQ(InputScript::Run(device, "aim", {"right", "1", "2"}), "bad point");

    ASSERT_EQ(InputScript::Run(device, "key", {"space"}), std::nullopt);
    // With no frame count the key is held for one frame: down after this step, up again after the
    // next.
    device.StepFrames(1);
    EXPECT_TRUE(runtime.GetKeyDown(KeyCode::Space));
    device.StepFrames(1);
    EXPECT_FALSE(runtime.GetKey(KeyCode::Space));
    EXPECT_EQ(InputScript::Run(device, "key", {"nokey"}), "unknown key 'nokey'");

    ASSERT_EQ(InputScript::Run(device, "editor", {"on"}), std::nullopt);
    // Editor mode shows at once, with no frame stepped in between.
    EXPECT_TRUE(device.Application().isEditor);
    EXPECT_EQ(runtime.HeadsetType(), 0);
    ASSERT_EQ(InputScript::Run(device, "editor", {"off"}), std::nullopt);
    EXPECT_FALSE(device.Application().isEditor);
    EXPECT_EQ(runtime.HeadsetType(), 8);
    EXPECT_EQ(InputScript::Run(device, "editor", {"maybe"}), "editor needs on or off");
}

TEST(InputScriptCommandsTest, ArgumentsAreCheckedWithoutRunningAndFrameCountsMustFitAnInt) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> error;
    };
    // 2147483647 is the largest 32-bit int and passes; one more is refused. 4294967296 is 2^32,
    // which would wrap to 0 if it were cut to 32 bits before the range check.
    const Case cases[] = {
        {{"trigger", "right", "2147483647"}, std::nullopt},
        {{"trigger", "right", "2147483648"}, "bad frame count '2147483648'"},
        {{"trigger", "right", "1e300"}, "bad frame count '1e300'"},
        {{"trigger", "right", "inf"}, "bad frame count 'inf'"},
        {{"trigger", "right", "nan"}, "bad frame count 'nan'"},
        {{"trigger", "right", "2.5"}, "bad frame count '2.5'"},
        {{"key", "space", "4294967296"}, "bad frame count '4294967296'"},
        {{"trigger", "sideways"}, "unknown controller 'sideways'"},
    };
    Device device;
    for (const Case& c : cases) {
        // Labels a failure with the frame count where there is one: 2 % 3 is 2, the third
        // argument. For the two-argument row 2 % 2 is 0, which keeps the index in range.
        SCOPED_TRACE(c.args[2 % c.args.size()]);
        EXPECT_EQ(InputScript::Check("press", c.args), c.error);
    }
    EXPECT_EQ(InputScript::Check("aim", {"right", "Nowhere"}), std::nullopt)
        << "objects are found when it runs";
    EXPECT_EQ(InputScript::Check("look", {"1", "2"}), "usage: look <x> <y> <z>");
    EXPECT_EQ(InputScript::Check("mouse", {"1", "west"}), "bad mouse position");
    EXPECT_EQ(InputScript::Run(device, "mouse", {"320", "180.5"}), std::nullopt);
    device.StepFrames(1);
    EXPECT_EQ(HeadsetRuntime::Of(device).MousePosition(), glm::vec2(320, 180.5f));
    // Run refuses the same arguments as Check, and the step afterwards shows that the refused
    // press left the trigger up.
    EXPECT_EQ(InputScript::Run(device, "press", {"trigger", "right", "inf"}), "bad frame count 'inf'");
    device.StepFrames(1);
    EXPECT_FALSE(HeadsetRuntime::Of(device).Get(Button::PrimaryIndexTrigger, ControllerKind::RightTouch));
}

// A touch is a tap: down for one frame at the point, begun only in that frame, then lifted.
TEST(InputScriptCommands, TouchTapsTheScreenForOneFrame) {
    Device device;
    HeadsetRuntime& runtime = HeadsetRuntime::Of(device);
    EXPECT_EQ(InputScript::Check("touch", {"1", "north"}), "bad touch position");
    EXPECT_EQ(InputScript::Run(device, "touch", {"640", "360"}), std::nullopt);
    EXPECT_EQ(runtime.TouchCount(), 0) << "taken at the next input phase";
    device.StepFrames(1);
    // Stops the test here if there is no touch, because the position is dereferenced below.
    ASSERT_EQ(runtime.TouchCount(), 1);
    EXPECT_TRUE(runtime.TouchBegan());
    EXPECT_EQ(*runtime.TouchPosition(), glm::vec2(640, 360));
    device.StepFrames(1);
    EXPECT_EQ(runtime.TouchCount(), 0);
    EXPECT_FALSE(runtime.TouchBegan());

    // Called directly, a touch has no automatic lift. The second step goes past the frame in which
    // it began, so it is still counted but no longer new.
    runtime.Touch({10, 20});
    device.StepFrames(2);
    EXPECT_EQ(runtime.TouchCount(), 1) << "held until released";
    EXPECT_FALSE(runtime.TouchBegan());
    runtime.ReleaseTouch();
    device.StepFrames(1);
    EXPECT_EQ(runtime.TouchCount(), 0);
}

}  // namespace
}  // namespace platform
