/*
 * Turns trigger contacts into entry and exit events for the animal held in m_Animal, and requests
 * the zone's action on entry.
 */
#include "pet/rabbit/animal/Zone.h"

#include "pet/rabbit/animal/Animal.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"

namespace FerroweAnimations {

void Zone::OnTriggerEnter(platform::Collider* other) {
    Animal* animal = other ? other->entity()->GetComponentInParent<Animal>() : nullptr;
    // A further collider of the animal already inside must not start the action again.
    if (!animal || !Enabled() || m_Animal.Get() == animal) {
        return;
    }
    m_Animal = animal;
    if (automatic) {
        // Requested before the event, so listeners can already see or replace the action.
        animal->SetAction(zoneAction);
    }
    OnEnter.Invoke(animal);
}

void Zone::OnTriggerExit(platform::Collider* other) {
    Animal* animal = other ? other->entity()->GetComponentInParent<Animal>() : nullptr;
    if (!animal || m_Animal.Get() != animal) {
        return;
    }
    m_Animal = nullptr;
    OnExit.Invoke(animal);
}

void Zone::OnDisable() {
    // An exit after this point no longer matches and is not reported.
    m_Animal = nullptr;
}

}  // namespace FerroweAnimations
