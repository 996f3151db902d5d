/*
 * Each Update first tests where the button has been put, then eases it back towards the origin.
 * The `pressed` flag limits the action to one per push.
 */
#include "home/widgets/PushableButton.h"

#include <glm/glm.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void PushableButton::Update() {
    const platform::Entity* origin = originPoint.Get();
    const platform::Entity* down = pressedPoint.Get();
    if (!origin || !down) {
        return;
    }
    platform::Entity* button = entity();
    glm::vec3 position = button->Position();
    // The test has to precede the spring-back, which would lift the button out of the tiny
    // tolerance.
    if (glm::distance(position, down->Position()) < kPressedTolerance && !pressed) {
        pressed = true;
        buttonAction.Invoke();
    } else if (glm::distance(position, origin->Position()) < buttonReleasedTreshold) {
        pressed = false;
    }
    const float factor = static_cast<float>(platform::Time::DeltaTime()) * buttonRigidness;
    position = glm::mix(position, origin->Position(), factor);
    // Only the height is limited, and the pressed point must not lie above the origin for the
    // clamp to hold.
    position.y = glm::clamp(position.y, down->Position().y, origin->Position().y);
    button->SetPosition(position);
}

}  // namespace tessel
