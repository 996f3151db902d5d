/*
 * Keeps the current device's list of raycasters: each joins on waking and leaves on destruction.
 * Disabling one does not remove it, so the enabled ones are picked out at each query.
 */
#include "platform/events/BaseRaycaster.h"

#include <algorithm>

namespace platform::events {

void BaseRaycaster::Awake() {
    Registry->push_back(Ref<BaseRaycaster>(this));
}

void BaseRaycaster::OnDestroy() {
    // Entries whose reference no longer holds are dropped in the same pass.
    std::erase_if(*Registry, [this](const Ref<BaseRaycaster>& r) { return !r || r.Raw() == this; });
}

std::vector<BaseRaycaster*> BaseRaycaster::All() {
    std::vector<BaseRaycaster*> all;
    for (const auto& r : *Registry) {
        if (r) {
            all.push_back(r.Get());
        }
    }
    return all;
}

std::vector<BaseRaycaster*> BaseRaycaster::AllEnabled() {
    std::vector<BaseRaycaster*> enabled;
    CollectEnabled(enabled);
    return enabled;
}

void BaseRaycaster::CollectEnabled(std::vector<BaseRaycaster*>& enabled) {
    enabled.clear();
    for (const auto& r : *Registry) {
        if (r && r->IsActiveAndEnabled()) {
            enabled.push_back(r.Get());
        }
    }
}

}  // namespace platform::events
