/*
 * Recomputes the whole position from the followed object on each LateUpdate, so offsets never add
 * up.
 */
#include "home/widgets/FollowObject.h"

#include "platform/core/Entity.h"

namespace tessel {

void FollowObject::LateUpdate() {
    const platform::Entity* followed = ObjectToFollow.Get();
    if (!followed) {
        return;
    }
    // A LocalOffset of (0, 0, 2) lies two units along the followed object's forward.
    entity()->SetPosition(followed->Position() + WorldOffset + followed->Right() * LocalOffset.x +
                          followed->Up() * LocalOffset.y + followed->Forward() * LocalOffset.z);
    if (MatchRotation) {
        entity()->SetRotation(followed->LocalRotation());
    }
}

}  // namespace tessel
