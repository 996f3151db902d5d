/*
 * Drives three pointer-controlled visibility behaviours by calling their handlers directly and
 * reading ActiveSelf afterwards. Hover and press handlers take effect within the call, so those
 * checks follow at once. Closing on a button release is noticed only when the device advances a
 * frame, which is why that test goes through the fixture's helper.
 */
#include "pet/ui/SetVisibilityOnPointer.h"

#include <gtest/gtest.h>

#include "app/input/UserInputController.h"
#include "pet/ui/MurmelhopUIEnabler2.h"
#include "pet/ui/MurmelhopUiEnabler.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"

namespace tessel {
namespace {

class PointerVisibilityTest : public ::testing::Test {
protected:
    // Holds the static release flag up for one frame of 1/72 s, then lowers it. Left up, it would
    // count as a new release in every later frame and leak into other tests.
    void ReleaseButton() {
        UserInputController::ButtonOneUp = true;
        device.Advance(1.0 / 72.0);
        UserInputController::ButtonOneUp = false;
    }

    // Declared before the scope that takes its address: members are destroyed in reverse order, so
    // the scope ends while the device still exists.
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::events::PointerEventData pointer;
};

TEST_F(PointerVisibilityTest, HoverShowsOrHidesTheTargetAndSwitchingOffHidesIt) {
    for (bool stateWhenHover : {true, false}) {
        SCOPED_TRACE(stateWhenHover ? "shown on hover" : "hidden on hover");
        platform::Entity* tip = platform::Entity::Create("Tip");
        auto* hover = platform::Entity::Create("Button")->AddComponent<SetVisibilityOnPointer>();
        hover->stateWhenHover = stateWhenHover;
        hover->target = tip;
        hover->OnPointerEnter(pointer);
        EXPECT_EQ(tip->ActiveSelf(), stateWhenHover);
        hover->OnPointerExit(pointer);
        EXPECT_EQ(tip->ActiveSelf(), !stateWhenHover);
        // With stateWhenHover true the exit has already hidden the tip. Showing it by hand makes
        // sure the last check sees the disable hide it, not the exit.
        tip->SetActive(true);
        hover->SetEnabled(false);
        EXPECT_FALSE(tip->ActiveSelf());
    }
}

// A release of the primary button closes the panel unless the pointer is on it.
TEST_F(PointerVisibilityTest, AClickOffThePanelClosesItAndOneOnItDoesNot) {
    platform::Entity* panel = platform::Entity::Create("Panel");
    auto* backdrop = platform::Entity::Create("Backdrop", panel)->AddComponent<MurmelhopUiEnabler>();
    backdrop->OnPointerEnter(pointer);
    ReleaseButton();
    EXPECT_TRUE(panel->ActiveSelf());
    backdrop->OnPointerExit(pointer);
    // A frame with the pointer off the panel but no release: being outside is not enough to close
    // it.
    device.Advance(1.0 / 72.0);
    EXPECT_TRUE(panel->ActiveSelf()) << "no release, no close";
    ReleaseButton();
    EXPECT_FALSE(panel->ActiveSelf());

    panel->SetActive(true);
    backdrop->OnPointerEnter(pointer);
    // The backdrop is a child of the panel, so hiding the panel takes the backdrop with it. No
    // exit event is sent in between, so the hover flag can only have been cleared by the hiding
    // itself.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_FALSE(backdrop->_OnUi) << "hiding forgets where the pointer was";
    backdrop->PointerEvent(true);
    EXPECT_TRUE(backdrop->_OnRabbit);
}

TEST_F(PointerVisibilityTest, APressTogglesThePanelByWhetherItShowsInTheHierarchy) {
    platform::Entity* parent = platform::Entity::Create("Parent");
    platform::Entity* panel = platform::Entity::Create("Panel", parent);
    auto* opener = platform::Entity::Create("Opener")->AddComponent<MurmelhopUIEnabler2>();
    opener->murmelhopUI = panel;
    opener->OnPointerDown(pointer);
    EXPECT_FALSE(panel->ActiveSelf());
    opener->OnPointerDown(pointer);
    EXPECT_TRUE(panel->ActiveSelf());
    // The panel's own flag stays true here although it no longer shows. A toggle that read
    // ActiveSelf would now switch it off.
    parent->SetActive(false);
    opener->OnPointerDown(pointer);
    EXPECT_TRUE(panel->ActiveSelf()) << "hidden through its parent counts as hidden: it is shown";
}

}  // namespace
}  // namespace tessel
