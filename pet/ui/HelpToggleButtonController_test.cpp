/*
 * Drives the help toggle as a user would and watches the dialog, the pager and the icon. The
 * fixture connects the toggle's change event to the controller, so setting the toggle runs the
 * whole path. Page turns and wiggles need time, so the tests advance the device between a change
 * and its check.
 */
#include "pet/ui/HelpToggleButtonController.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Toggle.h"

namespace tessel {
namespace {

// The help toggle with its dialog, a pager of three pages and the icon that wiggles.
class HelpToggle : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the device scope is already in place when
    // the entities are created.
    HelpToggle() {
        platform::Entity* object = platform::Entity::Create("HelpButton");
        // The button stays inactive while its references are filled in, and is activated at the
        // end.
        object->SetActive(false);
        toggle = object->AddComponent<platform::ui::Toggle>();
        help = object->AddComponent<HelpToggleButtonController>();
        icon = platform::Entity::Create("Icon", object)->AddComponent<platform::ui::RectTransform>();
        help->IconContainerTransform = icon;
        dialog = platform::Entity::Create("HelpDialog");
        dialog->SetActive(false);
        help->HelpDialog = dialog;
        platform::Entity* viewport = platform::Entity::Create("Viewport", dialog);
        auto* viewportRect = viewport->AddComponent<platform::ui::RectTransform>();
        viewportRect->SetSizeDelta({400, 300});
        auto* content =
            platform::Entity::Create("Content", viewport)->AddComponent<platform::ui::RectTransform>();
        // Three pages, so that pages 0 and 1 both exist and neither is the last.
        for (int page = 0; page < 3; ++page) {
            platform::Entity::Create("Page", content->entity())->AddComponent<platform::ui::RectTransform>();
        }
        pager = viewport->AddComponent<platform::ui::PageScrollView>();
        pager->SetContent(content);
        pager->SetViewport(viewportRect);
        help->HelpPager = pager;
        // The event's own bool is ignored; the controller reads the state from the toggle it is
        // handed.
        toggle->onValueChanged.Add([this](bool) { help->ToggleValueChanged(toggle); });
        object->SetActive(true);
        device.Advance(0.1);
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::ui::Toggle* toggle = nullptr;
    HelpToggleButtonController* help = nullptr;
    platform::ui::RectTransform* icon = nullptr;
    platform::Entity* dialog = nullptr;
    platform::ui::PageScrollView* pager = nullptr;
};

TEST_F(HelpToggle, IsTheViewTheSpeechListenerReaches) {
    // The cast matters: the controller has two bases, and the seam holds the address of its
    // HelpToggleView part.
    EXPECT_EQ(&Seam<HelpToggleView>::Get(), static_cast<HelpToggleView*>(help));
}

TEST_F(HelpToggle, OpeningShowsTheDialogOnPageOneAndOpeningOnPageOneGoesBackToTheFirst) {
    toggle->SetIsOn(true);
    EXPECT_TRUE(dialog->ActiveSelf());
    // The dialog shows at once while the page turn waits for its delayed call.
    EXPECT_EQ(pager->CurrentPage(), 0) << "the page turns a few frames later";
    device.Advance(0.5);
    EXPECT_EQ(pager->CurrentPage(), 1);

    toggle->SetIsOn(false);
    EXPECT_FALSE(dialog->ActiveSelf());
    device.Advance(0.5);
    EXPECT_EQ(pager->CurrentPage(), 0);

    // Puts the pager on page 1 while the dialog is closed, so that opening takes the branch back
    // to page 0.
    pager->GoToPage(1, true);
    toggle->SetIsOn(true);
    device.Advance(0.5);
    EXPECT_EQ(pager->CurrentPage(), 0);
}

TEST_F(HelpToggle, TheWiggleRisesFiveTimesEndsAtRestAndATogglingStopsIt) {
    help->GetAttention();
    float highest = 0.0f;
    float lowest = 0.0f;
    // 360 frames at 72 a second are 5 s, longer than the 4.15 s wiggle, so the icon has come to
    // rest by the end.
    for (int frame = 0; frame < 72 * 5; ++frame) {
        device.Advance(1.0 / 72.0);
        highest = std::max(highest, icon->AnchoredPosition().y);
        lowest = std::min(lowest, icon->AnchoredPosition().y);
    }
    // The position is sampled once a frame and may miss the exact peak, hence the half-unit
    // tolerance.
    EXPECT_NEAR(highest, 36.0f, 0.5f);
    EXPECT_NEAR(lowest, -15.0f, 0.5f);
    EXPECT_EQ(icon->AnchoredPosition(), glm::vec2(0.0f)) << "4.15 s in all";

    help->GetAttention();
    // 0.3 s falls within the first 0.4 s rise, so the icon is away from rest when the toggle
    // interrupts it.
    device.Advance(0.3);
    ASSERT_NE(icon->AnchoredPosition(), glm::vec2(0.0f));
    toggle->SetIsOn(true);
    EXPECT_EQ(icon->AnchoredPosition(), glm::vec2(0.0f));
    // More time passes to show that the killed sequence does not move the icon again.
    device.Advance(0.5);
    EXPECT_EQ(icon->AnchoredPosition(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace tessel
