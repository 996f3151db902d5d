/*
 * Filters physics callbacks down to calls of OnCollisionAction: a missing other object, one on
 * this object's own layer or an unset callback ends in no call.
 */
#include "pet/objects/CollisionAction.h"

#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace tessel {

void CollisionAction::OnCollisionEnter(const platform::Collision& collision) {
    platform::Entity* other = collision.entity();
    if (!other || other->Layer() == entity()->Layer()) {
        return;
    }
    // A collision without contact points makes no call; one with three makes three, in list order.
    for (const platform::ContactPoint& contact : collision.contacts) {
        if (OnCollisionAction) {
            OnCollisionAction(entity(), other, contact.point);
        }
    }
}

void CollisionAction::OnTriggerEnter(platform::Collider* other) {
    ReportTrigger(other);
}

void CollisionAction::OnTriggerStay(platform::Collider* other) {
    ReportTrigger(other);
}

// Enter and stay share this, so a lasting touch is reported again with each stay.
void CollisionAction::ReportTrigger(platform::Collider* other) {
    platform::Entity* touched = other ? other->entity() : nullptr;
    if (touched && touched->Layer() != entity()->Layer() && OnCollisionAction) {
        OnCollisionAction(entity(), touched, touched->Position());
    }
}

}  // namespace tessel
