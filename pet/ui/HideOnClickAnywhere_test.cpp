/*
 * Runs the dropdown's ways of opening and closing against one small panel. The see-all button
 * opens it; a released click closes it through HideOnClickAnywhere, unless the help button is
 * selected, and the close element does so through HideDropdownButton. The tests check the dropdown
 * and the see-all button together, since one should show when the other does not.
 */
#include "pet/ui/HideOnClickAnywhere.h"

#include <gtest/gtest.h>

#include "app/input/UserInputController.h"
#include "pet/ui/HideDropdownButton.h"
#include "pet/ui/HideDropdownOnClick.h"
#include "pet/ui/SeeAllButton.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/events/PointerEventData.h"

namespace tessel {
namespace {

// The see-all button opens the dropdown, which closes on a click anywhere but on the help button.
class SeeAllDropdown : public ::testing::Test {
protected:
    SeeAllDropdown() {
        events = platform::Entity::Create("EventSystem")->AddComponent<platform::events::EventSystem>();
        platform::Entity* panel = platform::Entity::Create("Panel");
        seeAll = platform::Entity::Create("SeeAll", panel)->AddComponent<SeeAllButton>();
        dropdown = platform::Entity::Create("Dropdown", panel);
        // Deactivated before the components are added, so OnEnable does not run until the dropdown
        // is opened with its references set.
        dropdown->SetActive(false);
        auto* anywhere = dropdown->AddComponent<HideOnClickAnywhere>();
        // The component sits on the entity it closes, so closing the dropdown also runs its
        // OnDisable.
        anywhere->target = dropdown;
        anywhere->seeAllButton = seeAll->entity();
        closer = dropdown->AddComponent<HideDropdownButton>();
        closer->seeAllButton = seeAll->entity();
        closer->dropdown = dropdown;
        seeAll->target = dropdown;
        // Takes its name from the constant that Update compares with, so the two cannot drift
        // apart.
        help = platform::Entity::Create(HideOnClickAnywhere::kKeepsOpenName, panel);
    }

    // Simulates one click: sets the selection, then raises the release flag for a single frame.
    void ReleaseWithSelected(platform::Entity* selected) {
        events->SetSelectedGameObject(selected);
        UserInputController::ButtonOneUp = true;
        device.Advance(1.0 / 72.0);
        // The flag is static and would otherwise count as another release in later frames and
        // tests.
        UserInputController::ButtonOneUp = false;
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::events::EventSystem* events = nullptr;
    SeeAllButton* seeAll = nullptr;
    platform::Entity* dropdown = nullptr;
    HideDropdownButton* closer = nullptr;
    platform::Entity* help = nullptr;
};

TEST_F(SeeAllDropdown, OpeningHidesTheSeeAllButtonAndTheHelpButtonKeepsItOpen) {
    seeAll->ToggleVisibility();
    EXPECT_TRUE(dropdown->ActiveSelf());
    EXPECT_FALSE(seeAll->entity()->ActiveSelf());
    ReleaseWithSelected(help);
    EXPECT_TRUE(dropdown->ActiveSelf());
}

TEST_F(SeeAllDropdown, AClickOnNothingOrElsewhereClosesItAndBringsTheButtonBack) {
    // Covers no selection at all and the panel, whose name is not the one that keeps the dropdown
    // open. The cast gives both list entries the same pointer type.
    for (platform::Entity* selected : {static_cast<platform::Entity*>(nullptr), seeAll->entity()->Parent()}) {
        seeAll->ToggleVisibility();
        ReleaseWithSelected(selected);
        EXPECT_FALSE(dropdown->ActiveSelf());
        EXPECT_TRUE(seeAll->entity()->ActiveSelf());
    }
}

TEST_F(SeeAllDropdown, ItsCloseElementClosesItOnAClick) {
    seeAll->ToggleVisibility();
    auto* onClick = platform::Entity::Create("Close", dropdown)->AddComponent<HideDropdownOnClick>();
    onClick->target = closer;
    platform::events::PointerEventData data;
    // Calls the handler directly, so no frame runs and HideOnClickAnywhere's Update plays no part
    // in the closing.
    onClick->OnPointerClick(data);
    EXPECT_FALSE(dropdown->ActiveSelf());
    EXPECT_TRUE(seeAll->entity()->ActiveSelf());
}

}  // namespace
}  // namespace tessel
