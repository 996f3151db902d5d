/*
 * Switches a given object on or off through a routine that waits out the delay first, and
 * schedules the removal of its own object on enable when the flag is set.
 */
#include "games/checkers/board/EnableDisableObject.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace tessel {

void EnableDisableObject::OnEnable() {
    InitObject();
}

void EnableDisableObject::InitObject() {
    if (NeedToDisableImmediatly) {
        DestroyObjectImmediately(TimeToDisable);
    }
}

void EnableDisableObject::DisableAction(platform::Entity* object) {
    StartRoutine(SetActiveAfter(platform::Ref<platform::Entity>(object), false, TimeToDisable));
}

void EnableDisableObject::ActiveAction(platform::Entity* object) {
    StartRoutine(SetActiveAfter(platform::Ref<platform::Entity>(object), true, TimeToEnable));
}

void EnableDisableObject::DestroyObjectImmediately(float time) {
    platform::Destroy(entity(), time);
}

platform::Routine EnableDisableObject::SetActiveAfter(platform::Ref<platform::Entity> object, bool active,
                                                      float delay) {
    co_await platform::WaitForSeconds(delay);
    // Tested after the wait, not before it, because the object can be destroyed while the delay
    // runs.
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace tessel
