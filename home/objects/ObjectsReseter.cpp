/*
 * Moves an object that enters the trigger to the pose of its recorded home.
 */
#include "home/objects/ObjectsReseter.h"

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"

namespace tessel {

void ObjectsReseter::OnTriggerEnter(platform::Collider* other) {
    if (!other) {
        return;
    }
    platform::Entity* object = other->entity();
    platform::Entity* home = Seam<GrabbableObjectView>::Get().OriginalPositionOf(*object);
    // An object without a recorded home stays where it is.
    if (!home) {
        return;
    }
    object->SetPositionAndRotation(home->Position(), home->Rotation());
}

}  // namespace tessel
