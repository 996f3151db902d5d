/*
 * Checks that one call through the seam closes the panels in a fixed order, cancels a shown dialog
 * and stops the tutorial. The panels are recording fakes, while the sequencer, the tutorial
 * singleton and the controller are real, so a failing tutorial listener takes its true path.
 */
#include "home/ui/TesselUiController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "home/tutorials/TutorialSingleton.h"
#include "home/ui/testing/UiFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"
#include "platform/tutorial/TutorialSequencer.h"

namespace tessel {
namespace {

using Strings = std::vector<std::string>;

// Records the force close in the log shared with the other fakes, which places it in the overall
// order.
struct FakeQuickMenu : QuickMenuView, uitesting::Recording {
    void ForceClose() override { Record("quickmenu ForceClose"); }
};

struct TesselUiControllerTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    uitesting::UiFakes fakes;
    // Both extra fakes come from fakes.Make, so they must be declared after fakes to share its
    // log.
    std::shared_ptr<uitesting::FakeNotifications> notifications = fakes.Make<uitesting::FakeNotifications>();
    std::shared_ptr<FakeQuickMenu> quickMenu = fakes.Make<FakeQuickMenu>();
    platform::TutorialSequencer* sequencer = nullptr;

    TesselUiControllerTest() {
        Seam<NotificationPanelView>::Set(notifications);
        Seam<QuickMenuView>::Set(quickMenu);
        platform::Entity* tutorials = platform::Entity::Create("Tutorials");
        sequencer = tutorials->AddComponent<platform::TutorialSequencer>();
        sequencer->tutorials = {{"Controls", {{"First", true}, {"Second", true}}}};
        // Assigned after the component is added; the controller reads the reference when it stops
        // the tutorial, so that is early enough.
        tutorials->AddComponent<TutorialSingleton>()->m_Sequencer =
            platform::Ref<platform::TutorialSequencer>(sequencer);
        platform::Entity::Create("TesselUiController")->AddComponent<TesselUiController>();
        device.StepFrames(1);
    }
};

// Hides everything twice. The first call runs the cancel callback; by the second the notification
// is gone, so the count stays at 1.
TEST_F(TesselUiControllerTest, HidingAllCancelsTheShownNotificationOnceAndClosesEveryPanel) {
    int cancelled = 0;
    NotificationData question;
    question.HeaderText = "Exit Video?";
    question.CancelCallback = [&cancelled] { ++cancelled; };
    notifications->ShowNotification(std::move(question));
    sequencer->StartTutorial(0);
    // Removes the ShowNotification entry, leaving the calls of HideAllUi alone in the list.
    fakes.log->Clear();

    Seam<TesselUiView>::Get().HideAllUi();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(fakes.calls(), (Strings{"notification ClickCancel", "carousel Hide", "quickmenu ForceClose",
                                      "whatsnew ClosePanel", "help ClickClose"}));
    EXPECT_FALSE(sequencer->IsPlaying());

    Seam<TesselUiView>::Get().HideAllUi();
    EXPECT_EQ(cancelled, 1) << "nothing shown: the cancel runs nothing";
}

TEST_F(TesselUiControllerTest, ATutorialStopThatFailsIsLoggedAndTheRestStillHappens) {
    sequencer->StartTutorial(0);
    // Throws from the tutorial's end event, which StopTutorial raises, so the exception passes
    // through the sequencer into the controller's handler.
    sequencer->m_OnTutorialEnded.Add([](int32_t) { throw std::runtime_error("stage binding broke"); });
    platform::testing::LogCapture log;

    EXPECT_NO_THROW(Seam<TesselUiView>::Get().HideAllUi());
    EXPECT_TRUE(log.Contains("Stopping the tutorial failed: stage binding broke"));
    // The panels were closed before the tutorial was stopped, so the failure cannot have kept them
    // open.
    EXPECT_EQ(fakes.log->Count("help ClickClose"), 1);
    EXPECT_EQ(fakes.log->Count("quickmenu ForceClose"), 1);
}

}  // namespace
}  // namespace tessel
