/*
 * Shows the choices that fit the current play mode and passes the player's pick to the facade.
 * Being open is the same as its entity being active: OnEnable subscribes, lays the panel out and
 * announces it open, and OnDisable unsubscribes and announces it closed once Close deactivates the
 * entity. SetUpFor lays out the buttons for a mode, while SetPrompt alone is repeated each frame
 * as long as no mode is chosen.
 */
#include "pet/phone/PlayModeSelectionDialog.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

void ShowPanelPart(const platform::Ref<platform::Entity>& object, bool shown) {
    if (platform::Entity* live = object.Get()) {
        live->SetActive(shown);
    }
}

}  // namespace

bool PlayModeSelectionDialog::MPAllowed() {
    return platform::services::InternetReachability::Current().Reachability() ==
           platform::services::NetworkReachability::ReachableViaLocalAreaNetwork;
}

PlayerFacade* PlayModeSelectionDialog::MyPlayerFacade() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

void PlayModeSelectionDialog::OnEnable() {
    PlayerFacade::OnPlayModeChanged->Add(this, &PlayModeSelectionDialog::SetUpFor);
    if (PlayerFacade* facade = MyPlayerFacade()) {
        // The event only reports changes, so the mode already in force has to be read here.
        SetUpFor(facade->CurrentPlayMode());
    }
    OnPlayModeSelectionDialogChanged->Invoke(true);
}

void PlayModeSelectionDialog::OnDisable() {
    PlayerFacade::OnPlayModeChanged->Remove(this, &PlayModeSelectionDialog::SetUpFor);
    OnPlayModeSelectionDialogChanged->Invoke(false);
}

void PlayModeSelectionDialog::Update() {
    PlayerFacade* facade = MyPlayerFacade();
    if (facade && facade->CurrentPlayMode() == PlayMode::UNKNOWN) {
        // The network can come or go while the player is choosing, so the wording is refreshed
        // each frame. The multiplayer button keeps the state that SetUpFor last gave it.
        SetPrompt(PlayMode::UNKNOWN);
    }
}

void PlayModeSelectionDialog::SetUpFor(PlayMode mode) {
    // A mode outside these three leaves the panel as it was.
    if (mode != PlayMode::SINGLE_PLAYER && mode != PlayMode::MULTI_PLAYER && mode != PlayMode::UNKNOWN) {
        return;
    }
    const bool single = mode == PlayMode::SINGLE_PLAYER;
    const bool multi = mode == PlayMode::MULTI_PLAYER;
    ShowPanelPart(SinglePlayerSelectionButton, !single);
    ShowPanelPart(MultiplayerSelectionButton, !multi);
    if (platform::Entity* button = MultiplayerSelectionButton.Get()) {
        if (auto* press = button->GetComponent<platform::ui::Button>()) {
            press->SetInteractable(MPAllowed());
        }
    }
    // With no mode chosen there is nothing to go back to, so neither the cancel button nor the
    // backdrop can dismiss the panel.
    ShowPanelPart(ModeSelectionCancelButton, mode != PlayMode::UNKNOWN);
    if (platform::ui::Button* scrim = ScrimCancelButton.Get()) {
        scrim->SetInteractable(mode != PlayMode::UNKNOWN);
    }
    if (platform::ui::Image* divider = SinglePlayerButtonDivider.Get()) {
        divider->entity()->SetActive(multi);
    }
    SetPrompt(mode);
}

void PlayModeSelectionDialog::SetPrompt(PlayMode mode) {
    platform::ui::Text* prompt = CurrentModeIndicationText.Get();
    if (!prompt) {
        return;
    }
    const bool wifi = MPAllowed();
    switch (mode) {
        case PlayMode::SINGLE_PLAYER:
            prompt->SetText(wifi ? IN_SINGLE_PLAYER_SWITCH_TO_MULTIPLAYER_PROMPT
                                 : IN_SINGLE_PLAYER_SWITCH_NO_MULTIPLAYER_PROMPT);
            break;
        case PlayMode::MULTI_PLAYER:
            prompt->SetText(IN_MULTIPLAYER_PLAYER_SWITCH_TO_SINGLE_PROMPT);
            break;
        case PlayMode::UNKNOWN:
            prompt->SetText(wifi ? SELECT_SINGLE_PLAYER_OR_MULTIPLAYER_PROMPT
                                 : SELECT_SINGLE_PLAYER_NO_MULTIPLAYER_PROMPT);
            break;
    }
}

void PlayModeSelectionDialog::Close() {
    entity()->SetActive(false);
}

void PlayModeSelectionDialog::SinglePlayerSelectionButtonPressed() {
    // Closing first runs OnDisable, which drops the subscription, so the switch that follows does
    // not lay out a panel that is already closed.
    Close();
    if (PlayerFacade* facade = MyPlayerFacade()) {
        facade->SwitchMode(PlayMode::SINGLE_PLAYER);
    }
}

void PlayModeSelectionDialog::MultiplayerSelectionButtonPressed() {
    Close();
    if (PlayerFacade* facade = MyPlayerFacade()) {
        facade->SetMultiplayerMode();
    }
}

void PlayModeSelectionDialog::ModeSelectionCancelButtonPressed() {
    Close();
}

}  // namespace tessel
