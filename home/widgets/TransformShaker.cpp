/*
 * Writes the local pose afresh each frame from the one kept at wake, so offsets never pile up and
 * local moves made elsewhere are overwritten.
 */
#include "home/widgets/TransformShaker.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void TransformShaker::Awake() {
    m_KeptPosition = entity()->LocalPosition();
    m_KeptRotation = entity()->LocalRotation();
}

void TransformShaker::Update() {
    const float delta = static_cast<float>(platform::Time::DeltaTime());
    position.Update(delta);
    rotation.Update(delta);
    entity()->SetLocalPosition(m_KeptPosition + position.Position());
    // Multiplying from the left turns the object about its parent's axes, not its own.
    entity()->SetLocalRotation(rotation.YawPitch() * m_KeptRotation);
}

void TransformShaker::Reshake() {
    position.Reset();
    rotation.Reset();
}

}  // namespace tessel
