/*
 * Forwards each static call to the current manager, fetched anew on each call, so the bus itself
 * holds no listeners and adds no rules of its own.
 */
#include "toolkit/events/KFEventManager.h"

namespace Kettleforge::Events {

void KFEventManager::StartListening(int32_t eventType, const KFEventListener& listener) {
    Manager().AddListener(eventType, listener);
}

void KFEventManager::StopListening(int32_t eventType, const KFEventListener& listener) {
    Manager().RemoveListener(eventType, listener);
}

bool KFEventManager::TriggerEvent(const tessel::KFEventData& payload) {
    return Manager().Trigger(payload);
}

void KFEventManager::PrintDebugInfo() {
    Manager().PrintDebugInfo();
}

}  // namespace Kettleforge::Events
