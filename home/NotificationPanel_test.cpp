/*
 * Drives a real NotificationPanel on a simulated device and checks its visibility, labels,
 * callbacks and timing. The fixture builds the panel's objects by hand and installs a counting
 * quick menu, and Named makes notifications whose callbacks write to a shared call log. The tests
 * compare that log after clicks or after advancing the clock, which shows both which callback ran
 * and how often.
 */
#include "home/NotificationPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fades/FadingUiPanel.h"
#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

// Stands in for the quick menu, which ShowNotification closes through its seam before anything
// else; the counter shows how often that happened.
struct ClosingQuickMenu : QuickMenuView {
    int closed = 0;
    void ForceClose() override { ++closed; }
};

struct NotificationPanelTest : ::testing::Test {
    platform::Device device;
    // Declared after the device it points to: members are built in this order and destroyed in
    // reverse, so the scope ends before the device does.
    platform::DeviceScope scope{&device};
    std::shared_ptr<ClosingQuickMenu> quickMenu = std::make_shared<ClosingQuickMenu>();
    NotificationPanel* panel = nullptr;
    platform::ui::Text* header = nullptr;
    platform::ui::Text* message = nullptr;
    platform::ui::Text* cancelLabel = nullptr;
    platform::ui::Text* acceptLabel = nullptr;
    platform::Entity* cancelButton = nullptr;
    std::vector<std::string> calls;

    NotificationPanelTest() {
        Seam<QuickMenuView>::Set(quickMenu);
        platform::Entity* object = platform::Entity::Create("NotificationPanel");
        // The fading panel goes on before the NotificationPanel because Awake looks it up on the
        // same entity and keeps what it finds.
        object->AddComponent<FadingUiPanel>();
        auto text = [&](const char* name, platform::Entity* parent) {
            return platform::Entity::Create(name, parent)->AddComponent<platform::ui::Text>();
        };
        header = text("Header", object);
        message = text("Message", object);
        cancelButton = platform::Entity::Create("CancelButton", object);
        cancelLabel = text("Label", cancelButton);
        acceptLabel = text("AcceptLabel", object);
        panel = object->AddComponent<NotificationPanel>();
        panel->m_HeaderText = platform::Ref<platform::ui::Text>(header);
        panel->m_MessageText = platform::Ref<platform::ui::Text>(message);
        panel->m_CancelButtonText = platform::Ref<platform::ui::Text>(cancelLabel);
        panel->m_AcceptButtonText = platform::Ref<platform::ui::Text>(acceptLabel);
        panel->m_CancelButton = platform::Ref<platform::Entity>(cancelButton);
        device.StepFrames(1);
    }

    // Builds a notification whose callbacks log their own outcome: Named("A") writes "A accept" or
    // "A cancel". The button texts keep the record's defaults.
    NotificationData Named(const std::string& name, NotificationType type = NotificationType::Message) {
        NotificationData data;
        data.HeaderText = name;
        data.MessageText = name + " body";
        data.NotificationType = type;
        data.AcceptCallback = [this, name] { calls.push_back(name + " accept"); };
        data.CancelCallback = [this, name] { calls.push_back(name + " cancel"); };
        return data;
    }
};

TEST_F(NotificationPanelTest, WakesHiddenAndShowsTheRecordsTextsThroughItsView) {
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(NotificationPanel::Instance(), panel);

    Seam<NotificationPanelView>::Get().ShowNotification(Named("Download"));
    EXPECT_TRUE(Seam<NotificationPanelView>::Get().IsVisible());
    EXPECT_EQ(quickMenu->closed, 1) << "showing closes the quick menu";
    EXPECT_EQ(header->GetText(), "Download");
    EXPECT_EQ(message->GetText(), "Download body");
    // Named sets no button texts, so these two labels show the defaults of NotificationData.
    EXPECT_EQ(acceptLabel->GetText(), "Accept");
    EXPECT_EQ(cancelLabel->GetText(), "Cancel");
    EXPECT_TRUE(cancelButton->ActiveSelf());

    // Shown while "Download" is still up, so this also takes the path where one notification
    // replaces another.
    NotificationData noCancel = Named("Info");
    noCancel.CancelButtonText = "";
    panel->ShowNotification(std::move(noCancel));
    EXPECT_FALSE(cancelButton->ActiveSelf()) << "an empty cancel text hides the button";
    NotificationData nullCancel = Named("Info");
    nullCancel.CancelButtonText.reset();
    panel->ShowNotification(std::move(nullCancel));
    EXPECT_FALSE(cancelButton->ActiveSelf()) << "so does a null one";
}

TEST_F(NotificationPanelTest, EachButtonClosesTheDialogThenRunsItsOwnCallbackOnce) {
    panel->ShowNotification(Named("A"));
    panel->ClickAccept();
    EXPECT_FALSE(panel->IsVisible());
    panel->ShowNotification(Named("B"));
    panel->ClickCancel();
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(calls, (std::vector<std::string>{"A accept", "B cancel"}));

    // Hiding all of the interface cancels through the same path: a second cancel finds nothing.
    panel->ShowNotification(Named("C"));
    Seam<NotificationPanelView>::Get().ClickCancel();
    // The first cancel emptied both slots, so this one and the accept after it add nothing to the
    // log.
    Seam<NotificationPanelView>::Get().ClickCancel();
    panel->ClickAccept();
    EXPECT_EQ(calls, (std::vector<std::string>{"A accept", "B cancel", "C cancel"}));

    // A default record has neither callback; the click must still close the panel.
    panel->ShowNotification(NotificationData{});
    panel->ClickAccept();
    EXPECT_FALSE(panel->IsVisible()) << "null callbacks are skipped";
}

TEST_F(NotificationPanelTest, AReplacedNotificationsCallbacksNeverRun) {
    panel->ShowNotification(Named("First"));
    // Replaces "First" while it is open. Its callbacks are overwritten and not called, so neither
    // of its names may appear in the log.
    panel->ShowNotification(Named("Second"));
    EXPECT_EQ(header->GetText(), "Second");
    panel->ClickCancel();
    panel->ShowNotification(Named("Third"));
    panel->ClickAccept();
    EXPECT_EQ(calls, (std::vector<std::string>{"Second cancel", "Third accept"}));
}

TEST_F(NotificationPanelTest, AnAutoCloseClosesItsOwnNotificationAfterFourSecondsOnly) {
    panel->ShowNotification(Named("Auto", NotificationType::MessageAutoClose));
    // Just short of the limit of 4 seconds; the next step brings the total to 4.1, past it.
    device.Advance(3.9);
    EXPECT_TRUE(panel->IsVisible());
    device.Advance(0.2);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(calls, (std::vector<std::string>{"Auto cancel"}));

    calls.clear();
    panel->ShowNotification(Named("Auto", NotificationType::MessageAutoClose));
    device.Advance(2);
    panel->ShowNotification(Named("Later"));
    // 2 + 5 = 7 seconds after the auto-close notification was shown, well past its 4, so a timer
    // left running would have closed "Later" by now.
    device.Advance(5);
    EXPECT_TRUE(panel->IsVisible()) << "a later notification is not closed by an earlier auto-close";
    EXPECT_TRUE(calls.empty());

    // "Later" is still open here and is replaced without a callback, which is why the log ends
    // with "Auto accept" alone.
    panel->ShowNotification(Named("Auto", NotificationType::MessageAutoClose));
    device.Advance(1);
    panel->ClickAccept();
    panel->ShowNotification(Named("Next"));
    // 1 + 5 = 6 seconds after the auto-close was scheduled; here Close withdrew it when the user
    // accepted.
    device.Advance(5);
    EXPECT_TRUE(panel->IsVisible()) << "closing withdraws the pending auto-close";
    EXPECT_EQ(calls, (std::vector<std::string>{"Auto accept"}));
}

TEST_F(NotificationPanelTest, ALaterDuplicateDestroysItsOwnObject) {
    platform::Entity* second = platform::Entity::Create("SecondPanel");
    // Taken before the duplicate wakes, so that the test can see the entity go: the reference
    // turns false once it is destroyed.
    platform::Ref<platform::Entity> secondRef(second);
    second->AddComponent<NotificationPanel>();
    device.StepFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(NotificationPanel::Instance(), panel);
    panel->ShowNotification(Named("Still"));
    // The seam must still lead to the first panel, since the duplicate leaves Awake before
    // installing a view of its own.
    EXPECT_TRUE(Seam<NotificationPanelView>::Get().IsVisible());
}

}  // namespace
}  // namespace tessel

namespace tessel {
namespace {

TEST_F(NotificationPanelTest, WithADistanceEachNotificationComesUpInFrontOfTheUser) {
    testing::TestRig rig;
    rig.Build(device);
    // The head is turned 90 degrees about the vertical axis, so that forward is +x; a panel placed
    // along the default forward axis would fail the check below.
    platform::HeadsetRuntime::Of(device).SetHeadPose(
        {{0.5f, 1.6f, -1}, platform::math::EulerToQuaternion({0, 90, 0})});
    // Lets the rig take up the new head pose before its eye anchor is read.
    device.StepFrames(1);
    const glm::vec3 placed = panel->entity()->Position();
    panel->ShowNotification(Named("Stays"));
    EXPECT_EQ(panel->entity()->Position(), placed) << "without a distance the scene's place holds";

    panel->m_DistanceInFront = 1.0f;
    panel->ShowNotification(Named("Comes"));
    const glm::vec3 eye = rig.rig->FindChild("TrackingSpace/CenterEyeAnchor")->Position();
    // At distance 1 along +x the offset from eye to panel should be (1, 0, 0); the check measures
    // how far the real offset is from that.
    EXPECT_NEAR(glm::distance(panel->entity()->Position() - eye, glm::vec3(1, 0, 0)), 0, 1e-4);
}

}  // namespace
}  // namespace tessel
