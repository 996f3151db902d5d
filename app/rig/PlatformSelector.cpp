/*
 * Each call activates one headset family's object and deactivates the other's; an unassigned
 * reference is skipped, so the other is still switched.
 */
#include "app/rig/PlatformSelector.h"

#include "platform/core/Entity.h"

namespace tessel {

namespace {
void Show(platform::Entity* entity, bool shown) {
    if (entity) {
        entity->SetActive(shown);
    }
}
}  // namespace

void PlatformSelector::SetPlatformQuest() {
    Show(QuestSupport.Get(), true);
    Show(GoSupport.Get(), false);
}

void PlatformSelector::SetPlatformGo() {
    Show(QuestSupport.Get(), false);
    Show(GoSupport.Get(), true);
}

}  // namespace tessel
