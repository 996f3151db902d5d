/*
 * Runs the panel on a test rig whose head and body face different ways, so following the wrong one
 * shows in the numbers. The tests cover the choice of followed object, the easing of a single
 * frame, the jump on a turn and the removal of the turn listener. Targets are recomputed by the
 * fixture rather than taken from the panel.
 */
#include "pet/ui/MurmelhopUiFollowGaze.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/testing/TestRig.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"

namespace tessel {
namespace {

constexpr double kFrame = 1.0 / 72.0;

class FollowGazeTest : public ::testing::Test {
protected:
    // The headset type must be set before the panel's first frame, because Start reads it once to
    // choose what to follow. The final Advance runs that frame, so the tests begin with a started
    // panel.
    void Build(int32_t headsetType) {
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = headsetType;
        rig.Build(device);
        // The head looks a quarter turn further right than the rig faces.
        platform::HeadsetRuntime::Current().SetHeadPose(
            {glm::vec3(0.0f, 1.6f, 0.0f), platform::math::EulerToQuaternion({0, 90, 0})});
        panel = platform::Entity::Create("GazePanel")->AddComponent<MurmelhopUiFollowGaze>();
        panel->m_TargetDistance = 0.2f;
        device.Advance(kFrame);
    }
    // Repeats the target formula with plain numbers, 0.935 m ahead and the 0.2 m height given in
    // Build, so a changed constant in the panel fails here.
    glm::vec3 Ahead(const platform::Entity* follower) const {
        const float yaw = glm::radians(follower->EulerAngles().y);
        return follower->Position() + glm::vec3(std::sin(yaw) * 0.935f, 0.2f, std::cos(yaw) * 0.935f);
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    testing::TestRig rig;
    MurmelhopUiFollowGaze* panel = nullptr;
};

// On the standalone headsets the panel follows the head; elsewhere the rig's heading.
TEST_F(FollowGazeTest, ItFollowsTheHeadOnStandaloneHeadsetsAndTheRigElsewhere) {
    struct Case {
        int32_t headsetType;
        bool followsHead;
    };
    for (const Case& c : {Case{8, true}, Case{9, true}, Case{4101, true}, Case{3, false}}) {
        SCOPED_TRACE(c.headsetType);
        // A device and rig of its own for each case keeps the previous case's rig and panel out of
        // this one.
        platform::Device caseDevice;
        platform::DeviceScope caseScope{&caseDevice};
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = c.headsetType;
        testing::TestRig caseRig;
        caseRig.Build(caseDevice);
        auto* follower = platform::Entity::Create("GazePanel")->AddComponent<MurmelhopUiFollowGaze>();
        caseDevice.Advance(kFrame);
        platform::Entity* expected = c.followsHead ? CameraController::MainCameraObj() : caseRig.rig;
        EXPECT_EQ(follower->_CameraTransform.Get(), expected);
        EXPECT_EQ(follower->m_Radius, MurmelhopUiFollowGaze::kRadius);
    }
}

TEST_F(FollowGazeTest, EachFrameClosesSpeedTimesTheFrameOfTheGapAndASnapTurnJumpsAtOnce) {
    Build(8);
    const glm::vec3 target = Ahead(CameraController::MainCameraObj());
    EXPECT_NEAR(glm::length(panel->TargetPosition() - target), 0.0f, 1e-4f);
    // Measured from wherever the first frame left the panel, so the check holds for any starting
    // place.
    const glm::vec3 before = panel->entity()->Position();
    device.Advance(kFrame);
    // One frame covers 2 / 72, about 0.028 of the gap, so some 97 percent of it must still be left
    // afterwards.
    const glm::vec3 expected = before + (target - before) * static_cast<float>(2.0 * kFrame);
    EXPECT_NEAR(glm::length(panel->entity()->Position() - expected), 0.0f, 1e-4f);
    EXPECT_GT(glm::length(panel->entity()->Position() - target), 0.1f) << "still on its way";

    // No frame is advanced between the turn and the check, so easing in Update cannot have moved
    // the panel; only the turn event can.
    rig.camera->TurnRight();
    const glm::vec3 turned = Ahead(CameraController::MainCameraObj());
    EXPECT_NEAR(glm::length(panel->entity()->Position() - turned), 0.0f, 1e-4f) << "in the same frame";
    rig.camera->TurnLeft();
    EXPECT_NEAR(glm::length(panel->entity()->Position() - Ahead(CameraController::MainCameraObj())), 0.0f,
                1e-4f);
}

TEST_F(FollowGazeTest, ARemovedPanelNoLongerHearsTheTurns) {
    Build(8);
    // Comparing with a count taken beforehand leaves room for other listeners on the same event.
    const size_t withPanel = CameraController::TurnAction->Count();
    platform::Destroy(panel->entity());
    device.Advance(kFrame);
    EXPECT_EQ(CameraController::TurnAction->Count(), withPanel - 1);
    // Raises the event once more after the removal, so a handler left behind would be called on a
    // destroyed panel.
    rig.camera->TurnRight();
}

}  // namespace
}  // namespace tessel
