/*
 * Checks the multiplayer panel's two layouts and its polling routine against a simulated room
 * scene. Options builds the panel and the invitations controller by hand, and each test then
 * drives the menu through the fixture's Run and moves time with Advance. The first test compares
 * flags, alpha and height just after a state change and again after the fade. The second counts
 * platform requests while the connection, the state and the routine are changed one after another.
 */
#include "rooms/people/SecondaryQuickMenuBehaviour.h"

#include <gtest/gtest.h>

#include "app/VerifyConnectionController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/people/TesselInvitationsController.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel {
namespace {

using MenuState = SecondaryQuickMenuBehaviour::MenuState;
using platform::ui::CanvasGroup;

// Makes a child entity carrying a RectTransform and a CanvasGroup, so that its alpha and pointer
// flags can be read back by the tests.
platform::Ref<CanvasGroup> Group(const char* name, platform::Entity* parent) {
    platform::Entity* object = platform::Entity::Create(name, parent);
    object->AddComponent<platform::ui::RectTransform>();
    return platform::Ref<CanvasGroup>(object->AddComponent<CanvasGroup>());
}

// The menu's multiplayer panel beside the room controller and its invitation list, online.
testing::RoomsFixtureOptions Options() {
    testing::RoomsFixtureOptions options;
    options.roomController = true;
    options.homeExtras = [] {
        platform::Entity* rooms = platform::FindEntity("MultiplayerController");
        auto* invitations =
            platform::Entity::Create("Invitations", rooms)->AddComponent<TesselInvitationsController>();
        invitations->m_InvitableUsersContentTransform =
            platform::Ref<platform::Entity>(platform::Entity::Create("InvitableUsers", rooms));
        platform::Entity* root = platform::Entity::Create("MultiplayerPanel");
        auto* menu = root->AddComponent<SecondaryQuickMenuBehaviour>();
        menu->multiplayerContainer = Group("Container", root);
        menu->multiplayerButton = Group("OpenButton", root);
        menu->multiplayerInviteList = Group("InviteList", root);
        menu->playerConnectedPanel = Group("PlayersPanel", root);
        menu->secondaryPanel =
            platform::Ref<platform::ui::RectTransform>(root->AddComponent<platform::ui::RectTransform>());
        // Starts at the small height, so the change to 72 and the return to 23 can both be
        // observed.
        menu->secondaryPanel->SetSizeDelta({0, 23});
        // The list starts transparent, as in the small layout; otherwise the check that the fade
        // has not begun could not expect 0.
        menu->multiplayerInviteList->SetAlpha(0.0f);
        platform::Entity* title = platform::Entity::Create("Title", root);
        menu->panelTitle = platform::Ref<platform::ui::Text>(title->AddComponent<platform::ui::Text>());
        // The menu looks for the group on the text's own entity, so title and description each
        // need one there for their fades to run.
        title->AddComponent<CanvasGroup>();
        platform::Entity* description = platform::Entity::Create("Description", root);
        menu->panelDescription =
            platform::Ref<platform::ui::Text>(description->AddComponent<platform::ui::Text>());
        description->AddComponent<CanvasGroup>();
        menu->multiplayerPanelInfo = platform::Ref<platform::ui::Text>(
            platform::Entity::Create("MultiplayerPanelInfo", root)->AddComponent<platform::ui::Text>());
    };
    return options;
}

// Fetches the instance that Awake registers, so it has to be called after the scene has been
// stepped.
SecondaryQuickMenuBehaviour& Menu(testing::RoomsFixture& people) {
    SecondaryQuickMenuBehaviour* menu = nullptr;
    people.Run(0, [&menu] { menu = SecondaryQuickMenuBehaviour::Instance(); });
    return *menu;
}

TEST(MultiplayerPanelTest, TheTwoStatesFadeAndResizeOverFourTenthsWithFlagsAtOnce) {
    testing::RoomsFixture people(1, Options());
    // Start must have run before the panel opens, as it finds the description's group, whose alpha
    // is checked further down.
    people.StepFrames(2);
    SecondaryQuickMenuBehaviour& menu = Menu(people);
    people.Run(0, [&] { menu.OpenMultiplayerMenu(); });
    people.Run(0, [&] {
        EXPECT_TRUE(menu.IsBrowsingPlayerList);
        EXPECT_EQ(menu.currentState, MenuState::MultiPlayerBrowsing);
        // Pointer flags are expected in their final values already, while alpha and height still
        // have their starting ones.
        EXPECT_TRUE(menu.multiplayerInviteList->Interactable());
        EXPECT_TRUE(menu.multiplayerInviteList->BlocksRaycasts());
        EXPECT_FALSE(menu.multiplayerButton->Interactable());
        EXPECT_FALSE(menu.playerConnectedPanel->BlocksRaycasts());
        EXPECT_FLOAT_EQ(menu.multiplayerInviteList->Alpha(), 0.0f) << "the fade has not begun";
        EXPECT_FLOAT_EQ(menu.secondaryPanel->SizeDelta().y, 23.0f);
        EXPECT_EQ(menu.panelTitle->GetText(), "Invite Friends");
    });
    // The tweens last 0.4 seconds, so 0.45 puts the clock just past their end.
    people.Advance(0.45);
    people.Run(0, [&] {
        EXPECT_FLOAT_EQ(menu.multiplayerInviteList->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(menu.multiplayerButton->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(menu.playerConnectedPanel->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(menu.secondaryPanel->SizeDelta().y, 72.0f);
        EXPECT_FLOAT_EQ(menu.panelDescription->entity()->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    });

    // Going back by the state alone, without a separate close call, must also clear the browsing
    // flag and hide the information line.
    people.Run(0, [&] { menu.ChangeMenuState(MenuState::MultiPlayerReady); });
    people.Run(0, [&] {
        EXPECT_FALSE(menu.IsBrowsingPlayerList);
        EXPECT_FALSE(menu.multiplayerPanelInfo->entity()->ActiveSelf());
        EXPECT_TRUE(menu.multiplayerButton->Interactable());
        EXPECT_FALSE(menu.multiplayerInviteList->Interactable());
        EXPECT_TRUE(menu.multiplayerContainer->BlocksRaycasts());
    });
    people.Advance(0.45);
    people.Run(0, [&] {
        EXPECT_FLOAT_EQ(menu.secondaryPanel->SizeDelta().y, 23.0f);
        EXPECT_FLOAT_EQ(menu.multiplayerButton->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(menu.multiplayerInviteList->Alpha(), 0.0f);
    });

    // The same state again and a value outside the enumeration change nothing.
    platform::testing::LogCapture log;
    people.Run(0, [&] {
        // The flag is turned off by hand as a probe. Applying the small layout again would turn it
        // back on, so finding it still off shows that neither call below reconfigured the panel.
        menu.multiplayerButton->SetInteractable(false);
        menu.ChangeMenuState(MenuState::MultiPlayerReady);
        menu.ChangeMenuState(static_cast<MenuState>(7));
        EXPECT_FALSE(menu.multiplayerButton->Interactable());
        EXPECT_EQ(menu.currentState, MenuState::MultiPlayerReady);
    });
    EXPECT_TRUE(log.Contains("[Multiplayer] ChangeMenuState: value 7 is not a menu state"));
}

TEST(MultiplayerPanelTest, WhileBrowsingOnlineTheListRefreshesAtOnceAndEveryThreeSeconds) {
    testing::RoomsFixture people(1, Options());
    people.StepFrames(2);
    SecondaryQuickMenuBehaviour& menu = Menu(people);
    // Counts the answers the platform client is holding back. With holding switched on and nothing
    // released, each list request adds one, so the number is a running total.
    auto requests = [&] {
        size_t count = 0;
        people.Run(0,
                   [&] { count = platform::headsetplatform::PlatformClient::Current().HeldAnswerCount(); });
        return count;
    };
    people.Run(0, [&] {
        platform::headsetplatform::PlatformClient::Current().HoldAnswers(true);
        // The state is changed directly because OpenMultiplayerMenu would send a request of its
        // own, and the first count could then not be credited to the routine.
        menu.ChangeMenuState(MenuState::MultiPlayerBrowsing);
        menu.StartMenuStatusLoop();
    });
    EXPECT_EQ(requests(), 1u) << "a pass at once";
    // Ten seconds hold the passes at 3, 6 and 9, which added to the first one make 4; the next is
    // due at about 12.
    people.Advance(10.0);
    EXPECT_EQ(requests(), 4u) << "then at 3, 6 and 9 s";

    people.Run(0, [] {
        VerifyConnectionController::CurrentInternetState = platform::services::ReachabilityStatus::Offline;
    });
    // Slightly more than one polling interval, so a pass certainly falls inside the wait, here the
    // one due at about 12 seconds.
    people.Advance(3.1);
    EXPECT_EQ(requests(), 4u) << "offline";
    people.Run(0, [&] {
        // The connection is restored together with leaving the browsing state, so that the state
        // alone can explain the missing request.
        VerifyConnectionController::CurrentInternetState =
            platform::services::ReachabilityStatus::NetVerified;
        menu.ChangeMenuState(MenuState::MultiPlayerReady);
    });
    people.Advance(3.1);
    EXPECT_EQ(requests(), 4u) << "not browsing";
    people.Run(0, [&] {
        // Browsing and online again, both conditions for a refresh hold; an unchanged count can
        // then come only from the stopped routine.
        menu.ChangeMenuState(MenuState::MultiPlayerBrowsing);
        menu.StopMenuStatusLoop();
    });
    people.Advance(3.1);
    EXPECT_EQ(requests(), 4u) << "stopped with the quick menu";
}

}  // namespace
}  // namespace tessel
