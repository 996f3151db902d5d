/*
 * Checks which open state a back press closes, using fake views that share one World of flags and
 * one log. A test sets flags, sends presses and compares the log lines of each press; the fakes
 * clear their flag when closed, so the next press sees the changed world. BackButtonTest calls
 * HandlePress directly, while BackButtonInputTest builds the test rig and presses controller
 * buttons, which also covers ReadPress and Update.
 */
#include "app/input/BackButtonController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"
#include "platform/core/Simulation.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Press = BackButtonController::Press;
using CallLog = std::vector<std::string>;

// The states the chain closes, each a flag, and one log of what was closed.
struct World {
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    // By default nothing is open and a leader is present, so a test names just the states it
    // needs.
    bool notice = false, follower = false, leaderPresent = true, whatsNew = false, carousel = false,
         photo = false, video = false, tutorial = false, sphere = false, settings = false, menu = false;
    // Separate from the open flags: these say whether the scene has the view at all, which the
    // controller asks before it asks whether the view is open.
    bool noticeExists = true, carouselExists = true, settingsExists = true;
    void Write(const std::string& call) { log->push_back(call); }
};

struct Notice : NoInternetNoticeView {
    std::shared_ptr<World> w;
    bool Exists() const override { return w->noticeExists; }
    bool m_IsNotificationActive() const override { return w->notice; }
};
struct Follow : FollowModeView {
    std::shared_ptr<World> w;
    // IsFollower is not overridden, so the follower state reaches the controller through this id:
    // -1 reads as not following.
    int32_t LeaderId() const override { return w->follower ? 7 : -1; }
    void ShowUnfollowNotification() override {
        // Two outcomes of the same call: with a leader present the follower flag stays set and the
        // next press asks again; without one, following ends at once.
        if (w->leaderPresent) {
            w->Write("unfollow question");
        } else {
            w->follower = false;
            w->Write("unfollowed");
        }
    }
};
struct WhatsNew : WhatsNewView {
    std::shared_ptr<World> w;
    bool IsShown() const override { return w->whatsNew; }
    void ClosePanel() override {
        w->whatsNew = false;
        w->Write("whats-new closed");
    }
};
struct Carousel : ContentBrowserView {
    std::shared_ptr<World> w;
    bool Exists() const override { return w->carouselExists; }
    bool m_IsActive() const override { return w->carousel; }
    void Hide() override {
        w->carousel = false;
        w->Write("carousel hidden");
    }
};
struct PhotoWall : PhotoWallView {
    std::shared_ptr<World> w;
    bool IsPhotoActive() const override { return w->photo; }
    void HidePhoto(bool triggerCallback) override {
        w->photo = false;
        // The flag goes into the log text so that a test can tell HidePhoto(true) from
        // HidePhoto(false).
        w->Write(std::string("photo hidden ") + (triggerCallback ? "with" : "without") + " callback");
    }
};
struct Player : VideoPlayerView {
    std::shared_ptr<World> w;
    // This fake has nothing to stop the video with; the flag is cleared by Positions, through
    // which the controller stops it.
    bool CurrentlyPlayingVideo() const override { return w->video; }
};
struct Tutorial : TutorialView {
    std::shared_ptr<World> w;
    bool IsTutorialPlaying() const override { return w->tutorial; }
    int32_t ActiveTutorialIndex() const override { return w->tutorial ? 1 : -1; }
};
struct Positions : PositionControllerView {
    std::shared_ptr<World> w;
    bool HoldsPhotoSphere() const override { return w->sphere; }
    void StopVideoPlayer(UserPosition position) override {
        w->video = false;
        // The target position is logged as well, so the tests pin down that the controller passes
        // None.
        w->Write("video stopped to " + platform::EnumToString(position));
    }
    void Exit360Photo(UserPosition position) override {
        w->sphere = false;
        w->Write("sphere left to " + platform::EnumToString(position));
    }
};
struct Settings : SettingsPanelView {
    std::shared_ptr<World> w;
    bool Exists() const override { return w->settingsExists; }
    bool IsActive() const override { return w->settings; }
    void ClosePanel() override {
        w->settings = false;
        w->Write("settings closed");
    }
};
struct Menu : QuickMenuView {
    std::shared_ptr<World> w;
    bool IsOpen() const override { return w->menu; }
    void ManageQuickMenu() override {
        // Toggles and logs the new state, whereas ForceOpen below sets it; the different texts
        // show which of the two was called.
        w->menu = !w->menu;
        w->Write(w->menu ? "menu opened" : "menu closed");
    }
    void ForceOpen() override {
        w->menu = true;
        w->Write("menu forced open");
    }
};

// Puts a fake behind the View seam and ties it to the shared world. Set replaces the view for that
// type, so each view the chain asks needs one call.
template <typename View, typename Fake>
void Install(const std::shared_ptr<World>& w) {
    auto fake = std::make_shared<Fake>();
    fake->w = w;
    Seam<View>::Set(fake);
}

struct BackButtonTest : ::testing::Test {
    // The declaration order matters: the device comes from the simulation and the scope takes the
    // device's address, so each must exist before the next. The constructor body, which installs
    // views and creates the entity, runs after them.
    platform::Simulation sim;
    platform::Device& device = sim.AddDevice();
    platform::DeviceScope scope{&device};
    std::shared_ptr<World> w = std::make_shared<World>();
    BackButtonController* back = nullptr;

    BackButtonTest() {
        Install<NoInternetNoticeView, Notice>(w);
        Install<FollowModeView, Follow>(w);
        Install<WhatsNewView, WhatsNew>(w);
        Install<ContentBrowserView, Carousel>(w);
        Install<PhotoWallView, PhotoWall>(w);
        Install<VideoPlayerView, Player>(w);
        Install<TutorialView, Tutorial>(w);
        Install<PositionControllerView, Positions>(w);
        Install<SettingsPanelView, Settings>(w);
        Install<QuickMenuView, Menu>(w);
        back = platform::Entity::Create("BackButton")->AddComponent<BackButtonController>();
    }
    // What each of the presses closed.
    std::vector<CallLog> Presses(const std::vector<Press>& presses) {
        std::vector<CallLog> closed;
        for (Press press : presses) {
            // Clearing before each press gives every press its own list; an empty list means that
            // the press closed nothing.
            w->log->clear();
            back->HandlePress(press);
            closed.push_back(*w->log);
        }
        return closed;
    }
};

TEST_F(BackButtonTest, EachPressClosesTheFirstOpenStateOfTheChain) {
    platform::testing::LogCapture logs;
    w->notice = true;
    w->photo = true;
    // Both kinds of press are swallowed by the notice, the first step in the chain, so the photo
    // further down stays open.
    EXPECT_THAT(Presses({Press::A, Press::B}), ElementsAre(IsEmpty(), IsEmpty()));
    EXPECT_TRUE(w->photo) << "the notice keeps everything else open";
    EXPECT_TRUE(logs.Contains(BackButtonController::kNoticeActiveMessage));

    // The photo is still open from above, so two presses are needed: the carousel comes before the
    // photo in the chain.
    w->notice = false;
    w->carousel = true;
    EXPECT_THAT(Presses({Press::A, Press::A}),
                ElementsAre(ElementsAre("carousel hidden"), ElementsAre("photo hidden with callback")));

    w->whatsNew = true;
    w->carousel = true;
    EXPECT_THAT(Presses({Press::A, Press::A}),
                ElementsAre(ElementsAre("whats-new closed"), ElementsAre("carousel hidden")));

    // One press writes two lines here: the settings close, then the menu is forced open. The menu
    // flag starts as true to show that it is not toggled shut.
    w->settings = true;
    w->menu = true;
    EXPECT_THAT(Presses({Press::A}), ElementsAre(ElementsAre("settings closed", "menu forced open")));
    EXPECT_TRUE(w->menu) << "the quick menu stays open";

    // The menu is open from the previous step, so three presses give closed, opened, closed. B
    // toggles it too, since no video is playing to swallow it.
    EXPECT_THAT(
        Presses({Press::A, Press::B, Press::A}),
        ElementsAre(ElementsAre("menu closed"), ElementsAre("menu opened"), ElementsAre("menu closed")))
        << "with nothing open each press toggles the quick menu";

    // The menu is closed by now, yet the press leaves the sphere and does not open it: the sphere
    // is tested before the settings and the menu.
    w->sphere = true;
    EXPECT_THAT(Presses({Press::A}), ElementsAre(ElementsAre("sphere left to None")));
}

TEST_F(BackButtonTest, AVrVideoStopsOutsideATutorialAndInsideOneTheButtonTogglesTheMenu) {
    // B leaves the video running, so the A press that follows still has one to stop.
    w->video = true;
    EXPECT_THAT(Presses({Press::B}), ElementsAre(IsEmpty())) << "the menu button does nothing in a video";
    EXPECT_THAT(Presses({Press::A}), ElementsAre(ElementsAre("video stopped to None")));

    w->video = true;
    w->tutorial = true;
    // With a tutorial the A presses pass the video step and toggle the menu, while B in between is
    // still swallowed. The menu therefore opens with the first press and closes with the third.
    EXPECT_THAT(Presses({Press::A, Press::B, Press::A}),
                ElementsAre(ElementsAre("menu opened"), IsEmpty(), ElementsAre("menu closed")));
    EXPECT_TRUE(w->video);
}

TEST_F(BackButtonTest, AFollowerIsAskedOrStopsFollowingAndNothingElseCloses) {
    w->follower = true;
    w->carousel = true;
    // The question uses up the press: following goes on and the open carousel is not touched.
    EXPECT_THAT(Presses({Press::A}), ElementsAre(ElementsAre("unfollow question")));
    EXPECT_TRUE(w->follower);
    EXPECT_TRUE(w->carousel);

    // Without a leader the first press ends following, which frees the second one to reach the
    // carousel.
    w->leaderPresent = false;
    EXPECT_THAT(Presses({Press::A, Press::A}),
                ElementsAre(ElementsAre("unfollowed"), ElementsAre("carousel hidden")));
}

TEST_F(BackButtonTest, AMissingNoticeOrCarouselSkipsItsStepWithALogLine) {
    platform::testing::LogCapture logs;
    w->noticeExists = false;
    w->carouselExists = false;
    // The missing settings panel adds no log line; CloseLast treats it like a closed one and goes
    // to the quick menu.
    w->settingsExists = false;
    w->photo = true;
    // Missing views do not use up a press: the first one gets past both to the photo, and the
    // second, with nothing left open, opens the menu.
    EXPECT_THAT(Presses({Press::A, Press::A}),
                ElementsAre(ElementsAre("photo hidden with callback"), ElementsAre("menu opened")));
    EXPECT_TRUE(logs.Contains("Back button: the scene has no offline notice; its step is skipped"));
    EXPECT_TRUE(logs.Contains("Back button: the scene has no content carousel; its step is skipped"));
}

// The press kinds as the headset gives them, through the frame's input flags.
struct BackButtonInputTest : BackButtonTest {
    testing::TestRig rig;
    platform::HeadsetRuntime& runtime = platform::HeadsetRuntime::Of(device);

    void Build(int32_t headsetType) {
        // The headset type is set before the rig is built, and the log is cleared after the first
        // frames so that it holds nothing but the effects of later pushes.
        runtime.MutableIdentity().headsetType = headsetType;
        rig.Build(device);
        sim.StepFrames(2);
        w->log->clear();
    }
    CallLog Push(platform::ControllerKind controller, platform::ControllerButton button) {
        w->log->clear();
        runtime.Press(controller, button, 1);
        // The controller reacts in its Update, so frames have to run before the log is read. An
        // exact match on the log also shows that one push counts as one press.
        sim.StepFrames(3);
        return *w->log;
    }
};

TEST_F(BackButtonInputTest, OnTheQuestTheSecondButtonIsTheBackButtonAndTheMenuButtonThePressB) {
    Build(8);
    // The video separates the two kinds of press: B is swallowed while it plays, A stops it. Once
    // it has stopped, the same menu button opens the quick menu.
    w->video = true;
    // The menu button is the left controller's.
    EXPECT_THAT(Push(platform::ControllerKind::LeftTouch, platform::ControllerButton::Start), IsEmpty());
    EXPECT_THAT(Push(platform::ControllerKind::RightTouch, platform::ControllerButton::Two),
                ElementsAre("video stopped to None"));
    EXPECT_THAT(Push(platform::ControllerKind::LeftTouch, platform::ControllerButton::Start),
                ElementsAre("menu opened"));
}

TEST_F(BackButtonInputTest, ElsewhereOnlyTheBackButtonSteps) {
    // A type other than kQuestHeadset (8), so ReadPress ignores the Start button and accepts the
    // back button alone.
    Build(7);
    runtime.SetConnectedControllers(platform::ControllerKind::RightTrackedRemote);
    runtime.SetActiveController(platform::ControllerKind::RightTrackedRemote);
    sim.StepFrames(2);
    EXPECT_THAT(Push(platform::ControllerKind::RightTrackedRemote, platform::ControllerButton::Start),
                IsEmpty());
    EXPECT_THAT(Push(platform::ControllerKind::RightTrackedRemote, platform::ControllerButton::Back),
                ElementsAre("menu opened"));
}

}  // namespace
}  // namespace tessel
