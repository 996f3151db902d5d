/*
 * Start and Update share Look, which leaves the rotation alone when there is no target.
 */
#include "home/widgets/LookAtTransform.h"

#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"

namespace tessel {

void LookAtTransform::Start() {
    Look();
}

void LookAtTransform::Update() {
    if (m_LookOnUpdate) {
        Look();
    }
}

void LookAtTransform::Look() {
    const platform::Entity* target = m_Target.Get();
    if (!target) {
        return;
    }
    // The order of the operands matters: swapped, they would turn the object's forward to the
    // target.
    const glm::vec3 away = entity()->Position() - target->Position();
    if (away != glm::vec3(0.0f)) {
        entity()->SetRotation(platform::math::LookRotation(away));
    }
}

}  // namespace tessel
