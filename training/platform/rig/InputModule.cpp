/*
 * Looks up the event system in Awake; until one is found, Enable does nothing.
 */
#include "training/platform/rig/InputModule.h"

namespace tessel {

void InputModule::Awake() {
    // A reference that is already set wins over the lookup.
    if (!_eventSystem) {
        _eventSystem =
            platform::Ref<platform::events::EventSystem>(GetComponent<platform::events::EventSystem>());
    }
}

void InputModule::Enable(bool enable) {
    if (platform::events::EventSystem* eventSystem = _eventSystem.Get()) {
        eventSystem->SetEnabled(enable);
    }
}

}  // namespace tessel
