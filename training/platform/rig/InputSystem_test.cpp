/*
 * Drives a scripted headset frame by frame and checks which input events come out, in which order,
 * and which controller is active afterwards. SetUp subscribes one journal to the input system's
 * events, so a test presses a button or moves a stick, steps frames and compares the whole journal
 * as text. The comparison is exact: an extra, missing or reordered event fails it, and the journal
 * is therefore cleared between phases. The last test uses no rig and checks the key thresholds on
 * a device of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "training/platform/rig/InputKeys.h"
#include "training/platform/rig/InputSystem.h"
#include "training/platform/shell/AppSessionController.h"
#include "training/platform/testing/RigFixture.h"

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;

// The rig on a scripted headset, with every event of the input system written to a journal.
class InputSystemTest : public testing::RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        device.Run([this] {
            // Builds a listener for one event name, so the five trigger events share one body and
            // leave entries such as "TriggerDown TriggerIndex". The name is captured as a pointer,
            // which is fine for string literals because they live as long as the program.
            auto note = [this](const char* name) {
                return [this, name](platform::Object*, InputType input) {
                    journal.push_back(std::string(name) + " " + platform::EnumToString(input));
                };
            };
            InputSystem::TriggerDown->Add(note("TriggerDown"), player);
            InputSystem::TriggerHold->Add(note("TriggerHold"), player);
            InputSystem::TriggerUp->Add(note("TriggerUp"), player);
            InputSystem::TriggerPressed->Add(note("TriggerPressed"), player);
            InputSystem::IndividualTriggerPressed->Add(note("IndividualTriggerPressed"), player);
            // Input2d also passes a vector, so it needs its own listener. The vector is dropped:
            // the journal shows that the stick moved and on which side, not how far.
            InputSystem::Input2d->Add(
                [this](platform::Object*, glm::vec2, InputType input) {
                    journal.push_back("Input2d " + platform::EnumToString(input));
                },
                player);
        });
        device.StepFrames(2);  // the controllers start, the connection flags are read
        // Anything raised during the start-up frames must go, or it would appear in the first
        // exact comparison of a test.
        journal.clear();
    }

    // Presses for one frame, then steps that frame.
    void PressTrigger(ControllerKind controller) {
        // Only the frame of the press has run when this returns. The release shows up in the next
        // step, which is why tests look for TriggerUp after one more frame.
        headset.Press(controller, ControllerButton::IndexTrigger, 1);
        device.StepFrames(1);
    }
    // Needs an active controller, because the result is dereferenced unchecked.
    std::string Active() { return platform::EnumToString(Manager().GetActiveController()->ControllerType()); }

    std::vector<std::string> journal;
};

TEST_F(InputSystemTest, APressOnTheInactiveSideOnlySwitchesButTheHoldIsRaised) {
    // Headset and manager are both set to the left side, so the right trigger is the inactive one
    // when it is pressed.
    headset.SetActiveController(ControllerKind::LeftTouch);
    device.Run([&] { Manager().ChangeActiveController(ControllerType::Left); });
    PressTrigger(ControllerKind::RightTouch);
    // The press is spent on the switch: no TriggerDown or TriggerPressed is raised, yet the hold
    // is, and the right side is active from here on.
    EXPECT_EQ(journal, (std::vector<std::string>{"TriggerHold TriggerIndex"}));
    EXPECT_EQ(Active(), "Right");
    // Lets the first press end and then drops whatever that raised, so that the second press is a
    // new one and starts with an empty journal.
    device.StepFrames(1);
    journal.clear();
    PressTrigger(ControllerKind::RightTouch);  // the next press counts
    // Three of the four entries carry the side-independent input; only IndividualTriggerPressed
    // says which hand it was.
    EXPECT_EQ(journal, (std::vector<std::string>{"TriggerDown TriggerIndex", "TriggerHold TriggerIndex",
                                                 "IndividualTriggerPressed TriggerIndexRight",
                                                 "TriggerPressed TriggerIndex"}));
    journal.clear();
    device.StepFrames(1);
    // The release frame gives TriggerUp alone, so the hold has already stopped.
    EXPECT_EQ(journal, (std::vector<std::string>{"TriggerUp TriggerIndex"}));
}

TEST_F(InputSystemTest, BothTriggersInOneFrameHandleOnlyTheLeft) {
    device.Run([&] { Manager().ChangeActiveController(ControllerType::Left); });
    headset.Press(ControllerKind::LeftTouch, ControllerButton::IndexTrigger, 1);
    headset.Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 1);
    device.StepFrames(1);
    // Two triggers went down but there is one set of entries, and the active side stays Left: the
    // right press neither raises an event nor switches.
    EXPECT_EQ(journal, (std::vector<std::string>{"TriggerDown TriggerIndex", "TriggerHold TriggerIndex",
                                                 "IndividualTriggerPressed TriggerIndexLeft",
                                                 "TriggerPressed TriggerIndex"}));
    EXPECT_EQ(Active(), "Left");
}

TEST_F(InputSystemTest, WithOneControllerEveryPressCountsWithoutItsSide) {
    headset.SetConnectedControllers(ControllerKind::LeftTouch);
    // The same two frames as in SetUp, here to let the lost controller be noticed before the
    // press.
    device.StepFrames(2);
    journal.clear();
    PressTrigger(ControllerKind::LeftTouch);
    // Compared with two controllers, the IndividualTriggerPressed entry is gone, as there is no
    // side to tell apart.
    EXPECT_EQ(journal, (std::vector<std::string>{"TriggerDown TriggerIndex", "TriggerHold TriggerIndex",
                                                 "TriggerPressed TriggerIndex"}));
}

TEST_F(InputSystemTest, LosingTheActiveControllerSwitchesAndItsReturnSwitchesNothing) {
    device.Run([&] { Manager().ChangeActiveController(ControllerType::Left); });
    headset.SetConnectedControllers(ControllerKind::RightTouch);
    // One frame without the left controller is enough to move the active side to the right.
    device.StepFrames(1);
    EXPECT_EQ(Active(), "Right");
    headset.SetConnectedControllers(ControllerKind::BothTouch);
    device.StepFrames(2);
    // Left was active before it was lost, but its return does not win the role back.
    EXPECT_EQ(Active(), "Right");
}

TEST_F(InputSystemTest, StickOffCentreRaisesInput2dOnlyOnTheActiveSide) {
    // An offset of 0.0001 on one axis already raises the event. The test chooses no side itself
    // and relies on Right being active after SetUp.
    headset.SetThumbstick(ControllerKind::RightTouch, {0.0f, 0.0001f});
    headset.SetThumbstick(ControllerKind::LeftTouch, {0.5f, 0.0f});  // the inactive side: ignored
    device.StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Input2d Input2dRight"}));
    EXPECT_EQ(Active(), "Right");
}

// The programme's session controller, as the stand-alone flow and the in-room wrapper derive it.
class PlainSession : public AppSessionController {};

TEST_F(InputSystemTest, MenuButtonPausesTheSessionController) {
    PlainSession* session = nullptr;
    device.Run([&] { session = platform::Entity::Create("Session")->AddComponent<PlainSession>(); });
    headset.Press(ControllerKind::LeftTouch, ControllerButton::Start, 1);  // the menu button
    // The press lasts for the first frame only; the second runs without it, so the next Press
    // counts as a new one and toggles the pause back.
    device.StepFrames(2);
    EXPECT_TRUE(session->IsPaused());
    headset.Press(ControllerKind::LeftTouch, ControllerButton::Start, 1);
    device.StepFrames(2);
    EXPECT_FALSE(session->IsPaused());
}

// Reruns the inherited set-up on a headset with a single remote. The connected set and the active
// controller must name the same remote, or the presses below would come from a controller that is
// not there.
class GoInputTest : public InputSystemTest {
protected:
    void PrepareHeadset() override {
        headset.MutableIdentity().deviceName = "Oculus Go";
        headset.MutableIdentity().headsetType = 7;
        headset.SetConnectedControllers(ControllerKind::RightTrackedRemote);
        headset.SetActiveController(ControllerKind::RightTrackedRemote);
    }
};

TEST_F(GoInputTest, RemotePressesNeverSwitchAndHaveNoSide) {
    PressTrigger(ControllerKind::RightTrackedRemote);
    EXPECT_EQ(journal, (std::vector<std::string>{"TriggerDown TriggerIndex", "TriggerHold TriggerIndex",
                                                 "TriggerPressed TriggerIndex"}));
}

TEST(InputKeys, ThresholdsAreStrictAndNamesResolveOntoTheHeadset) {
    platform::Device device;
    platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Of(device);
    InputKeys keys;
    keys._triggerPressValue = 0.5f;
    keys._triggerReleaseValue = 0.2f;
    keys._triggerIndexRight = "RightIndexTrigger";
    EXPECT_TRUE(keys.HasTriggerIndexRight());
    EXPECT_FALSE(keys.HasButtonPause());
    // With a press limit of 0.5 and a release limit of 0.2, a value of 0.5 is neither pressed (0.5
    // > 0.5 fails) nor released (0.5 < 0.2 fails). Then 0.51 is pressed and 0.1 is released. 0.5
    // is exact in binary, so rounding cannot blur the equal case.
    headset.SetTrigger(ControllerKind::RightTouch, 0.5f);
    device.StepFrames(1);
    device.Run([&] {
        EXPECT_FALSE(keys.IsTriggerPressed(keys.TriggerIndexRight()));  // equal is not above
        EXPECT_FALSE(keys.IsTriggerReleased(keys.TriggerIndexRight()));
    });
    headset.SetTrigger(ControllerKind::RightTouch, 0.51f);
    device.StepFrames(1);
    device.Run([&] { EXPECT_TRUE(keys.IsTriggerPressed(keys.TriggerIndexRight())); });
    headset.SetTrigger(ControllerKind::RightTouch, 0.1f);
    device.StepFrames(1);
    device.Run([&] {
        EXPECT_TRUE(keys.IsTriggerReleased(keys.TriggerIndexRight()));
        // An axis name that matches nothing reads as not pressed instead of failing.
        EXPECT_FALSE(keys.IsTriggerPressed("NoSuchAxis"));
    });
}

}  // namespace
}  // namespace tessel
