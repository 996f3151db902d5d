/*
 * Poses a simulated headset, advances device time and reads back where the head-mounted anchor
 * stands. Build makes the rig, a photo wall and the anchor with waking held back, then lets them
 * run for a second, so a test begins with the anchor settled at the head. Tests move the head and
 * either give the anchor time to swing or walk after it, or raise an event and expect it there
 * with no further time passing. The height-floor test builds a device and rig of its own for each
 * headset type.
 */
#include "home/ui/HeadMountedUIBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/testing/TestRig.h"
#include "content/portal/FamilyPhotosController.h"
#include "home/ui/testing/UiFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr float kHeadHeight = 1.6f;

// The anchor on a test rig whose head the simulated headset moves, at 72 frames a second.
struct HeadMountedTest : ::testing::Test {
    // Destroyed in reverse order, so the device outlives the scope, the fakes and the rig built on
    // it.
    platform::Device device;
    platform::DeviceScope scope{&device};
    uitesting::UiFakes fakes;
    testing::TestRig rig;
    HeadMountedUIBehaviour* anchor = nullptr;
    glm::vec3 headAt{0.0f, kHeadHeight, 0.0f};

    // Made by Build so that a test can raise its photo event.
    FamilyPhotosController* wall = nullptr;

    // Headset type and head pose are set before the rig is built. A test that replaces a view does
    // so before calling this, so that the anchor wakes with the replacement in place.
    void Build(int32_t headsetType = 8, float minimumHeight = 0.0f) {
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = headsetType;
        Head(headAt, 0.0f);
        rig.Build(device);
        // Held until the floor is set, so the anchor does not wake with another minimumHeight.
        device.SuspendWake();
        wall = Entity::Create("Wall")->AddComponent<FamilyPhotosController>();
        anchor = Entity::Create("HeadMountedUI", rig.rig)->AddComponent<HeadMountedUIBehaviour>();
        anchor->minimumHeight = minimumHeight;
        device.ResumeWake();
        device.Advance(1.0);
    }
    // Remembers the position, so that a test can turn the head on the spot by passing headAt back
    // in.
    void Head(glm::vec3 position, float yawDegrees, float pitchDegrees = 0.0f) {
        headAt = position;
        platform::HeadsetRuntime::Current().SetHeadPose(
            {position, platform::math::EulerToQuaternion({pitchDegrees, yawDegrees, 0.0f})});
    }
    float Yaw() const { return platform::math::QuaternionToEuler(anchor->entity()->Rotation()).y; }
    // Takes the difference round the circle: a yaw read as 330 is 0 away from -30, not 360.
    float TurnFrom(float yaw) const { return std::fabs(platform::math::DeltaAngle(Yaw(), yaw)); }
    glm::vec3 At() const { return anchor->entity()->Position(); }
    float FromHead() const {
        return glm::distance(At(), rig.rig->FindChild("TrackingSpace/CenterEyeAnchor")->Position());
    }
};

TEST_F(HeadMountedTest, ASmallTurnLeavesThePanelsAndALargerOneSwingsThemUntilWithinFiveDegrees) {
    Build();
    EXPECT_EQ(&Seam<HeadMountedUiView>::Get(), static_cast<HeadMountedUiView*>(anchor));
    EXPECT_LT(FromHead(), 0.01f) << "it starts at the head";

    Head(headAt, 20.0f);
    device.Advance(1.0);
    EXPECT_LT(TurnFrom(0.0f), 0.5f) << "20 degrees do not move it";
    EXPECT_FALSE(anchor->_IsMoving);

    Head(headAt, 35.0f);
    // At 0.1 s the yaw must lie between 1 and 30 degrees: it has left 0 but is still over 5 short
    // of 35.
    device.Advance(0.1);
    EXPECT_TRUE(anchor->_IsMoving);
    EXPECT_GT(TurnFrom(0.0f), 1.0f);
    EXPECT_GT(TurnFrom(35.0f), 5.0f) << "a swing, not a jump";
    device.Advance(2.0);
    EXPECT_FALSE(anchor->_IsMoving);
    // The swing may rest short of the head, so any yaw past 30 will do.
    EXPECT_LT(TurnFrom(35.0f), 5.0f);
}

TEST_F(HeadMountedTest, ALeanDoesNothingAndAWalkIsFollowedUntilTheHeadIsClose) {
    Build();
    glm::vec3 rest = At();
    Head({0.0f, kHeadHeight, 0.3f}, 0.0f);
    device.Advance(1.0);
    EXPECT_LT(glm::distance(At(), rest), 0.001f) << "a 0.3 lean";

    Head({0.0f, kHeadHeight, 0.6f}, 0.0f);
    device.Advance(0.1);
    EXPECT_TRUE(anchor->_IsMoving);
    device.Advance(2.0);
    EXPECT_FALSE(anchor->_IsMoving);
    // Within 0.15 of a head at z 0.6 means the anchor has passed z 0.45.
    EXPECT_LT(FromHead(), 0.15f);
    EXPECT_GT(At().z, 0.45f);
}

TEST_F(HeadMountedTest, OnlyTheHeadsetOfTypeEightKeepsAHeightFloor) {
    struct Case {
        int32_t headset;
        float expectedLowest;
    };
    // The head is at 0.8 and the floor at 1.2: type 8 is held up at 1.2, type 7 goes down to the
    // head.
    for (const Case& c : {Case{8, 1.2f}, Case{7, 0.8f}}) {
        SCOPED_TRACE(c.headset);
        platform::Device other;
        platform::DeviceScope otherScope{&other};
        uitesting::UiFakes otherFakes;
        testing::TestRig otherRig;
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = c.headset;
        platform::HeadsetRuntime::Current().SetHeadPose({{0.0f, 0.8f, 0.0f}, glm::quat(1, 0, 0, 0)});
        otherRig.Build(other);
        other.SuspendWake();
        auto* low = Entity::Create("HeadMountedUI", otherRig.rig)->AddComponent<HeadMountedUIBehaviour>();
        low->minimumHeight = 1.2f;
        other.ResumeWake();
        float lowest = 10.0f;
        // Thirty steps make 3 s. The head walks after the sixth, leaving 2.4 s to follow, and the
        // height is sampled at each step so that a dip on the way counts too.
        for (int step = 0; step < 30; ++step) {
            other.Advance(0.1);
            lowest = std::min(lowest, low->entity()->Position().y);
            if (step == 5) {
                platform::HeadsetRuntime::Current().SetHeadPose({{1.0f, 0.8f, 1.0f}, glm::quat(1, 0, 0, 0)});
            }
        }
        EXPECT_NEAR(lowest, c.expectedLowest, 0.01f);
        EXPECT_NEAR(low->entity()->Position().x, 1.0f, 0.15f) << "it followed the walk";
        otherFakes.position->m_OnPositionChanged.Invoke(Position::UserPosition::Family, 0);
        EXPECT_NEAR(low->entity()->Position().y, c.expectedLowest, 0.001f) << "a snap keeps the floor too";
    }
}

TEST_F(HeadMountedTest, ATeleportOrTheDockOpeningPutsItAtTheHeadAtOnceUprightAndResting) {
    Build();
    Head({0.2f, kHeadHeight, 0.4f}, 20.0f, 40.0f);
    // One frame brings the rig's eye to the new pose, which FromHead measures against, and is too
    // short for an ordinary follow to arrive.
    device.StepFrames(1);
    fakes.position->m_OnPositionChanged.Invoke(Position::UserPosition::Travel, 0);
    EXPECT_LT(FromHead(), 0.001f);
    EXPECT_LT(TurnFrom(20.0f), 0.01f);
    EXPECT_NEAR(platform::math::QuaternionToEuler(anchor->entity()->Rotation()).x, 0.0f, 0.01f)
        << "never the head's pitch";
    device.Advance(1.0);
    EXPECT_LT(TurnFrom(20.0f), 0.01f) << "no swing after a snap";
    EXPECT_FALSE(anchor->_IsMoving);

    Head({-0.3f, kHeadHeight, 0.0f}, 25.0f);
    device.StepFrames(1);
    Seam<QuickMenuView>::Get().m_OnDockOpened.Invoke();
    EXPECT_LT(FromHead(), 0.001f);
    EXPECT_LT(TurnFrom(25.0f), 0.01f);
}

// Claims to be open and counts the requests to close it.
struct OpenQuickMenu : QuickMenuView {
    int closed = 0;
    bool IsOpen() const override { return true; }
    void ForceClose() override { ++closed; }
};

TEST_F(HeadMountedTest, OpeningAPhotoSnapsThePanelsAndClosesTheOpenQuickMenu) {
    auto menu = std::make_shared<OpenQuickMenu>();
    Seam<QuickMenuView>::Set(menu);
    Build();
    Head({0.5f, kHeadHeight, 0.2f}, -30.0f);
    device.StepFrames(1);
    wall->m_OnShowPhoto.Invoke();
    EXPECT_LT(FromHead(), 0.001f);
    EXPECT_LT(TurnFrom(-30.0f), 0.01f);
    EXPECT_EQ(menu->closed, 1);
}

TEST_F(HeadMountedTest, ASnapTurnWhileRestingBringsThePanelsRoundWithoutFollowing) {
    Build();
    Head(headAt, 20.0f);
    device.Advance(0.5);
    ASSERT_LT(TurnFrom(0.0f), 0.5f);
    // The head's 20 degrees alone left the panels at rest, so it is this action that brings them
    // round.
    CameraController::TurnAction->Invoke(true);
    device.Advance(2.0);
    EXPECT_LT(TurnFrom(20.0f), 0.5f) << "settled on the new target";
    EXPECT_FALSE(anchor->_IsMoving);
}

}  // namespace
}  // namespace tessel
