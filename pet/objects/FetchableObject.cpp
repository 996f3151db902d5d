/*
 * Carries a thrown object from first touch to removal. Trigger contacts offer it to a rabbit, a
 * rabbit that accepts calls back through OnPickedUp, and calls on the object's network view repeat
 * the hiding on the other devices. OnPickedUp also records the rabbit and the time on the device
 * where it runs, and DestructionStep relies on that rabbit to end the carrying. An object without
 * a view takes the same steps locally.
 */
#include "pet/objects/FetchableObject.h"

#include "pet/entry/OwnerCallGuard.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/relay/NetworkView.h"

namespace tessel {

void FetchableObject::Awake() {
    ThrowableObject::Awake();
    if (platform::relay::NetworkView* own = View()) {
        own->RegisterCall("EnterPickedUpState", this, &FetchableObject::EnterPickedUpStateCall);
    }
}

void FetchableObject::OnTriggerEnter(platform::Collider* other) {
    HandOverTo(other);
}

// Contact that began too early gets its chance here: a rabbit touching at 1.5 s is refused on
// entry, but if it is still touching at 2.1 s the object is offered.
void FetchableObject::OnTriggerStay(platform::Collider* other) {
    HandOverTo(other);
}

void FetchableObject::HandOverTo(platform::Collider* other) {
    if (pickedUp || !other || TimeSinceThrown() <= minimumTimeBeforeFetch) {
        return;
    }
    // This is only an offer. Unless the rabbit answers with OnPickedUp, pickedUp stays false and
    // the next contact offers the object again.
    if (QuibblyRabbit* rabbit = other->entity()->GetComponentInParent<QuibblyRabbit>()) {
        rabbit->HandleInteraction(this);
    }
}

void FetchableObject::OnPickedUp(QuibblyRabbit* rabbit) {
    pickedUp = true;
    SetState(ObjectState::Landed);
    if (platform::relay::NetworkView* own = View()) {
        own->Call("DisablePhysics", platform::relay::CallTarget::All);
        // Kept for late joiners: someone who joins while the rabbit carries it must not see it still
        // lying where it was taken.
        own->Call("EnterPickedUpState", platform::relay::CallTarget::AllBuffered);
    } else {
        DisablePhysics();
        EnterPickedUpState();
    }
    // Restarts the lifetime count, so time spent lying on the floor doesn't shorten the carrying.
    DestroyCheckTime = platform::Time::Now();
    rabbitThatPickedMeUp = rabbit;
}

void FetchableObject::EnterPickedUpStateCall(const platform::relay::CallInfo& info) {
    if (OwnerCallGuard::SentByOwner(View(), info, "EnterPickedUpState", entity()->Name())) {
        EnterPickedUpState();
    }
}

void FetchableObject::EnterPickedUpState() {
    SetVisible(false);
    if (platform::Collider* collider = FetchCollider.Get()) {
        collider->SetEnabled(false);
    }
    if (!body) {
        body = GetComponent<platform::Rigidbody>();
    }
    if (platform::Rigidbody* own = body.Get()) {
        own->SetDetectCollisions(false);
        own->SetUseGravity(false);
    }
    ShowInItsOwnersRabbits();
}

// Only the owner's device hears which object its rabbit took; every other device learns it here, so
// that a carried carrot shows as the carrot there too.
void FetchableObject::ShowInItsOwnersRabbits() {
    const platform::relay::NetworkView* own = View();
    if (!own) {
        return;
    }
    for (QuibblyRabbit* rabbit : platform::FindAll<QuibblyRabbit>()) {
        const platform::relay::NetworkView* rabbitView = rabbit->View();
        // Matching by owner finds the right rabbit without sending its id; rabbits without a view
        // are skipped.
        if (rabbitView && rabbitView->OwnerActor() == own->OwnerActor()) {
            rabbit->ChooseCarriedObject(ObjectType);
        }
    }
}

void FetchableObject::OnDelivered() {
    if (State() == ObjectState::Destroying) {
        return;
    }
    // Set before the routine starts, so a repeated delivery returns above instead of starting a
    // second removal.
    SetState(ObjectState::Destroying);
    StartRoutine(RemoveAfterDelivery());
}

platform::Routine FetchableObject::RemoveAfterDelivery() {
    co_await platform::WaitForSeconds(kRemovalAfterDelivery);
    // Looked up after the wait, so no raw pointer is held across those two seconds.
    PlayerFacade* facade = MyPlayerFacade();
    if (IPlayerController* player = facade ? facade->LocalPlayer() : nullptr) {
        player->DeleteObject(entity());
    }
}

void FetchableObject::DestructionStep() {
    ThrowableObject::DestructionStep();
    // Empty if no rabbit took the object; then the base step is all that happens.
    if (QuibblyRabbit* rabbit = rabbitThatPickedMeUp.Get()) {
        rabbit->DropFetchObjectSPorMP();
    }
}

}  // namespace tessel
