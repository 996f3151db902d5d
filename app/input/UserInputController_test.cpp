/*
 * Plays controller, hand and key input into a simulated headset runtime and checks what the input
 * component makes of it. A test sets the sticks, buttons or pinch first, steps one or more frames
 * and then reads the static flags and stick vectors, so the order of set, step and check carries
 * the meaning. Snap turns are seen from outside, by counting the calls of the camera controller's
 * turn action. Values that sit exactly on a threshold are used to pin down on which side of it the
 * rule begins to act.
 */
#include "app/input/UserInputController.h"

#include <gtest/gtest.h>

#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;
using platform::Handedness;
using platform::HandFinger;
using UIC = UserInputController;

// GoogleTest builds a new fixture for each test, so the device, the rig and both turn counts start
// afresh.
class UserInputControllerTest : public ::testing::Test {
protected:
    // The declaration order of the members matters here: scope is built from device, so device has
    // to be declared before it and is destroyed after it. The rig comes last and is torn down
    // while both still exist.
    UserInputControllerTest() : scope(&device) {
        rig.Build(device);
        CameraController::TurnAction->Add([this](bool right) { right ? ++rights : ++lefts; });
    }
    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Of(device); }
    void Frame() { device.StepFrames(1); }

    platform::Device device;
    platform::DeviceScope scope;
    testing::TestRig rig;
    int lefts = 0;
    int rights = 0;
};

TEST_F(UserInputControllerTest, StickHeldLeft_TurnsAtOnceAndEverySecondUntilReleased) {
    Runtime().SetThumbstick(ControllerKind::LeftTouch, {-1, 0});
    Frame();
    // The first turn comes in the frame that sees the stick. The clock then moves on by 0.9, which
    // is too early for a repeat, to 1.1, which gives the second turn, and to 2.1, which gives the
    // third.
    EXPECT_EQ(lefts, 1);
    device.Advance(0.9);
    EXPECT_EQ(lefts, 1);
    device.Advance(0.2);
    EXPECT_EQ(lefts, 2);
    device.Advance(1.0);
    EXPECT_EQ(lefts, 3);

    // The value equals kStickDeadZone, so it falls between the two strict comparisons: the
    // rotating state survives, but a repeat that comes due makes no turn.
    Runtime().SetThumbstick(ControllerKind::LeftTouch, {-0.15f, 0});  // neither starts nor stops
    device.Advance(1.0);
    EXPECT_EQ(lefts, 3) << "a repeat at the dead zone does not turn";
    EXPECT_TRUE(rig.input->_Rotating);
    // Inside the dead zone the rotation ends within one frame, and the three seconds that follow
    // bring no late repeat.
    Runtime().SetThumbstick(ControllerKind::LeftTouch, {-0.1f, 0});
    Frame();
    EXPECT_FALSE(rig.input->_Rotating);
    device.Advance(3);
    EXPECT_EQ(lefts, 3);
    EXPECT_EQ(rights, 0);
}

TEST_F(UserInputControllerTest, BothSticks_AreSummedForTheTurn) {
    // Neither stick passes the dead zone of 0.15 alone. Their sum, -0.1 + -0.1 = -0.2, does, so
    // the single left turn proves that the sticks are added before the comparison.
    Runtime().SetThumbstick(ControllerKind::LeftTouch, {-0.1f, 0});
    Runtime().SetThumbstick(ControllerKind::RightTouch, {-0.1f, 0.05f});
    Frame();
    EXPECT_NEAR(UIC::RotateAxis->x, -0.2f, 1e-6);
    EXPECT_EQ(*UIC::PrimaryThumbstick, glm::vec2(-0.1f, 0));
    EXPECT_EQ(*UIC::SecondaryThumbstick, glm::vec2(-0.1f, 0.05f));
    EXPECT_EQ(lefts, 1);
    EXPECT_FALSE(*UIC::ZoomIn) << "0.05 is not above the zoom threshold";
    Runtime().SetThumbstick(ControllerKind::RightTouch, {0, 0.06f});
    Frame();
    EXPECT_TRUE(*UIC::ZoomIn);
}

TEST_F(UserInputControllerTest, OneController_LeavesTheSecondaryStickAsItWas) {
    Runtime().SetThumbstick(ControllerKind::RightTouch, {0, -0.5f});
    Frame();
    ASSERT_EQ(*UIC::SecondaryThumbstick, glm::vec2(0, -0.5f));
    EXPECT_TRUE(*UIC::ZoomOut);
    // With one controller active, its stick is reported as the primary one and the secondary
    // vector is not written, so readers still get the -0.5 of the earlier frame.
    Runtime().SetConnectedControllers(ControllerKind::RightTouch);
    Runtime().SetActiveController(ControllerKind::RightTouch);
    Runtime().SetThumbstick(ControllerKind::RightTouch, {0, 0.3f});
    Frame();
    EXPECT_EQ(*UIC::PrimaryThumbstick, glm::vec2(0, 0.3f));
    EXPECT_EQ(*UIC::SecondaryThumbstick, glm::vec2(0, -0.5f));
}

TEST_F(UserInputControllerTest, ButtonsAndTriggers_OfTouchControllersFollowTheirFrames) {
    Runtime().Press(ControllerKind::LeftTouch, ControllerButton::One, 2);  // X: button Three of the pair
    Runtime().Press(ControllerKind::RightTouch, ControllerButton::Two, 2);
    // A press of two frames gives Down in the first, Held without Down in the second and Up in the
    // third.
    Frame();
    EXPECT_TRUE(*UIC::ButtonThreeDown);
    EXPECT_TRUE(*UIC::ButtonTwoDown);
    EXPECT_FALSE(*UIC::ButtonOneDown);
    Frame();
    EXPECT_FALSE(*UIC::ButtonThreeDown);
    EXPECT_TRUE(*UIC::ButtonThreeHeld);
    Frame();
    EXPECT_TRUE(*UIC::ButtonThreeUp);
    EXPECT_TRUE(*UIC::ButtonTwoUp);

    // The index trigger counts as button One too, so one pull sets the trigger's flag and that
    // button's Down and Click together.
    Runtime().Press(ControllerKind::LeftTouch, ControllerButton::IndexTrigger, 1);
    Frame();
    EXPECT_TRUE(*UIC::TriggerDown);
    EXPECT_TRUE(*UIC::ButtonOneDown);
    EXPECT_TRUE(*UIC::ButtonOneClick);
}

TEST_F(UserInputControllerTest, EdgeFlagsLastOneFrameWhenTheControllerKindChanges) {
    for (ControllerKind next : {ControllerKind::RightTouch, ControllerKind::Touchpad, ControllerKind::None}) {
        SCOPED_TRACE(static_cast<int>(next));
        Runtime().SetConnectedControllers(ControllerKind::Gamepad | next);
        Runtime().SetActiveController(ControllerKind::Gamepad);
        Runtime().Press(ControllerKind::Gamepad, ControllerButton::Back, 1);
        Runtime().Press(ControllerKind::Gamepad, ControllerButton::Two, 1);
        Frame();
        ASSERT_TRUE(*UIC::BackButtonDown);
        ASSERT_TRUE(*UIC::ButtonTwoDown);

        // The gamepad press lasts one frame and would end in this one, but another kind is active
        // now. The old Down flags must go even if the new kind's rule does not write them, and the
        // release of the back button is not reported.
        Runtime().SetActiveController(next);
        Frame();
        EXPECT_FALSE(*UIC::BackButtonDown);
        EXPECT_FALSE(*UIC::BackButtonUp);
        EXPECT_FALSE(*UIC::ButtonTwoDown);
        Frame();
    }
}

TEST_F(UserInputControllerTest, Pinch_StartsAboveStrengthPointEightAndEndsAtIt) {
    Runtime().SetConnectedControllers(ControllerKind::BothHands);
    Runtime().SetActiveController(ControllerKind::BothHands);
    Runtime().SetHandTracked(Handedness::Right, true);
    Runtime().SetPointerPose(Handedness::Right, {{0.2f, 1.2f, 0.3f}, {1, 0, 0, 0}});
    Runtime().SetPinch(Handedness::Right, HandFinger::Index, 0.85f);
    Frame();  // the headset manager gives the right hand the laser
    ASSERT_EQ(rig.headset->m_ActiveHand, Handedness::Right);
    EXPECT_FALSE(*UIC::ButtonOneDown) << "the flags run before the hand is chosen";
    // Input runs ahead of the other components, so it works with the hand that was chosen in the
    // frame before. The unchanged 0.85 counts as a new pinch here.
    Frame();
    EXPECT_TRUE(*UIC::ButtonOneDown) << "the pinch that chose the hand clicks in the next frame";
    Frame();
    EXPECT_FALSE(*UIC::ButtonOneDown);
    EXPECT_TRUE(*UIC::ButtonOneHeld);
    // One threshold serves both directions: a pinch needs more than 0.8 to start and also to go
    // on, so falling to exactly 0.8 releases it.
    Runtime().SetPinch(Handedness::Right, HandFinger::Index, 0.8f);
    Frame();
    EXPECT_TRUE(*UIC::ButtonOneUp);
    EXPECT_FALSE(rig.input->_IsPinching);
    Frame();
    EXPECT_FALSE(*UIC::ButtonOneDown) << "exactly 0.8 does not start a pinch";
    EXPECT_FALSE(*UIC::ButtonOneUp);
}

TEST_F(UserInputControllerTest, TrackedRemote_DpadTurnsUnlessTheCarouselIsHoveredAndZooms) {
    struct HoveredCarousel : ContentBrowserView {
        bool hovered = false;
        bool CarouselHovered() const override { return hovered; }
    };
    auto carousel = std::make_shared<HoveredCarousel>();
    Seam<ContentBrowserView>::Set(carousel);
    Runtime().SetConnectedControllers(ControllerKind::RightTrackedRemote);
    Runtime().SetActiveController(ControllerKind::RightTrackedRemote);
    Runtime().Press(ControllerKind::RightTrackedRemote, ControllerButton::DpadRight, 1);
    Frame();
    EXPECT_EQ(rights, 1);
    carousel->hovered = true;
    // Lets the first press end, so that the next one is a new press and only the hover can hold
    // the turn back.
    Frame();
    Runtime().Press(ControllerKind::RightTrackedRemote, ControllerButton::DpadRight, 1);
    Frame();
    EXPECT_EQ(rights, 1);
    Runtime().Press(ControllerKind::RightTrackedRemote, ControllerButton::DpadUp, 1);
    Frame();
    EXPECT_TRUE(*UIC::ZoomIn);
    Frame();
    EXPECT_FALSE(*UIC::ZoomIn);
    // EXPECT does not leave the test when it fails, so the default view is restored even then; an
    // ASSERT above could skip this line.
    Seam<ContentBrowserView>::SetDefault();
}

TEST_F(UserInputControllerTest, Editor_ArrowKeysTurnAndEscapeIsTheBackButton) {
    device.Application().isEditor = true;
    // Both keys go down for the same frame, so one step covers the turn and the back button.
    Runtime().PressKey(platform::KeyCode::RightArrow, 1);
    Runtime().PressKey(platform::KeyCode::Escape, 1);
    Frame();
    EXPECT_EQ(rights, 1);
    EXPECT_TRUE(*UIC::BackButtonDown);
    Frame();
    EXPECT_FALSE(*UIC::BackButtonDown);
}

}  // namespace
}  // namespace tessel
