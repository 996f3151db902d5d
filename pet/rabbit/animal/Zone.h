#pragma once

#include "pet/rabbit/animal/Action.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace platform {
class Collider;
}

namespace FerroweAnimations {

class Animal;

// An action zone (the landing spot of a thrown carrot, say): an animal that walks into the
// trigger collider on this object plays the zone's action. Disabled, the zone lets animals pass.
class Zone : public platform::Behaviour {
public:
    Action zoneAction;
    // Off: the zone only reports animals; whoever listens decides.
    bool automatic = true;

    platform::Event<Animal*> OnEnter;
    platform::Event<Animal*> OnExit;

    // The animal inside, or null.
    Animal* CurrentAnimal() const { return m_Animal.Get(); }

protected:
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;
    void OnDisable() override;

private:
    platform::Ref<Animal> m_Animal;
};

}  // namespace FerroweAnimations
