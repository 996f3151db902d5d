/*
 * Checks the camera rig on a simulated device: the stored tracking origin, snap turns, and the
 * placing and turning of panels. The fixture replaces the position and head-mounted UI seams with
 * counters, while the rig, the headset runtime and the settings store belong to the device of the
 * test. Each test prepares its settings or listeners, builds the rig and, where Start or a head
 * pose must take effect, steps a frame before it looks at the result.
 */
#include "app/rig/CameraController.h"

#include <gtest/gtest.h>

#include "app/fades/ViewFader.h"
#include "app/rig/PositionInFrontOfCameraOnEnable.h"
#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"
#include "platform/math/Rotation.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"

namespace tessel {
namespace {

using platform::Entity;

// Stands in for the position controller and counts the resets, so a test can tell one reset from
// none or several.
struct CountingPosition : PositionControllerView {
    int resets = 0;
    void ResetPosition() override { ++resets; }
};
struct CountingAnchor : HeadMountedUiView {
    int resets = 0;
    void ResetTransformImmediate() override { ++resets; }
};

class CameraControllerTest : public ::testing::Test {
protected:
    // Set before a rig is built, because the controller's Start already calls both seams.
    CameraControllerTest() : scope(&device) {
        Seam<PositionControllerView>::Set(position);
        Seam<HeadMountedUiView>::Set(anchor);
    }
    ~CameraControllerTest() override {
        // Puts the defaults back so that the counters do not stay in place after the test. This
        // body runs before the members are destroyed, so the rig goes away with the defaults set.
        Seam<PositionControllerView>::SetDefault();
        Seam<HeadMountedUiView>::SetDefault();
    }
    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Of(device); }
    Entity* Eye() { return rig.rig->FindChild("TrackingSpace/CenterEyeAnchor"); }

    platform::Device device;
    platform::DeviceScope scope;
    std::shared_ptr<CountingPosition> position = std::make_shared<CountingPosition>();
    std::shared_ptr<CountingAnchor> anchor = std::make_shared<CountingAnchor>();
    // Declared last and thus destroyed first, while the device and its scope still exist.
    testing::TestRig rig;
};

TEST_F(CameraControllerTest, FirstRun_StoresStandingModeAndResetsTheOriginToTheFloor) {
    std::vector<bool> changes;
    // Added before the rig is built, since the event to be recorded is raised by Start.
    CameraController::OnTrackingTypeChanged->Add([&](bool eyeLevel) { changes.push_back(eyeLevel); });
    // Begins at the opposite origin, so the floor level found below must come from the controller.
    Runtime().SetTrackingOrigin(platform::TrackingOrigin::EyeLevel);
    rig.Build(device);
    device.StepFrames(1);
    EXPECT_TRUE(platform::SettingsStore::Of(device).HasKey("SeatedMode"));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(platform::SettingsStore::Of(device).GetInt("SeatedMode", -1), 0);
    EXPECT_EQ(Runtime().GetTrackingOrigin(), platform::TrackingOrigin::FloorLevel);
    EXPECT_EQ(position->resets, 1);
    EXPECT_EQ(anchor->resets, 1);
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(CameraController::MainCameraObj(), Eye());
    EXPECT_EQ(CameraController::CameraContainer(), rig.rig);
}

TEST_F(CameraControllerTest, StoredSeatedMode_IsAppliedAtStartAndChangedBehindADip) {
    platform::SettingsStore::Of(device).SetInt("SeatedMode", 1);
    Entity* dip = Entity::Create("View fader");
    auto* group = dip->AddComponent<platform::ui::CanvasGroup>();
    group->SetAlpha(0);
    // Without a fader the origin would change at once and the check for a delay below would fail.
    dip->AddComponent<ViewFader>();
    rig.Build(device);
    device.StepFrames(1);
    EXPECT_EQ(Runtime().GetTrackingOrigin(), platform::TrackingOrigin::EyeLevel);

    rig.camera->ChangeOriginType(false);
    // The fade out takes 0.1 seconds, so at 0.05 the callback has not run.
    device.Advance(0.05);
    EXPECT_EQ(Runtime().GetTrackingOrigin(), platform::TrackingOrigin::EyeLevel) << "not yet black";
    // At 0.15 seconds the callback has run while the group is still fully opaque, so the change of
    // origin is hidden.
    device.Advance(0.1);
    EXPECT_EQ(Runtime().GetTrackingOrigin(), platform::TrackingOrigin::FloorLevel);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(platform::SettingsStore::Of(device).GetInt("SeatedMode", -1), 0);
    device.Advance(0.2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(CameraControllerTest, SnapTurns_TurnTheRigAndRaiseTheTurnEvent) {
    rig.Build(device);
    std::vector<bool> turns;
    CameraController::TurnAction->Add([&](bool right) { turns.push_back(right); });
    // Four turns of 22.5 degrees make 90; the single left turn afterwards leaves 67.5.
    for (int i = 0; i < 4; ++i) {
        rig.camera->TurnRight();
    }
    EXPECT_NEAR(rig.rig->EulerAngles().y, 90, 1e-3);
    EXPECT_EQ(turns, std::vector<bool>(4, true));
    rig.camera->TurnLeft();
    EXPECT_NEAR(rig.rig->EulerAngles().y, 67.5, 1e-3);
    // Absolute, not added to the 67.5 reached so far, and reported as false although the yaw
    // grows.
    rig.camera->ForceRotation(200);
    EXPECT_NEAR(rig.rig->EulerAngles().y, 200, 1e-3);
    EXPECT_EQ(turns, (std::vector<bool>{true, true, true, true, false, false}));
}

TEST_F(CameraControllerTest, PositionObjectInFrontOfCamera_UsesTheYawOnly) {
    rig.Build(device);
    struct Case {
        float yaw, pitch, distance;
        // The offset expected from the eye: distance times the sine of the yaw in x and times the
        // cosine in z, with y at 0 whatever the pitch.
        glm::vec3 offset;
    } cases[] = {
        {90, 0, 2, {2, 0, 0}},
        {0, 0, 1.5f, {0, 0, 1.5f}},
        {180, 40, 1, {0, 0, -1}},  // looking down changes nothing
        {-90, -30, 2.5f, {-2.5f, 0, 0}},
    };
    Entity* panel = Entity::Create("Panel");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        Runtime().SetHeadPose({{0.5f, 1.6f, -1}, platform::math::EulerToQuaternion({c.pitch, c.yaw, 0})});
        // The eye entity takes on the head pose in a frame step; without it the panel would be
        // placed by the previous case's pose.
        device.StepFrames(1);
        CameraController::PositionObjectInFrontOfCamera(panel, c.distance);
        glm::vec3 offset = panel->Position() - Eye()->Position();
        EXPECT_NEAR(glm::distance(offset, c.offset), 0, 1e-4);
        glm::vec3 forward = panel->Forward();
        EXPECT_NEAR(forward.y, 0, 1e-5) << "upright";
        // Forward equals the direction of the offset, so the panel's forward axis continues the
        // user's line of sight.
        EXPECT_NEAR(glm::distance(forward, glm::normalize(c.offset)), 0, 1e-4) << "faces away from the user";
    }
}

TEST_F(CameraControllerTest, TurnObjectToFaceCamera_AtTheCameraKeepsTheTurnButDropsRoll) {
    rig.Build(device);
    device.StepFrames(1);
    Entity* panel = Entity::Create("Panel");
    // Puts the panel exactly at the eye, where no direction exists: (20, 30, 40) becomes (20, 30,
    // 0), and then (0, 30, 0) with yaw only.
    panel->SetPosition(Eye()->Position());
    panel->SetEulerAngles({20, 30, 40});
    CameraController::TurnObjectToFaceCamera(panel, false);
    EXPECT_NEAR(panel->EulerAngles().x, 20, 1e-3);
    EXPECT_NEAR(panel->EulerAngles().y, 30, 1e-3);
    EXPECT_NEAR(panel->EulerAngles().z, 0, 1e-3);
    CameraController::TurnObjectToFaceCamera(panel, true);
    EXPECT_NEAR(panel->EulerAngles().x, 0, 1e-3);
    EXPECT_NEAR(panel->EulerAngles().y, 30, 1e-3);

    // One to the right and one up: the heading becomes 90, and the pitch towards the raised panel
    // is left out.
    panel->SetPosition(Eye()->Position() + glm::vec3(1, 1, 0));
    CameraController::TurnObjectToFaceCamera(panel, true);
    EXPECT_NEAR(panel->EulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(panel->EulerAngles().x, 0, 1e-3);
}

TEST_F(CameraControllerTest, PositionInFrontOfCameraOnEnable_SkipsExactlyOneShowing) {
    rig.Build(device);
    device.StepFrames(1);
    Entity* panel = Entity::Create("Panel");
    // Inactive before the component is added, so that the first activation below is the one to be
    // skipped.
    panel->SetActive(false);
    auto* placement = panel->AddComponent<PositionInFrontOfCameraOnEnable>();
    placement->m_IgnoreNextEnable = true;
    panel->SetActive(true);
    // Still at the origin: the flag used up this showing without placing the panel.
    EXPECT_EQ(panel->Position(), glm::vec3(0));
    panel->SetActive(false);
    panel->SetActive(true);
    glm::vec3 eye = Eye()->Position();
    // The head has not been turned, so 1.5 ahead lies along z; the panel also sits 0.15 below the
    // eye.
    EXPECT_NEAR(glm::distance(panel->Position(), eye + glm::vec3(0, -0.15f, 1.5f)), 0, 1e-4);
    EXPECT_EQ(panel->LocalScale(), glm::vec3(0.00025f));
}

}  // namespace
}  // namespace tessel
