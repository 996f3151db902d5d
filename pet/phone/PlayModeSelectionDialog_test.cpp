/*
 * Tests the selection panel and the mode icon together with a working facade on a simulated
 * device. The fixture builds them on inactive entities, binds their references and then turns on
 * the facade and the icon, leaving the panel closed for the tests to open. The tests drive the
 * pair through the mode event, the facade, the device's reachability and the panel's press
 * handlers, then read back active flags, prompt text and sprites.
 */
#include "pet/phone/PlayModeSelectionDialog.h"

#include <gtest/gtest.h>

#include "pet/phone/PlayModeIndicator.h"
#include "pet/testing/TestPlayerHost.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using Mode = PlayerFacade::PlayMode;
using platform::services::NetworkReachability;
using Panel = PlayModeSelectionDialog;

// Each call makes a new sprite, so comparing pointers tells which one the icon shows.
platform::ui::SpritePtr Picture(const char* name) {
    return platform::Sprite::FromTexture(std::make_shared<platform::Texture>(2, 2), name);
}

// The facade in single player, with a closed selection panel and the mode's icon.
class PlayModeTest : public ::testing::Test {
protected:
    PlayModeTest() {
        pettesting::TestPlayerHost::RegisterTemplate();
        platform::Entity* experience = platform::Entity::Create("Experience");
        // Inactive while its fields are filled, so the facade does not wake before it has its
        // prefab.
        experience->SetActive(false);
        facade = experience->AddComponent<PlayerFacade>();
        facade->SinglePlayerPrefab = pettesting::TestPlayerHost::kTemplate;
        experience->SetActive(true);

        platform::Entity* object = platform::Entity::Create("PlayModeSelection");
        // Stays inactive after the references are bound: opening the panel is left to the tests,
        // and its OnEnable already uses those references to lay out the buttons.
        object->SetActive(false);
        panel = object->AddComponent<Panel>();
        single = platform::Entity::Create("SinglePlayer", object);
        single->AddComponent<platform::ui::Button>();
        multi = platform::Entity::Create("Multiplayer", object);
        multiButton = multi->AddComponent<platform::ui::Button>();
        cancel = platform::Entity::Create("Cancel", object);
        panel->SinglePlayerSelectionButton = single;
        panel->MultiplayerSelectionButton = multi;
        panel->ModeSelectionCancelButton = cancel;
        panel->ScrimCancelButton =
            platform::Entity::Create("Scrim", object)->AddComponent<platform::ui::Button>();
        panel->SinglePlayerButtonDivider =
            platform::Entity::Create("Divider", object)->AddComponent<platform::ui::Image>();
        panel->CurrentModeIndicationText =
            platform::Entity::Create("Prompt", object)->AddComponent<platform::ui::Text>();
        facade->PlayModeSelectionDialog = object;

        platform::Entity* icon = platform::Entity::Create("PlayModeIcon");
        // The image and sprites must be in place before Awake, which shows the neutral one at
        // once.
        icon->SetActive(false);
        indicator = icon->AddComponent<PlayModeIndicator>();
        indicator->PlayModeIndicatorImage = icon->AddComponent<platform::ui::Image>();
        indicator->PlayModeNeutralSprite = neutral;
        indicator->PlayModeNeutralSelectedSprite = neutralSelected;
        indicator->PlayModeSinglePlayerSprite = solo;
        indicator->PlayModeSinglePlayerSelectedSprite = soloSelected;
        icon->SetActive(true);
        device.StepFrames(1);
    }
    // Off means mobile data and not a lost connection, which checks that merely being online is
    // not enough for multiplayer.
    void Wifi(bool on) {
        platform::services::InternetReachability::Current().SetReachability(
            on ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::ReachableViaCarrierDataNetwork);
    }
    std::string Prompt() const { return panel->CurrentModeIndicationText->GetText(); }
    const platform::ui::SpritePtr& Icon() const { return indicator->PlayModeIndicatorImage->GetSprite(); }

    // Declared first so that the device and its scope exist before the sprites and entities are
    // made and, as members are destroyed in reverse order, outlast the other members.
    platform::Device device;
    platform::DeviceScope scope{&device};
    PlayerFacade* facade = nullptr;
    Panel* panel = nullptr;
    platform::Entity* single = nullptr;
    platform::Entity* multi = nullptr;
    platform::ui::Button* multiButton = nullptr;
    platform::Entity* cancel = nullptr;
    PlayModeIndicator* indicator = nullptr;
    platform::ui::SpritePtr neutral = Picture("neutral");
    platform::ui::SpritePtr neutralSelected = Picture("neutral selected");
    platform::ui::SpritePtr solo = Picture("single");
    platform::ui::SpritePtr soloSelected = Picture("single selected");
};

TEST_F(PlayModeTest, ThePanelIsSetUpForEachModeAndTheNetwork) {
    struct Case {
        Mode mode;
        bool wifi;
        bool single;
        bool multi;
        // Whether the multiplayer button accepts presses; it can be shown and still be unusable.
        bool multiUsable;
        bool cancel;
        bool divider;
        const char* prompt;
    };
    // The second row differs from the first only in the network: the multiplayer button stays
    // visible but takes no presses, and the prompt changes. The last row offers both modes but no
    // way to cancel, as there is no mode to return to.
    const Case cases[] = {
        {Mode::SINGLE_PLAYER, true, false, true, true, true, false,
         Panel::IN_SINGLE_PLAYER_SWITCH_TO_MULTIPLAYER_PROMPT},
        {Mode::SINGLE_PLAYER, false, false, true, false, true, false,
         Panel::IN_SINGLE_PLAYER_SWITCH_NO_MULTIPLAYER_PROMPT},
        {Mode::MULTI_PLAYER, true, true, false, true, true, true,
         Panel::IN_MULTIPLAYER_PLAYER_SWITCH_TO_SINGLE_PROMPT},
        {Mode::UNKNOWN, true, true, true, true, false, false,
         Panel::SELECT_SINGLE_PLAYER_OR_MULTIPLAYER_PROMPT},
    };
    panel->entity()->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(Prompt());
        Wifi(c.wifi);
        // Raising the event directly tests the layout alone. The facade's own mode is not changed
        // by it, so the panel follows the mode it is handed.
        PlayerFacade::OnPlayModeChanged->Invoke(c.mode);
        EXPECT_EQ(single->ActiveSelf(), c.single);
        EXPECT_EQ(multi->ActiveSelf(), c.multi);
        EXPECT_EQ(multiButton->Interactable(), c.multiUsable);
        EXPECT_EQ(cancel->ActiveSelf(), c.cancel);
        EXPECT_EQ(panel->ScrimCancelButton->Interactable(), c.cancel)
            << "the backdrop closes with a mode chosen";
        EXPECT_EQ(panel->SinglePlayerButtonDivider->entity()->ActiveSelf(), c.divider);
        EXPECT_EQ(Prompt(), c.prompt);
    }
}

TEST_F(PlayModeTest, WithNoModeWifiArrivingChangesThePromptAtOnceButNotTheButton) {
    Wifi(false);
    facade->SetUnknownMode();
    panel->entity()->SetActive(true);
    EXPECT_TRUE(single->ActiveSelf());
    EXPECT_TRUE(multi->ActiveSelf());
    EXPECT_FALSE(multiButton->Interactable());
    EXPECT_EQ(Prompt(), Panel::SELECT_SINGLE_PLAYER_NO_MULTIPLAYER_PROMPT);
    Wifi(true);
    // One frame lets Update run, which rewrites the prompt while no mode is chosen.
    device.StepFrames(1);
    EXPECT_EQ(Prompt(), Panel::SELECT_SINGLE_PLAYER_OR_MULTIPLAYER_PROMPT);
    EXPECT_FALSE(multiButton->Interactable()) << "until the panel is set up again";

    // The press closes the panel and then switches the facade, after which a local player must
    // exist.
    panel->SinglePlayerSelectionButtonPressed();
    EXPECT_FALSE(panel->entity()->ActiveSelf());
    EXPECT_EQ(facade->CurrentPlayMode(), Mode::SINGLE_PLAYER);
    EXPECT_NE(facade->LocalPlayer(), nullptr);
}

TEST_F(PlayModeTest, TheIconFollowsTheModeAndShowsWhenThePanelIsOpen) {
    // Single player is in force by now, yet the icon is still neutral: Awake does not ask for the
    // mode and no mode event has told it.
    EXPECT_EQ(Icon(), neutral) << "neutral when it wakes";
    panel->entity()->SetActive(true);
    // Opening the panel makes the icon ask the facade for its mode, which moves it off the neutral
    // sprite.
    EXPECT_EQ(Icon(), soloSelected);
    panel->ModeSelectionCancelButtonPressed();
    EXPECT_EQ(Icon(), solo);

    facade->SetUnknownMode();
    EXPECT_EQ(Icon(), neutral);
    panel->entity()->SetActive(true);
    EXPECT_EQ(Icon(), neutralSelected);
    panel->entity()->SetActive(false);
    EXPECT_EQ(Icon(), neutral);

    // The handler uses the mode it is given and not the facade's, which is still unknown here.
    PlayerFacade::OnPlayModeChanged->Invoke(Mode::MULTI_PLAYER);
    EXPECT_EQ(Icon(), neutral);
}

}  // namespace
}  // namespace tessel
