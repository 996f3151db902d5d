/*
 * Tests the two kinds of dock button, the naming of their analytics details and the folding row,
 * on a simulated device whose time moves only when a test advances it. Fakes record calls in one
 * shared log, so an expected list checks the order of calls across the fakes as well as their
 * arguments. Tests clear that log between steps to look at one action at a time. The row fixture
 * builds on the general one and adds a complete dock that has already folded itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/vrplayer/VideoPlayerController.h"
#include "home/ui/ControllerAttachedDockButton.h"
#include "home/ui/DockButton.h"
#include "home/ui/DockEvents.h"
#include "home/ui/DockManager.h"
#include "home/ui/testing/UiFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
using Position::UserPosition;
using Strings = std::vector<std::string>;

// Lets a test choose which effect counts as the photo fader; with null, no button does.
struct FakeWall : PhotoWallView {
    const UiEffect* fader = nullptr;
    const UiEffect* PhotoFader() const override { return fader; }
};

struct DockTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    uitesting::UiFakes fakes;
    std::shared_ptr<uitesting::FakeNotifications> notifications = fakes.Make<uitesting::FakeNotifications>();
    platform::events::PointerEventData pointer;

    DockTest() { Seam<NotificationPanelView>::Set(notifications); }

    // Builds a button with its label as an inactive child, so a label found active later was
    // switched on by the button.
    ControllerAttachedDockButton* AttachedButton(const char* name, UserPosition position) {
        Entity* object = Entity::Create(name);
        object->AddComponent<platform::ui::Image>();
        auto* button = object->AddComponent<ControllerAttachedDockButton>();
        button->m_Position = position;
        // Half a second: the slide test looks at 0.25 s, half way, and again at 0.55 s, past the
        // end.
        button->m_Duration = 0.5f;
        button->m_Distance = 0.2f;
        button->m_FinalScale = 1.5f;
        Entity* label = Entity::Create("Label", object);
        label->SetActive(false);
        button->m_Label = platform::Ref<Entity>(label);
        return button;
    }
    // The VR video player, present but not playing anything.
    void EnterVrPlayer() {
        // The component is disabled, yet its presence in the world is enough to make a travel
        // click ask first.
        Entity::Create("VrVideoPlayer")->AddComponent<VideoPlayerController>()->SetEnabled(false);
    }
};

TEST(DockButtonDetailsTest, EveryBtnIsTakenOutOfTheObjectName) {
    struct Case {
        const char* name;
        const char* details;
    };
    // "BBtntn" loses the "Btn" at index 1, and the outer letters close up into a new "Btn". That
    // one stays, because the search goes on from index 1 and does not look back.
    for (const Case& c : {Case{"TravelBtn", "Travel"}, Case{"BtnHelpBtn", "Help"},
                          Case{"Settings", "Settings"}, Case{"BBtntn", "Btn"}, Case{"Btn", ""}}) {
        EXPECT_EQ(DockButtonDetails(c.name), c.details) << c.name;
    }
}

// Covers the four outcomes of a click: an immediate move, a cancelled question, an accepted one,
// and a button that has no position.
TEST_F(DockTest, InAVrVideoATravelButtonAsksFirstAndContinueLeavesTheVideoForTravel) {
    ControllerAttachedDockButton* travel = AttachedButton("TravelBtn", UserPosition::Travel);
    travel->OnPointerClick(pointer);
    EXPECT_EQ(fakes.calls(), (Strings{"SetUserPosition(Travel)", "ClickedDockTeleportButton(Travel)"}))
        << "outside a video it moves at once";

    EnterVrPlayer();
    fakes.log->Clear();
    travel->OnPointerClick(pointer);
    ASSERT_TRUE(notifications->shown);
    EXPECT_EQ(notifications->shown->HeaderText, "Exit Video?");
    EXPECT_EQ(notifications->shown->MessageText,
              "Navigating away will exit the current video. Are you sure?");
    EXPECT_EQ(notifications->shown->AcceptButtonText, "Continue");
    EXPECT_EQ(notifications->shown->CancelButtonText, "Cancel");
    notifications->ClickCancel();
    EXPECT_EQ(fakes.calls(), (Strings{"ShowNotification(Exit Video?)", "notification ClickCancel"}))
        << "cancel leaves the video playing";

    fakes.log->Clear();
    travel->OnPointerClick(pointer);
    // The callback is invoked directly, not through the fake's button, so the log holds no click
    // entry for it.
    notifications->shown->AcceptCallback();
    // Once accepted, the event is written before the player is stopped. The destination travels
    // with the stop call, and no separate SetUserPosition appears.
    EXPECT_EQ(fakes.calls(), (Strings{"ShowNotification(Exit Video?)", "ClickedDockTeleportButton(Travel)",
                                      "StopVideoPlayer(Travel)"}));

    fakes.log->Clear();
    // The video player is still present here, so this also shows that a button without a position
    // does not ask. "Btn" is removed from the middle of the name too.
    AttachedButton("PhotoBtnFader", UserPosition::None)->OnPointerClick(pointer);
    EXPECT_EQ(fakes.calls(), Strings{"ClickedDockButton(PhotoFader)"}) << "no position: the event alone";
}

TEST_F(DockTest, AnAttachedButtonSlidesOutAndShowsItsLabelOnlyOnceTheSlideIsComplete) {
    ControllerAttachedDockButton* button = AttachedButton("FamilyBtn", UserPosition::Family);
    // Needed for the check near the end that hiding leaves the object inactive.
    button->m_DisableOnHide = true;
    auto wall = std::make_shared<FakeWall>();
    wall->fader = button;
    // With this button installed as the wall's fader, showing and hiding it must also report the
    // start and end of viewing a photo.
    Seam<PhotoWallView>::Set(wall);
    Entity* label = button->m_Label.Get();

    button->ShowPanel();
    EXPECT_TRUE(button->IsPanelVisible());
    device.Advance(0.25);
    // The pointer enters too early on purpose; the label has to stay off, and a second enter after
    // the slide is what shows it.
    button->OnPointerEnter(pointer);
    EXPECT_FALSE(label->ActiveSelf()) << "half way out";
    device.Advance(0.3);
    EXPECT_FLOAT_EQ(button->entity()->LocalPosition().z, 0.2f);
    EXPECT_FLOAT_EQ(button->entity()->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(button->GetComponent<platform::ui::Image>()->Alpha(), 1.0f);
    button->OnPointerEnter(pointer);
    EXPECT_TRUE(label->ActiveSelf());
    button->OnPointerExit(pointer);
    EXPECT_FALSE(label->ActiveSelf());

    button->HidePanel();
    device.Advance(0.6);
    EXPECT_FALSE(*ControllerAttachedDockButton::AllowShowDockLabels);
    EXPECT_FALSE(button->entity()->ActiveSelf()) << "deactivated once hidden";
    // The handler is called by hand on the hidden button, to show that the label flag was
    // withdrawn with the panel.
    button->OnPointerEnter(pointer);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(fakes.calls(), (Strings{"StartViewingPhoto(-)", "StopViewingPhoto(-)"}))
        << "as the photo fader";
}

// Runs the same button on two headset types, since only the label fade may differ between them.
TEST_F(DockTest, ADockButtonLeansOutOnHoverAndTeleportsWithItsNameAsTheDetail) {
    for (int32_t headset : {7, 8}) {
        SCOPED_TRACE(headset);
        // Set before the button is added, because Awake reads the type when it decides whether to
        // build the label tween. The button, rect and label components come first for the same
        // reason: Awake looks them up.
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = headset;
        Entity* object = Entity::Create("TravelBtn");
        object->AddComponent<platform::ui::RectTransform>();
        object->AddComponent<platform::ui::Button>();
        auto* label = Entity::Create("ButtonLabel", object)->AddComponent<platform::ui::Text>();
        auto* button = object->AddComponent<DockButton>();
        button->m_Position = UserPosition::Travel;
        EXPECT_FLOAT_EQ(label->Alpha(), 0.0f);

        button->OnPointerEnter(pointer);
        // Just longer than the default hover duration of 0.25 s, so the tweens have finished.
        device.Advance(0.3);
        EXPECT_FLOAT_EQ(object->LocalPosition().z, -10.0f);
        EXPECT_FLOAT_EQ(label->Alpha(), headset == 8 ? 0.0f : 1.0f) << "no label fade on type 8";
        button->OnPointerExit(pointer);
        device.Advance(0.3);
        EXPECT_FLOAT_EQ(object->LocalPosition().z, 0.0f);

        object->GetComponent<platform::ui::Button>()->SetInteractable(false);
        button->OnPointerEnter(pointer);
        device.Advance(0.3);
        EXPECT_FLOAT_EQ(object->LocalPosition().z, 0.0f) << "not while it cannot be used";

        fakes.log->Clear();
        button->OnPointerClick(pointer);
        EXPECT_EQ(fakes.calls(), (Strings{"SetUserPosition(Travel)", "ClickedDockTeleportButton(Travel)"}));
        // Removes the object at once, so the second pass does not run beside a leftover from the
        // first.
        platform::DestroyImmediate(object);
    }
}

// A dock row of five buttons 100 apart that fold onto x = 0.
struct DockRowTest : DockTest {
    DockManager* dock = nullptr;
    std::vector<platform::ui::RectTransform*> rects;

    DockRowTest() {
        // Waking is held back until the row is wired up. DockButton::Awake reads the collapsed
        // rect and its own x, and DockManager::Awake folds the buttons in its list, so both would
        // otherwise see unset fields.
        device.GetWorld().SuspendWake();
        Entity* row = Entity::Create("Dock");
        auto* collapsed = Entity::Create("Collapsed", row)->AddComponent<platform::ui::RectTransform>();
        std::vector<platform::Ref<DockButton>> buttons;
        for (int i = 0; i < 5; ++i) {
            Entity* object = Entity::Create("Btn" + std::to_string(i), row);
            auto* rect = object->AddComponent<platform::ui::RectTransform>();
            rect->SetAnchoredPosition({100.0f * static_cast<float>(i + 1), 0.0f});
            rects.push_back(rect);
            object->AddComponent<platform::ui::Image>();
            auto* button = object->AddComponent<DockButton>();
            button->m_CollapsedRectTransform = platform::Ref<platform::ui::RectTransform>(collapsed);
            buttons.emplace_back(button);
        }
        dock = row->AddComponent<DockManager>();
        dock->m_DockButtons = buttons;
        device.GetWorld().ResumeWake();
        // One frame lets the immediate fold take effect. The log is cleared afterwards because
        // that fold also writes a ClosedInterface event.
        device.StepFrames(1);
        fakes.log->Clear();
    }
    bool DockActive() const { return dock->entity()->ActiveSelf(); }
};

// Follows a full unfold and fold by the clock, using five buttons, a 0.04 s stagger and 0.6 s
// slides.
TEST_F(DockRowTest, UnfoldingStaggersTheButtonsInOrderAndFoldingDeactivatesAfterTheWholeFold) {
    EXPECT_FALSE(DockActive()) << "folded and inactive after waking";
    EXPECT_FLOAT_EQ(rects[4]->AnchoredPosition().x, 0.0f);

    dock->AnimateDockButtons(true, false);
    EXPECT_EQ(fakes.calls(), (Strings{"help ClickClose", "OpenedInterface(-)"}));
    device.Advance(0.1);
    EXPECT_GT(rects[0]->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(rects[4]->AnchoredPosition().x, 0.0f) << "the last one starts 0.16 s later";
    // Now 0.9 s in; the last button started at 0.16 s and arrived at 0.76 s.
    device.Advance(0.8);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(rects[i]->AnchoredPosition().x, 100.0f * static_cast<float>(i + 1));
    }

    fakes.log->Clear();
    dock->AnimateDockButtons(false, false);
    EXPECT_EQ(fakes.calls(), Strings{"ClosedInterface(-)"});
    // In the fold the last button has no delay and the first waits 0.16 s, so at 0.1 s only the
    // far end has moved.
    device.Advance(0.1);
    EXPECT_LT(rects[4]->AnchoredPosition().x, 500.0f) << "folding starts from the end";
    EXPECT_FLOAT_EQ(rects[0]->AnchoredPosition().x, 100.0f);
    // At 0.78 s the slides are over, but the row waits until 0.8 s; the next step, to 0.83 s,
    // passes that.
    device.Advance(0.68);
    EXPECT_TRUE(DockActive()) << "5 x 0.04 + 0.6 s have not passed";
    device.Advance(0.05);
    EXPECT_FALSE(DockActive());
    EXPECT_FLOAT_EQ(rects[0]->AnchoredPosition().x, 0.0f);
}

TEST_F(DockRowTest, UnfoldingAgainDuringTheFoldKeepsTheDockActive) {
    dock->AnimateDockButtons(true, false);
    device.Advance(1.0);
    dock->AnimateDockButtons(false, false);
    // The fold would switch the row off at 0.8 s. Reversing at 0.4 s and then running 1.0 s goes
    // well past that moment, so a surviving fold routine would show up as an inactive dock.
    device.Advance(0.4);
    dock->AnimateDockButtons(true, false);
    device.Advance(1.0);
    EXPECT_TRUE(DockActive());
    EXPECT_FLOAT_EQ(rects[2]->AnchoredPosition().x, 300.0f);
}

}  // namespace
}  // namespace tessel
