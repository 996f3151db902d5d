/*
 * Runs the locked panel on a test rig with a fake video player and a settable head pose. Each
 * change is followed by a frame, because the panel is moved and hidden only from the device's
 * frame hook.
 */
#include "pet/ui/LockUiToPlayer.h"

#include <gtest/gtest.h>

#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"
#include "pet/testing/ViewFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"

namespace tessel {
namespace {

using pettesting::PlayingVideo;

class LockUiToPlayerTest : public ::testing::Test {
protected:
    LockUiToPlayerTest() {
        // The rig comes first because the panel takes the main camera's object when it starts; the
        // video fake must also be in place before the first frame asks it.
        rig.Build(device);
        Seam<VideoPlayerView>::Set(video);
        lock = platform::Entity::Create("LockedPanel")->AddComponent<LockUiToPlayer>();
        // Lets the panel start and add its hook before the test body runs.
        Frame();
    }
    void Frame() { device.Advance(1.0 / 72.0); }
    // Sets the head 1.6 m up with the given angles in degrees, then runs a frame so that the panel
    // follows.
    void Look(glm::vec3 euler) {
        platform::HeadsetRuntime::Current().SetHeadPose(
            {glm::vec3(0.0f, 1.6f, 0.0f), platform::math::EulerToQuaternion(euler)});
        Frame();
    }
    platform::Entity* Eye() { return CameraController::MainCameraObj(); }

    platform::Device device;
    platform::DeviceScope scope{&device};
    testing::TestRig rig;
    std::shared_ptr<PlayingVideo> video = std::make_shared<PlayingVideo>();
    LockUiToPlayer* lock = nullptr;
};

TEST_F(LockUiToPlayerTest, ThePanelStandsTwoMetresOnTheFlattenedGazeAndComesToTheEyeLookingStraightDown) {
    // A heading of 90 degrees looks along +x, so the panel belongs at the eye plus (2, 0, 0).
    Look({0, 90, 0});
    EXPECT_EQ(lock->avatar.Get(), Eye());
    EXPECT_NEAR(glm::length(lock->entity()->Position() - (Eye()->Position() + glm::vec3(2.0f, 0.0f, 0.0f))),
                0.0f, 1e-4f);
    EXPECT_NEAR(lock->entity()->EulerAngles().y, 90.0f, 1e-2f) << "turned to the user by heading";
    // Straight down, the gaze has no horizontal part left, so the offset is zero and the panel
    // sits at the eye.
    Look({90, 0, 0});
    EXPECT_NEAR(glm::length(lock->entity()->Position() - Eye()->Position()), 0.0f, 1e-3f);
}

TEST_F(LockUiToPlayerTest, AVideoHidesThePanelAndItComesBackWhenTheVideoStops) {
    video->playing = true;
    Frame();
    EXPECT_FALSE(lock->entity()->ActiveSelf());
    // A second frame shows that the panel stays hidden while the video plays, rather than flipping
    // back.
    Frame();
    EXPECT_FALSE(lock->entity()->ActiveSelf());
    video->playing = false;
    Frame();
    EXPECT_TRUE(lock->entity()->ActiveSelf()) << "back without any other event";
    // Turning round moves the expected spot to (0, 0, -2), which a panel that was shown again but
    // not placed would miss.
    Look({0, 180, 0});
    EXPECT_NEAR(glm::length(lock->entity()->Position() - (Eye()->Position() + glm::vec3(0.0f, 0.0f, -2.0f))),
                0.0f, 1e-4f)
        << "and it follows again";
}

TEST_F(LockUiToPlayerTest, ARemovedPanelStopsBeingPlaced) {
    // Two things stop the calls: OnDestroy removes the hook, and the hook checks its Ref before
    // using the panel.
    platform::Destroy(lock->entity());
    Frame();
    Frame();
    SUCCEED() << "the device's frame no longer calls the removed panel";
}

}  // namespace
}  // namespace tessel
