/*
 * Checks the spinner frame by frame: its own spin, the stop on a press, turning by hand and the
 * return to automatic speed. The trigger goes through the headset runtime, while the hand's
 * position is fed in with SetMousePosition.
 */
#include "home/globe/WorldDragRotate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/testing/TestRig.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;

// A spinner behind the rig's input, driven by the trigger of the right controller.
struct DragRotateTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    testing::TestRig rig;
    platform::Entity* spun = nullptr;
    WorldDragRotate* rotate = nullptr;
    float lastYaw = 0.0f;

    DragRotateTest() {
        rig.Build(device);
        spun = platform::Entity::Create("Spun");
        platform::Entity* holder = platform::Entity::Create("Spinner");
        // The holder stays inactive until the target and speed are set, so Start copies the test's
        // speed of 1 and not the default 0.1.
        holder->SetActive(false);
        rotate = holder->AddComponent<WorldDragRotate>();
        rotate->m_RotationTransform = platform::Ref<platform::Entity>(spun);
        rotate->AutoRotationSpeed = 1.0f;
        holder->SetActive(true);
    }
    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Current(); }
    // The yaw turned in one frame, in degrees.
    float FrameTurn() {
        device.StepFrames(1);
        const float yaw = spun->EulerAngles().y;
        // Yaw wraps at a full circle; the remainder makes a step from 359 to 1 count as 2 and not
        // -358.
        float turn = std::remainder(yaw - lastYaw, 360.0f);
        lastYaw = yaw;
        return turn;
    }
};

TEST_F(DragRotateTest, SpinsByItselfIsTurnedByHandWhileHeldAndEasesBackAtTheAutomaticSpeed) {
    EXPECT_FLOAT_EQ(rotate->CurrentAxis(), 0.5f) << "before its start";
    FrameTurn();
    EXPECT_FLOAT_EQ(rotate->CurrentAxis(), 1.0f);
    EXPECT_NEAR(FrameTurn(), 1.0f, 1e-3f) << "one degree a frame by itself";

    Runtime().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
    EXPECT_NEAR(FrameTurn(), 0.0f, 1e-3f) << "the press stops it";
    EXPECT_EQ(rotate->Rotation(), WorldDragRotate::RotationState::MANUAL);

    // The hand moves 3 to the right: turned back by the move, and on by the move's size the other way.
    rotate->SetMousePosition(3.0f);
    // The move itself turns the target by -3, and the speed of 3 in direction -1 adds another -3.
    EXPECT_NEAR(FrameTurn(), -6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rotate->CurrentAxis(), 3.0f);
    EXPECT_NEAR(FrameTurn(), 0.0f, 1e-3f) << "a still hand holds it";

    Runtime().Release(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
    EXPECT_NEAR(FrameTurn(), -0.05f, 1e-3f) << "released, it picks up 0.05 a frame, in the drag's direction";
    EXPECT_EQ(rotate->Rotation(), WorldDragRotate::RotationState::AUTO);
    EXPECT_NEAR(FrameTurn(), -0.10f, 1e-3f);
    // At 0.05 a frame the speed needs about 18 more frames to grow from 0.10 to 1, so 30 are
    // enough.
    for (int frame = 0; frame < 30; ++frame) {
        FrameTurn();
    }
    EXPECT_NEAR(FrameTurn(), -1.0f, 0.06f) << "and settles at its automatic speed";
}

TEST_F(DragRotateTest, AFastSpinComesDownToTheAutomaticSpeedWithoutGoingBelowIt) {
    FrameTurn();
    Runtime().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
    // The press gets a frame of its own, because that frame only zeroes the speed and does not
    // read the hand's position.
    FrameTurn();
    // A move of -1.12 leaves a speed of 1.12, which steps to 1.07 and 1.02 after the release; the
    // next step would give 0.97.
    rotate->SetMousePosition(-1.12f);
    FrameTurn();
    Runtime().Release(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
    FrameTurn();
    EXPECT_NEAR(rotate->CurrentAxis(), 1.07f, 1e-4f);
    FrameTurn();
    EXPECT_NEAR(rotate->CurrentAxis(), 1.02f, 1e-4f);
    FrameTurn();
    EXPECT_NEAR(rotate->CurrentAxis(), 1.02f, 1e-4f) << "a step of 0.05 would go below 1: it stays";
}

}  // namespace
}  // namespace tessel
