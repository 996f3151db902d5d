/*
 * Routes adds, removals and triggers to one event object per code, which does the actual
 * dispatching. Beside the hash map, a list of codes records first use, because the map has no
 * dependable order for the debug text.
 */
#include "toolkit/events/KFStrongReferenceEventManager.h"

#include <string>

#include "platform/log/Log.h"
#include "toolkit/events/KFListenedEvent.h"

namespace Kettleforge::Events {

void KFStrongReferenceEventManager::AddListener(int32_t eventType, const KFEventListener& listener) {
    auto [it, added] = events.try_emplace(eventType);
    // A code is listed only when its map entry is new, so it appears once and the lookup with at()
    // in the debug text finds it.
    if (added) {
        m_CodesInFirstUse.push_back(eventType);
    }
    it->second.AddListener(listener);
}

void KFStrongReferenceEventManager::RemoveListener(int32_t eventType, const KFEventListener& listener) {
    if (auto* event = ListenedEventToRemoveFrom(events, eventType)) {
        event->RemoveListener(listener);
    }
}

bool KFStrongReferenceEventManager::Trigger(const tessel::KFEventData& payload) {
    auto it = events.find(payload.EventType);
    // An event nobody ever listened for counts as completed, not as a failure.
    if (it == events.end()) {
        return true;
    }
    return it->second.Trigger(payload);
}

void KFStrongReferenceEventManager::PrintDebugInfo() const {
    std::string text = "Listeners Active:\n";
    for (int32_t code : m_CodesInFirstUse) {
        text += std::to_string(code) + " has: " + std::to_string(events.at(code).Count()) + "\n";
    }
    platform::Log::Warning(text);
}

const KFEvent* KFStrongReferenceEventManager::EventFor(int32_t eventType) const {
    auto it = events.find(eventType);
    return it == events.end() ? nullptr : &it->second;
}

}  // namespace Kettleforge::Events
