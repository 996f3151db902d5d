/*
 * Runs one peer's copy of the stand through a dress-up session. Enabling it plays the effect and,
 * where this device has control, announces the session and starts listening for its end. A
 * completed or cancelled event then leads the owner to destroy the stand, and disabling plays the
 * effect again and drops the listeners. The facade and the audio manager are looked up when first
 * needed.
 */
#include "pet/objects/DressupStand.h"

#include "pet/entry/EventTypes.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/tools/OneOffEffect.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "toolkit/audio/KFAudio.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;

constexpr float kTransitionPitchShift = 1.5f;

}  // namespace

glm::vec3 DressupStand::RabbitSpot() const {
    const platform::Entity* spot = rabbitSpot.Get();
    return spot ? spot->Position() : entity()->Position();
}

DressupStand* DressupStand::FromSource(const void* source) {
    if (!source) {
        return nullptr;
    }
    // The sender can be of another type, so its address is only compared, never read through. It
    // matches because StartSession sends this same DressupStand pointer.
    for (DressupStand* stand : platform::FindAll<DressupStand>(true)) {
        if (static_cast<const void*>(stand) == source) {
            return stand;
        }
    }
    return nullptr;
}

void DressupStand::OnEnable() {
    if (PlayerFacade::HasControlOfObject(this)) {
        StartSession();
        Register();
    }
    ShowTransitionEffect();
}

void DressupStand::OnDisable() {
    ShowTransitionEffect();
    // Copies that never registered come through here too; the flag makes this do nothing for them.
    Unregister();
}

void DressupStand::OnStartAuthority() {
    if (PlayerFacade::HasControlOfObject(this)) {
        StartSession();
    }
}

void DressupStand::StartSession() {
    // Set before the event goes out, so that a panel that wakes too late to hear it can still
    // learn of the start from SessionStarted.
    sessionStarted = true;
    KFEventManager::TriggerEvent(KFEventData(EventTypes::EVT_DRESSUP_STARTED, this));
    if (PlayerFacade* facade = MyPlayerFacade()) {
        facade->ClearLaunchpad();
    }
}

void DressupStand::ShowTransitionEffect() {
    OneOffEffect::Spawn(transitionEffect, RabbitSpot(), entity()->LocalScale());
    // Without an audio manager the effect is still shown, only without sound.
    if (Kettleforge::Audio::KFAudio* audio = MyKFAudio()) {
        audio->PlaySound(kTransitionSound, 0.0f, kTransitionPitchShift, entity());
    }
}

void DressupStand::Register() {
    if (isRegistered) {
        return;
    }
    KFEventManager::StartListening(EventTypes::EVT_DRESSUP_CANCELED,
                                   KFEventListener(this, &DressupStand::HandleSessionEnded));
    KFEventManager::StartListening(EventTypes::EVT_DRESSUP_COMPLETE,
                                   KFEventListener(this, &DressupStand::HandleSessionEnded));
    isRegistered = true;
}

void DressupStand::Unregister() {
    if (!isRegistered) {
        return;
    }
    // The listeners are built anew from the same object and method, so these pairs have to mirror
    // the ones in Register.
    KFEventManager::StopListening(EventTypes::EVT_DRESSUP_CANCELED,
                                  KFEventListener(this, &DressupStand::HandleSessionEnded));
    KFEventManager::StopListening(EventTypes::EVT_DRESSUP_COMPLETE,
                                  KFEventListener(this, &DressupStand::HandleSessionEnded));
    isRegistered = false;
}

// Only the owner takes the stand away, for everyone. A phone's stand is a plain local object.
void DressupStand::HandleSessionEnded(const KFEventData&) {
    auto* view = GetComponent<platform::relay::NetworkView>();
    if (!view) {
        platform::Destroy(entity());
        return;
    }
    platform::relay::RelayClient& relay = platform::relay::RelayClient::Current();
    // A copy that hears the event but is not the owner's does nothing here; it goes when the
    // owner's relay call removes the stand.
    if (view->OwnerActor() == relay.LocalActorNumber()) {
        relay.Destroy(entity());
    }
}

// Searches again for as long as the reference is empty, so a facade that appears later is still
// found. Callers have to expect null.
PlayerFacade* DressupStand::MyPlayerFacade() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

Kettleforge::Audio::KFAudio* DressupStand::MyKFAudio() {
    if (!myKFAudio) {
        platform::Entity* tagged = platform::FindWithTag(Kettleforge::Audio::KFAudio::Tag);
        myKFAudio = tagged ? tagged->GetComponent<Kettleforge::Audio::KFAudio>() : nullptr;
    }
    return myKFAudio.Get();
}

}  // namespace tessel
