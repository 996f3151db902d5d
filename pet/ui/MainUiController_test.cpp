/*
 * Drives the controller through whole frames on a test device with a fake video player and real
 * dress-up events. One test compares the panel's pose with the camera's for several gazes; the
 * other walks the container through overlapping reasons to hide. State changes are followed by a
 * Frame before they are checked, because the controller applies them in Update.
 */
#include "pet/ui/MainUiController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"
#include "pet/entry/EventTypes.h"
#include "pet/testing/ViewFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using pettesting::PlayingVideo;

class MainUiControllerTest : public ::testing::Test {
protected:
    // The rig and the fake video have to be in place before the controller's first frame, since
    // Start takes the camera object and Update asks the video seam. The closing Frame gets that
    // first pass over with before a test body begins.
    MainUiControllerTest() {
        rig.Build(device);
        Seam<VideoPlayerView>::Set(video);
        platform::Entity* panel = platform::Entity::Create("MainUi");
        controller = panel->AddComponent<MainUiController>();
        container = platform::Entity::Create("Container", panel);
        controller->mainUiContainer = container;
        Frame();
    }
    void Frame() { device.Advance(1.0 / 72.0); }
    void Trigger(int32_t code) {
        KFEventData payload(code, nullptr);
        Kettleforge::Events::KFEventManager::TriggerEvent(payload);
    }
    platform::Entity* Eye() { return CameraController::MainCameraObj(); }

    platform::Device device;
    // Declared after the device and before the rig, so the device is current while the later
    // members are built and the scope ends before the device does.
    platform::DeviceScope scope{&device};
    testing::TestRig rig;
    std::shared_ptr<PlayingVideo> video = std::make_shared<PlayingVideo>();
    MainUiController* controller = nullptr;
    platform::Entity* container = nullptr;
};

TEST_F(MainUiControllerTest, ThePanelStandsOnTheFlattenedGazeAndTurnsOnlyItsHeadingToTheUser) {
    struct Case {
        const char* label;
        glm::vec3 eyeEuler;  // pitch, yaw, roll in degrees
    };
    for (const Case& c : {Case{"level, turned right", {0, 90, 0}}, Case{"looking up 60 degrees", {-60, 0, 0}},
                          Case{"looking straight down", {90, 30, 0}}}) {
        SCOPED_TRACE(c.label);
        rig.rig->SetPosition({1.0f, 0.0f, 2.0f});
        platform::HeadsetRuntime::Current().SetHeadPose(
            {glm::vec3(0.0f, 1.6f, 0.0f), platform::math::EulerToQuaternion(c.eyeEuler)});
        Frame();
        glm::vec3 forward = Eye()->Forward();
        glm::vec3 headForward = platform::math::EulerToQuaternion(c.eyeEuler) * glm::vec3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR(glm::length(forward - headForward), 0.0f, 1e-4f) << "the head moved";
        // The flattened forward is not stretched back to length one, so the distance shrinks with
        // pitch: looking up 60 degrees leaves cos 60 = 0.5, which puts the panel 0.75 m away, and
        // straight down leaves 0.
        glm::vec3 expected = Eye()->Position() + 1.5f * glm::vec3(forward.x, 0.0f, forward.z);
        EXPECT_NEAR(glm::length(controller->entity()->Position() - expected), 0.0f, 1e-4f);
        glm::vec3 euler = controller->entity()->EulerAngles();
        // Adding 360 and taking the remainder makes 0 and 360 degrees both read as 0.
        EXPECT_NEAR(std::fmod(euler.x + 360.0f, 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), 0.0f, 1e-3f);
    }
    // Straight down the panel comes to the eye.
    EXPECT_NEAR(glm::length(controller->entity()->Position() - Eye()->Position()), 0.0f, 1e-3f);
}

TEST_F(MainUiControllerTest, AVideoOrADressupSessionHidesThePanelUntilBothAreOver) {
    EXPECT_TRUE(container->ActiveSelf());
    video->playing = true;
    Frame();
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_TRUE(controller->entity()->ActiveSelf()) << "the controller keeps watching";
    video->playing = false;
    Frame();
    EXPECT_TRUE(container->ActiveSelf()) << "back without any other event";

    // The session outlasts the video here: when the video stops, the flag alone must keep the
    // container hidden.
    Trigger(EventTypes::EVT_DRESSUP_STARTED);
    video->playing = true;
    Frame();
    video->playing = false;
    Frame();
    EXPECT_FALSE(container->ActiveSelf()) << "a video ending during the session does not bring it back";
    Trigger(EventTypes::EVT_DRESSUP_COMPLETE);
    Frame();
    EXPECT_TRUE(container->ActiveSelf());

    // Repeats the session with the other ending, as a cancel has to release the panel just as a
    // completion does.
    Trigger(EventTypes::EVT_DRESSUP_STARTED);
    Frame();
    EXPECT_FALSE(container->ActiveSelf());
    Trigger(EventTypes::EVT_DRESSUP_CANCELED);
    Frame();
    EXPECT_TRUE(container->ActiveSelf());
}

}  // namespace
}  // namespace tessel
