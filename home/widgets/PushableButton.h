#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// A physical button that a hand or an object pushes down: reaching its pressed point raises its action
// once, and it springs back towards its origin; it is ready again once it is back near the origin.
class PushableButton : public platform::Behaviour {
public:
    // Within this distance of the pressed point the button counts as pressed.
    static constexpr float kPressedTolerance = 0.00001f;

    // Scene-set.
    platform::Ref<platform::Entity> originPoint;
    platform::Ref<platform::Entity> pressedPoint;
    platform::Event<> buttonAction;
    float buttonRigidness = 2.0f;
    float buttonReleasedTreshold = 0.01f;

    bool pressed = false;

protected:
    void Update() override;
};

}  // namespace tessel
