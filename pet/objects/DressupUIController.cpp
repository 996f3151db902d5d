/*
 * Drives the dress-up panel that sits under a stand, on the owner's device only. The started event
 * loads the saved seed and hat into the two current values and shows the panel; the arrows change
 * those values and preview them on the rabbit. The save and cancel buttons only send an event, and
 * the handler of the completed event is what stores the values. Objects that would be in the way
 * are switched off in between.
 */
#include "pet/objects/DressupUIController.h"

#include "pet/entry/EventTypes.h"
#include "pet/entry/ExperienceStats.h"
#include "pet/entry/IPlayerController.h"
#include "pet/entry/PlayerData.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/objects/DressupStand.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/RabbitAppearance.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/ui/Text.h"
#include "toolkit/audio/KFAudio.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;

}  // namespace

// Uses the view set on the panel, else the nearest one found through its parents.
bool DressupUIController::OwnedHere() const {
    const platform::relay::NetworkView* view = standView.Get();
    if (!view) {
        view = entity()->GetComponentInParent<platform::relay::NetworkView>();
    }
    // A phone's stand is a plain local object: always its user's.
    return !view || view->OwnerActor() == platform::relay::RelayClient::Current().LocalActorNumber();
}

void DressupUIController::Awake() {
    // A panel that is not the owner's registers nothing, so the other handlers never run there and
    // OnDestroy has nothing to undo.
    if (!OwnedHere()) {
        entity()->SetActive(false);
        return;
    }
    KFEventManager::StartListening(EventTypes::EVT_DRESSUP_STARTED,
                                   KFEventListener(this, &DressupUIController::HandleDressupStarted));
    KFEventManager::StartListening(EventTypes::EVT_DRESSUP_COMPLETE,
                                   KFEventListener(this, &DressupUIController::HandleDressupComplete));
    KFEventManager::StartListening(EventTypes::EVT_DRESSUP_CANCELED,
                                   KFEventListener(this, &DressupUIController::HandleDressupCanceled));
    registeredHandlers = true;
    // The stand may have woken first and started the session before the panel listened.
    DressupStand* stand = entity()->GetComponentInParent<DressupStand>();
    if (stand && stand->SessionStarted()) {
        HandleDressupStarted(KFEventData(EventTypes::EVT_DRESSUP_STARTED, stand));
    } else {
        // The listeners stay registered while the panel is hidden, as the started event has to
        // reach it then. That is why they are removed in OnDestroy and not when the panel is
        // disabled.
        entity()->SetActive(false);
    }
}

void DressupUIController::OnDestroy() {
    if (!registeredHandlers) {
        return;
    }
    KFEventManager::StopListening(EventTypes::EVT_DRESSUP_STARTED,
                                  KFEventListener(this, &DressupUIController::HandleDressupStarted));
    KFEventManager::StopListening(EventTypes::EVT_DRESSUP_COMPLETE,
                                  KFEventListener(this, &DressupUIController::HandleDressupComplete));
    KFEventManager::StopListening(EventTypes::EVT_DRESSUP_CANCELED,
                                  KFEventListener(this, &DressupUIController::HandleDressupCanceled));
    registeredHandlers = false;
}

void DressupUIController::HandleDressupStarted(const KFEventData&) {
    PlayerFacade* facade = MyPlayerFacade();
    IPlayerController* local = facade ? facade->LocalPlayer() : nullptr;
    // If the facade, the local player or its data is missing, the current values stay as they were
    // and the panel still opens.
    if (PlayerData* data = local ? local->PlayerData() : nullptr) {
        currentRandomSeed = data->Rabbit().randomSeed;
        currentHatId = data->GetHat();
    }
    entity()->SetActive(true);
    SetHiddenObjectsActive(false);
    ExperienceStats::Report("Rabbit Dress Up Started");
}

void DressupUIController::HandleAppearanceChangeRequest(int32_t direction) {
    PlayClick();
    // A failed search is only logged: the seed is applied all the same, and it is 1 unless the
    // call has changed it.
    int32_t seed = 1;
    if (!RabbitAppearance::GetSeedThatProducesNextValue(currentRandomSeed, direction, kRegularSkins, seed)) {
        platform::Log::Warning("Failed to come up with the right seed!");
    }
    currentRandomSeed = seed;
    if (PlayerFacade* facade = MyPlayerFacade()) {
        // With false this is a preview; HandleDressupComplete passes true to have the seed stored.
        facade->SetRandomAppearanceSeed(currentRandomSeed, false);
    }
}

void DressupUIController::HandleHatChangeRequest(int32_t direction) {
    PlayClick();
    PlayerFacade* facade = MyPlayerFacade();
    if (!facade) {
        return;
    }
    // The rabbit picks the next hat and the panel just notes the id for saving. With several local
    // rabbits the last one's id is kept; with none it does not change.
    for (QuibblyRabbit* rabbit : facade->GetLocalRabbits()) {
        currentHatId = rabbit->CycleHat(direction);
        if (platform::ui::Text* label = HatNameText.Get()) {
            label->SetText(rabbit->HatBeingWornName());
        }
    }
}

void DressupUIController::HandleSaveRequestButtonPressed() {
    KFEventManager::TriggerEvent(KFEventData(EventTypes::EVT_DRESSUP_COMPLETE, this));
}

void DressupUIController::HandleCancelButtonPressed() {
    KFEventManager::TriggerEvent(KFEventData(EventTypes::EVT_DRESSUP_CANCELED, this));
}

void DressupUIController::HandleDressupComplete(const KFEventData&) {
    Hide();
    if (PlayerFacade* facade = MyPlayerFacade()) {
        // Stores the values last previewed, so saving without touching an arrow stores again what
        // was loaded at the start.
        facade->SetRandomAppearanceSeed(currentRandomSeed, true);
        facade->SaveHatChoice(currentHatId);
    }
    ExperienceStats::Report("Rabbit Dress Up User Saved Choices", {{"HatId", currentHatId}});
    SetHiddenObjectsActive(true);
}

// Nothing is stored, and the current values are left alone because the next start loads the saved
// ones again.
void DressupUIController::HandleDressupCanceled(const KFEventData&) {
    Hide();
    SetHiddenObjectsActive(true);
}

void DressupUIController::Hide() {
    entity()->SetActive(false);
}

// Entries without an object are skipped. No earlier state is remembered: whatever is listed gets
// switched on at the end, even if it was off before the session.
void DressupUIController::SetHiddenObjectsActive(bool active) {
    for (const platform::Ref<platform::Entity>& hidden : DisableWhenShowing) {
        if (platform::Entity* object = hidden.Get()) {
            object->SetActive(active);
        }
    }
}

void DressupUIController::PlayClick() {
    if (Kettleforge::Audio::KFAudio* audio = MyKFAudio()) {
        audio->PlaySound(kClickSound, 0.0f, 1.0f);
    }
}

PlayerFacade* DressupUIController::MyPlayerFacade() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

// Found by tag and then kept; while there is no tagged object, or it lacks the component, the
// result is null and clicks are silent.
Kettleforge::Audio::KFAudio* DressupUIController::MyKFAudio() {
    if (!myKFAudio) {
        platform::Entity* tagged = platform::FindWithTag(Kettleforge::Audio::KFAudio::Tag);
        myKFAudio = tagged ? tagged->GetComponent<Kettleforge::Audio::KFAudio>() : nullptr;
    }
    return myKFAudio.Get();
}

}  // namespace tessel
