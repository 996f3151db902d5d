/*
 * Checks the headset runtime by driving a simulated device frame by frame and reading back what
 * the runtime reports. Input is queued either by direct calls on HeadsetRuntime or by InputScript
 * lines. StepFrames then lets it take effect, and the expectations compare buttons, axes, poses,
 * events and haptics with exact values. Most state changes become visible only after a step, so
 * the order of queueing, stepping and checking matters in nearly each test. The fixture supplies
 * one current device, and the last test builds two of its own to show that their state is
 * separate.
 */
#include "platform/headset/HeadsetRuntime.h"

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/headset/InputScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace platform {
namespace {

// Notes, every frame, what the right controller's trigger reports.
class TriggerWatcher : public Behaviour {
public:
    // One entry for each Update. An empty string means the trigger reported nothing in that frame.
    std::vector<std::string> frames;

protected:
    // The words are appended in the fixed order down, held, up, each with a trailing space, so a
    // frame that is both pressed and held reads exactly "down held ".
    void Update() override {
        auto& runtime = HeadsetRuntime::Current();
        std::string seen;
        if (runtime.GetDown(Button::PrimaryIndexTrigger, ControllerKind::RightTouch))
            seen += "down ";
        if (runtime.Get(Button::PrimaryIndexTrigger, ControllerKind::RightTouch))
            seen += "held ";
        if (runtime.GetUp(Button::PrimaryIndexTrigger, ControllerKind::RightTouch))
            seen += "up ";
        frames.push_back(seen);
    }
};

// The members depend on their order: scope takes a pointer to device and runtime is a reference
// obtained from it, so device must be declared first. Destruction runs in reverse, which ends the
// scope while the device still exists.
class HeadsetTest : public ::testing::Test {
protected:
    Device device;
    DeviceScope scope{&device};
    HeadsetRuntime& runtime = HeadsetRuntime::Of(device);
};

// The same one-frame press is made by a call and by a script line, and both must give the same
// sequence of frames.
TEST_F(HeadsetTest, PressForOneFrame_ReportsPressedOnceAndReleasedOnce_BothByCallAndByScript) {
    auto* watcher = Entity::Create("Watcher")->AddComponent<TriggerWatcher>();
    device.StepFrames(1);
    runtime.Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 1);
    device.StepFrames(3);
    // The leading empty entry comes from the frame stepped before the press. A press of one frame
    // is down and held in the next frame, up in the one after, then silent.
    EXPECT_EQ(watcher->frames, (std::vector<std::string>{"", "down held ", "up ", ""}));

    watcher->frames.clear();
    ASSERT_EQ(InputScript::Run(device, "press", {"trigger", "right"}), std::nullopt);
    device.StepFrames(3);
    EXPECT_EQ(watcher->frames, (std::vector<std::string>{"down held ", "up ", ""}));

    watcher->frames.clear();
    // With a count of 2 the trigger is held for two frames, but "down" belongs to the first alone
    // and "up" comes in the third.
    ASSERT_EQ(InputScript::Run(device, "press", {"trigger", "right", "2"}), std::nullopt);
    device.StepFrames(4);
    EXPECT_EQ(watcher->frames, (std::vector<std::string>{"down held ", "held ", "up ", ""}));
}

// The script lines name no controller, so they fall back to the right one, which is the one the
// watcher reads. The hold lasts over all three steps because nothing but the release line ends it.
TEST_F(HeadsetTest, HoldAndRelease_KeepTheButtonDownUntilReleased) {
    auto* watcher = Entity::Create("Watcher")->AddComponent<TriggerWatcher>();
    ASSERT_EQ(InputScript::Run(device, "hold", {"trigger"}), std::nullopt);
    device.StepFrames(3);
    ASSERT_EQ(InputScript::Run(device, "release", {"trigger"}), std::nullopt);
    device.StepFrames(2);
    EXPECT_EQ(watcher->frames, (std::vector<std::string>{"down held ", "held ", "held ", "up ", ""}));
}

TEST_F(HeadsetTest, ButtonsOfBothTouchControllers_MapToPrimaryLeftAndSecondaryRight) {
    runtime.Press(ControllerKind::RightTouch, ControllerButton::One);
    runtime.Press(ControllerKind::LeftTouch, ControllerButton::IndexTrigger);
    device.StepFrames(1);
    struct Case {
        Button button;
        ControllerKind on;
        bool expected;
    };
    // Only the right controller's One and the left controller's trigger are pressed. The same
    // Button therefore changes meaning with the mask: PrimaryIndexTrigger is the left trigger on
    // BothTouch, hence true, but the right controller's own trigger on RightTouch, hence false.
    // Three on BothTouch is the left controller's lower face button, which nobody pressed.
    for (const Case& c : {
             Case{Button::One, ControllerKind::BothTouch, true},
             Case{Button::Three, ControllerKind::BothTouch, false},
             Case{Button::One, ControllerKind::RightTouch, true},
             Case{Button::One, ControllerKind::LeftTouch, false},
             Case{Button::PrimaryIndexTrigger, ControllerKind::BothTouch, true},
             Case{Button::SecondaryIndexTrigger, ControllerKind::BothTouch, false},
             Case{Button::PrimaryIndexTrigger, ControllerKind::LeftTouch, true},
             Case{Button::PrimaryIndexTrigger, ControllerKind::RightTouch, false},
             Case{Button::One, ControllerKind::Active, true},  // both touch are active by default
         }) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.button) << " on " << static_cast<uint32_t>(c.on));
        EXPECT_EQ(runtime.Get(c.button, c.on), c.expected);
    }
    // A digital press of the trigger also drives its analogue axis to the full 1.0.
    EXPECT_FLOAT_EQ(runtime.Get(Axis1D::PrimaryIndexTrigger, ControllerKind::BothTouch), 1.0f);

    runtime.SetConnectedControllers(ControllerKind::LeftTouch);
    device.StepFrames(1);
    EXPECT_FALSE(runtime.Get(Button::One, ControllerKind::RightTouch))
        << "a disconnected controller reports nothing";
    EXPECT_TRUE(runtime.IsControllerConnected(ControllerKind::LeftTouch));
    // A combined mask counts as connected only when both of its controllers are, so BothTouch
    // fails with the left one alone.
    EXPECT_FALSE(runtime.IsControllerConnected(ControllerKind::BothTouch));
}

// The values 0.3 and 0.8 lie on either side of the point where an analogue pull starts to count as
// a button press.
TEST_F(HeadsetTest, AnalogueTriggerAndStick_ReadBackAndPressAboveHalf) {
    ASSERT_EQ(InputScript::Run(device, "trigger", {"right", "0.3"}), std::nullopt);
    ASSERT_EQ(InputScript::Run(device, "stick", {"left", "-1", "0.25"}), std::nullopt);
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(runtime.Get(Axis1D::PrimaryIndexTrigger, ControllerKind::RightTouch), 0.3f);
    EXPECT_FALSE(runtime.Get(Button::PrimaryIndexTrigger, ControllerKind::RightTouch));
    // Exact comparison works here because -1 and 0.25 have exact binary forms; 0.3 does not and is
    // compared with EXPECT_FLOAT_EQ.
    EXPECT_EQ(runtime.Get(Axis2D::PrimaryThumbstick, ControllerKind::BothTouch), glm::vec2(-1.0f, 0.25f));
    EXPECT_EQ(runtime.Get(Axis2D::SecondaryThumbstick, ControllerKind::BothTouch), glm::vec2(0.0f));
    runtime.SetTrigger(ControllerKind::RightTouch, 0.8f);
    device.StepFrames(1);
    EXPECT_TRUE(runtime.GetDown(Button::PrimaryIndexTrigger, ControllerKind::RightTouch));
}

TEST_F(HeadsetTest, LaserFromTheAimedRightController_HitsTheNearerBox_AndRespectsLayers) {
    Entity* rig = HeadsetRig::Create();
    rig->SetPosition({0, 0, -1});
    runtime.SetControllerPose(ControllerKind::RightTouch, {{0.2f, 1.0f, 0.0f}, glm::quat(1, 0, 0, 0)});
    // Both boxes lie on the line from the controller (world (0.2, 1, -1)) to (2, 1, 8).
    Entity* near = Entity::Create("Near");
    // The line runs 9 units in z, from -1 to 8, and z = 3 is 4 of them. Its x there is 0.2 + 1.8 *
    // 4 / 9 = 1.0, so this box is centred on the ray and stands in front of the far one.
    near->SetPosition({0.2f + 1.8f * 4.0f / 9.0f, 1, 3});
    near->AddComponent<BoxCollider>(glm::vec3(0.5f));
    Entity* far = Entity::Create("Far");
    far->SetPosition({2, 1, 8});
    far->AddComponent<BoxCollider>(glm::vec3(0.5f));

    ASSERT_EQ(InputScript::Run(device, "aim", {"right", "2", "1", "8"}), std::nullopt);
    // The anchors take over the controller's pose during a frame, so the hand is read only after
    // this step.
    device.StepFrames(1);
    Entity* hand = rig->GetComponent<HeadsetRig>()->RightHandAnchor();
    ASSERT_NE(hand, nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(hand->Position(), hand->Forward(), &hit));
    EXPECT_EQ(hit.entity(), near);

    near->SetLayer(2);  // ignore raycast
    // The call without a layer mask skips layer 2, so the same ray now passes through the near box
    // and reaches the far one.
    ASSERT_TRUE(Physics::Raycast(hand->Position(), hand->Forward(), &hit));
    EXPECT_EQ(hit.entity(), far);

    runtime.Aim(ControllerKind::RightTouch, {-5, 1, 8});
    device.StepFrames(1);
    // AllLayers brings the near box back into play, so the miss proves that the new direction
    // passes both boxes: at z = 3 the ray is at about x = -2.1, while the near box is at x = 1.
    EXPECT_FALSE(
        Physics::Raycast(hand->Position(), hand->Forward(), &hit, Physics::Infinity, Physics::AllLayers));
}

TEST_F(HeadsetTest, RigAnchors_FollowTracking_AndAnUntrackedAnchorSitsAtExactlyZero) {
    Entity* rig = HeadsetRig::Create();
    auto* parts = rig->GetComponent<HeadsetRig>();
    runtime.SetHeadPose({{0, 1.7f, 0.1f}, glm::quat(1, 0, 0, 0)});
    runtime.SetControllerPose(ControllerKind::LeftTouch, {{-0.3f, 1.1f, 0.2f}, glm::quat(1, 0, 0, 0)});
    // The final false marks the pose as untracked. The anchor must then read exactly zero and not
    // the position passed here.
    runtime.SetControllerPose(ControllerKind::RightTouch, {{0.3f, 1.1f, 0.2f}, glm::quat(1, 0, 0, 0)}, false);
    device.StepFrames(1);
    EXPECT_EQ(parts->CenterEyeAnchor()->LocalPosition(), glm::vec3(0, 1.7f, 0.1f));
    EXPECT_EQ(parts->LeftHandAnchor()->LocalPosition(), glm::vec3(-0.3f, 1.1f, 0.2f));
    EXPECT_EQ(parts->RightHandAnchor()->LocalPosition(), glm::vec3(0.0f));
    EXPECT_NE(FindEntityByPath("CameraRig/TrackingSpace/RightHandAnchor/RightControllerAnchor"), nullptr);
}

// The callbacks append to a local list, so the test can check both which events came and in what
// order.
TEST_F(HeadsetTest, MountingFocusAndRecentring_RaiseTheirEventsInTheNextFrame) {
    std::vector<std::string> events;
    runtime.OnMounted.Add([&] { events.push_back("mounted"); });
    runtime.OnUnmounted.Add([&] { events.push_back("unmounted"); });
    runtime.OnInputFocusLost.Add([&] { events.push_back("focus lost"); });
    runtime.OnRecentered.Add([&] { events.push_back("recentred"); });

    ASSERT_EQ(InputScript::Run(device, "unmount", {}), std::nullopt);
    EXPECT_TRUE(events.empty()) << "changes show at the next input phase";
    device.StepFrames(1);
    EXPECT_FALSE(runtime.IsMounted());
    EXPECT_FALSE(runtime.IsUserPresent());
    // These three lines are queued as focus, recentre, mount, yet the events are expected as
    // mounted, focus lost, recentred. The runtime raises them in an order of its own, and each
    // appears once although two frames are stepped.
    ASSERT_EQ(InputScript::Run(device, "focus", {"off"}), std::nullopt);
    ASSERT_EQ(InputScript::Run(device, "recenter", {}), std::nullopt);
    ASSERT_EQ(InputScript::Run(device, "mount", {}), std::nullopt);
    device.StepFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"unmounted", "mounted", "focus lost", "recentred"}));
    EXPECT_TRUE(runtime.IsUserPresent());
}

TEST_F(HeadsetTest, ScriptErrors_NameTheProblem) {
    struct Case {
        std::string command;
        std::vector<std::string> args;
        std::string error;
    };
    // Each row fails at a different check. "look" with one argument fails the argument count and
    // gets the usage text, while "aim right 1 x 3" has the right count and a numeric start, so it
    // is read as a point and fails on "x".
    for (const Case& c : {
             Case{"press", {"jump"}, "unknown button 'jump'"},
             Case{"press", {"trigger", "middle"}, "unknown controller 'middle'"},
             Case{"press", {"trigger", "right", "0"}, "bad frame count '0'"},
             Case{"press", {"key", "nokey"}, "unknown key 'nokey'"},
             Case{"aim", {"right", "1", "x", "3"}, "bad point"},
             Case{"present", {"maybe"}, "expected on or off, not 'maybe'"},
             Case{"look", {"1"}, "usage: look <x> <y> <z>"},
             Case{"fly", {}, "unknown input command 'fly'"},
         }) {
        SCOPED_TRACE(c.command);
        // Run returns an optional, so comparing it with a string also fails when the command was
        // accepted.
        EXPECT_EQ(InputScript::Run(device, c.command, c.args), c.error);
    }
}

// The key is pressed for one frame and the mouse button for two. After the second step the key is
// already up while the button is still held, and the button's release shows in the third.
TEST_F(HeadsetTest, KeysAndMouse_FollowTheSameFrameRules) {
    ASSERT_EQ(InputScript::Run(device, "press", {"key", "space"}), std::nullopt);
    runtime.PressMouseButton(0, 2);
    runtime.SetMousePosition({100, 50});
    device.StepFrames(1);
    EXPECT_TRUE(runtime.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(runtime.GetMouseButtonDown(0));
    EXPECT_EQ(runtime.MousePosition(), glm::vec2(100, 50));
    device.StepFrames(1);
    EXPECT_TRUE(runtime.GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(runtime.GetMouseButton(0));
    EXPECT_FALSE(runtime.GetMouseButtonDown(0));
    device.StepFrames(1);
    EXPECT_TRUE(runtime.GetMouseButtonUp(0));
    EXPECT_EQ(KeyCodeFromName("F12"), KeyCode::F12);
    EXPECT_EQ(KeyCodeFromName("D"), KeyCode::D);
}

TEST_F(HeadsetTest, Vibration_IsRecordedAndEndsAfterItsDuration) {
    device.StepFrames(1);
    runtime.SetVibration(0.5f, 0.8f, ControllerKind::RightTouch, 0.1f);
    runtime.PlayHapticsClip("Tap", Handedness::Left);
    EXPECT_FLOAT_EQ(runtime.VibrationAmplitude(ControllerKind::RightTouch), 0.8f);
    EXPECT_FLOAT_EQ(runtime.VibrationAmplitude(ControllerKind::LeftTouch), 0.0f);
    // The vibration was given 0.1 seconds, so moving the clock by 0.2 passes its end and the
    // amplitude falls to zero. The recorded entry stays in Vibrations.
    device.Advance(0.2);
    EXPECT_FLOAT_EQ(runtime.VibrationAmplitude(ControllerKind::RightTouch), 0.0f);
    ASSERT_EQ(runtime.Vibrations().size(), 1u);
    EXPECT_FLOAT_EQ(runtime.Vibrations()[0].frequency, 0.5f);
    ASSERT_EQ(runtime.HapticsClips().size(), 1u);
    EXPECT_EQ(runtime.HapticsClips()[0].clip, "Tap");
}

// The second left clip {44, 0} takes the place of {10, 0, 10}, and the right hand keeps {7}. The
// history still counts all three clips, replaced or not.
TEST_F(HeadsetTest, SampleClip_ReplacesWhatPlaysOnItsHandOnly) {
    EXPECT_EQ(runtime.PlayingHapticsSamples(Handedness::Left), nullptr);
    runtime.PlayHapticsClip(std::vector<uint8_t>{10, 0, 10}, Handedness::Left);
    runtime.PlayHapticsClip(std::vector<uint8_t>{7}, Handedness::Right);
    runtime.PlayHapticsClip(std::vector<uint8_t>{44, 0}, Handedness::Left);
    ASSERT_NE(runtime.PlayingHapticsSamples(Handedness::Left), nullptr);
    EXPECT_EQ(*runtime.PlayingHapticsSamples(Handedness::Left), (std::vector<uint8_t>{44, 0}));
    EXPECT_EQ(*runtime.PlayingHapticsSamples(Handedness::Right), (std::vector<uint8_t>{7}));
    EXPECT_EQ(runtime.HapticsSampleClips().size(), 3u);
}

TEST_F(HeadsetTest, HandsAndDisplaySettings) {
    runtime.SetHandTracked(Handedness::Right, true);
    runtime.SetPinch(Handedness::Right, HandFinger::Index, 0.9f);
    runtime.SetPointerPose(Handedness::Right, {{0.1f, 1.0f, 0.3f}, glm::quat(1, 0, 0, 0)});
    runtime.SetPinch(Handedness::Left, HandFinger::Index, 1.0f);  // not tracked: reads nothing
    device.StepFrames(1);
    EXPECT_TRUE(runtime.IsPinching(Handedness::Right, HandFinger::Index));
    EXPECT_FLOAT_EQ(runtime.PinchStrength(Handedness::Right, HandFinger::Index), 0.9f);
    EXPECT_TRUE(runtime.IsPointerPoseValid(Handedness::Right));
    // The left hand was given a full pinch of 1.0 but was never marked as tracked, so it neither
    // pinches nor rises above low confidence.
    EXPECT_FALSE(runtime.IsPinching(Handedness::Left, HandFinger::Index));
    EXPECT_EQ(runtime.HandConfidence(Handedness::Left), TrackingConfidence::Low);

    EXPECT_TRUE(runtime.SetRefreshRate(90.0f));
    EXPECT_FALSE(runtime.SetRefreshRate(144.0f));
    // The refused 144 leaves the earlier 90 in place.
    EXPECT_FLOAT_EQ(runtime.GetDisplay().refreshRate, 90.0f);
    // The rate it already runs at is taken even when the list does not offer it.
    runtime.GetDisplay().refreshRate = 120.0f;
    EXPECT_TRUE(runtime.SetRefreshRate(120.0f));
    // 60.5 is neither an offered rate nor the one now running, so it is refused.
    EXPECT_FALSE(runtime.SetRefreshRate(60.5f));
    EXPECT_EQ(HeadsetRuntime::HeadsetTypeName(4101), "Oculus_Link_Quest");
    EXPECT_EQ(HeadsetRuntime::HeadsetTypeName(3), "GearVR_R322");
    // Placeholder names carry the code itself: 12 gives "Placeholder_12", and 4105 gives the form
    // with the "PC_" prefix.
    EXPECT_EQ(HeadsetRuntime::HeadsetTypeName(12), "Placeholder_12");
    EXPECT_EQ(HeadsetRuntime::HeadsetTypeName(4105), "PC_Placeholder_4105");
}

// This test makes no device current and reaches each runtime through Of. Both devices are stepped,
// so the second one's false cannot come from a frame that never ran.
TEST(HeadsetDevices, EachDeviceHasItsOwnRuntime) {
    Device first;
    Device second;
    HeadsetRuntime::Of(first).Press(ControllerKind::RightTouch, ControllerButton::One);
    first.StepFrames(1);
    second.StepFrames(1);
    EXPECT_TRUE(HeadsetRuntime::Of(first).Get(Button::One, ControllerKind::RightTouch));
    EXPECT_FALSE(HeadsetRuntime::Of(second).Get(Button::One, ControllerKind::RightTouch));
}

}  // namespace
}  // namespace platform
