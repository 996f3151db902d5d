/*
 * Drives the controller frame by frame on a simulated device and checks when the control panel
 * opens and closes. The fixture installs fake seams, creates the controller and gives it
 * FakeControls, whose active flag is both what the controller asks about and what the tests check.
 * Frame supplies the button input for each step. One test runs a table of headset and controller
 * types, the other walks a single panel through blocked and allowed openings and closings.
 */
#include "content/vrplayer/VrPlayerUiController.h"

#include <gtest/gtest.h>

#include "app/input/UserInputController.h"
#include "content/testing/CarouselFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;

// Showing and hiding only flip the flag, so IsActive answers at once, with no fade to wait for.
struct FakeControls : MediaPlayerControlsView {
    bool active = false;
    bool IsActive() const override { return active; }
    void ShowInterface() override { active = true; }
    void HideInterface() override { active = false; }
};

// Stands in for an open notification, which must keep a release from closing the panel.
struct NotificationShown : NotificationPanelView {
    bool IsVisible() const override { return true; }
};

class VrPlayerUiTest : public ::testing::Test {
protected:
    // m_FadingPanel stays unset, so these tests also run the paths that skip positioning and
    // fading.
    VrPlayerUiTest() : scope(&device) {
        fakes.Install();
        ui = platform::Entity::Create("PlayerUi")->AddComponent<VrPlayerUiController>();
        ui->m_Controls = controls;
    }
    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Of(device); }
    // One frame in which the primary button was released (and the start button pressed when asked).
    void Frame(bool released, bool start = false) {
        if (start) {
            Runtime().Press(ControllerKind::RightTouch, ControllerButton::Start, 1);
        }
        // The release flag is raised only for the second step and cleared afterwards, so one call
        // gives the controller a single release; left set, it would open the panel in one frame
        // and close it in the next.
        device.StepFrames(1, 1.0 / 72.0);
        UserInputController::ButtonOneUp = released;
        device.StepFrames(1, 1.0 / 72.0);
        UserInputController::ButtonOneUp = false;
    }

    platform::Device device;
    // Declared after the device, so it is built from a live device and destroyed before it.
    platform::DeviceScope scope;
    testing::CarouselFakes fakes;
    std::shared_ptr<FakeControls> controls = std::make_shared<FakeControls>();
    VrPlayerUiController* ui = nullptr;
};

TEST_F(VrPlayerUiTest, ShowPress_FollowsTheHeadsetTypeAndTheController) {
    // Each row pairs an input with whether the panel should open; the last row has no input and
    // guards against the panel opening by itself.
    struct Case {
        int32_t headset;
        ControllerKind controller;
        bool released;
        bool start;
        bool shows;
    } cases[] = {
        {7, ControllerKind::RightTrackedRemote, true, false, true},  // a release away from the Quest
        {8, ControllerKind::RightTouch, true, false, true},          // a release with a touch controller
        {8, ControllerKind::BothHands, true, false, false},          // hands on the Quest: no release counts
        {8, ControllerKind::RightTouch, false, true, true},          // the start button on the Quest
        {7, ControllerKind::RightTrackedRemote, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.headset) + (c.released ? " release" : "") + (c.start ? " start" : ""));
        Runtime().MutableIdentity().headsetType = c.headset;
        Runtime().SetConnectedControllers(c.controller);
        Runtime().SetActiveController(c.controller);
        // The rows share one controller, so the panel is closed again before each; if it stayed
        // open, a release would be taken as a request to hide it.
        controls->active = false;
        Frame(c.released, c.start);
        EXPECT_EQ(controls->active, c.shows);
    }
}

TEST_F(VrPlayerUiTest, NoOpeningWhileFollowingOrInATutorial_NoHidingUnderANotification) {
    // With type 7 a plain release is enough to open, so a panel that stays closed below is held
    // back by the follow or tutorial check and not by the button rule.
    Runtime().MutableIdentity().headsetType = 7;
    fakes.follow->leader = 3;
    Frame(true);
    EXPECT_FALSE(controls->active) << "following";
    // A leader of -1 means following nobody, which leaves the tutorial as the only obstacle for
    // the next release.
    fakes.follow->leader = -1;
    fakes.tutorial->playing = true;
    Frame(true);
    EXPECT_FALSE(controls->active) << "tutorial";
    fakes.tutorial->playing = false;
    Frame(true);
    ASSERT_TRUE(controls->active);
    EXPECT_TRUE(*VrPlayerUiController::ShouldShowControllers);
    EXPECT_EQ(fakes.analytics->calls.back(), "ShowVrVideoPlayerUi(-,-)");

    // The panel is open now, so the next release asks to hide it; the replaced seam alone stops
    // that, and putting the fake back lets the same input through.
    Seam<NotificationPanelView>::Set(std::make_shared<NotificationShown>());
    Frame(true);
    EXPECT_TRUE(controls->active) << "under a notification";
    Seam<NotificationPanelView>::Set(fakes.notifications);
    Frame(true);
    EXPECT_FALSE(controls->active);
    EXPECT_FALSE(*VrPlayerUiController::ShouldShowControllers);
    EXPECT_EQ(fakes.analytics->calls.back(), "HideVrVideoPlayerUi(-,-)");
    // The hide has just left the flag false, so a true value here can only come from OnDisable.
    ui->SetEnabled(false);
    EXPECT_TRUE(*VrPlayerUiController::ShouldShowControllers);
}

}  // namespace
}  // namespace tessel
