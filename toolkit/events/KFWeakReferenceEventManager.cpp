/*
 * Keeps a plain listener list per code and, beside it, a separate tally that each add raises and
 * each accepted removal lowers. Triggers use only the lists; the debug text and the count query
 * use only the tally.
 */
#include "toolkit/events/KFWeakReferenceEventManager.h"

#include <string>

#include "platform/log/Log.h"
#include "toolkit/events/KFListenedEvent.h"

namespace Kettleforge::Events {

void KFWeakReferenceEventManager::AddListener(int32_t eventType, const KFEventListener& listener) {
    // The first add for a code creates its list, and that list is what later lets removals through
    // without a warning.
    events[eventType].AddListener(listener);
    IncListenerCount(eventType);
}

void KFWeakReferenceEventManager::RemoveListener(int32_t eventType, const KFEventListener& listener) {
    if (auto* event = ListenedEventToRemoveFrom(events, eventType)) {
        event->RemoveListener(listener);
        DecListenerCount(eventType);
    }
}

bool KFWeakReferenceEventManager::Trigger(const tessel::KFEventData& payload) {
    auto it = events.find(payload.EventType);
    if (it == events.end()) {
        return true;
    }
    return it->second.Invoke(payload);
}

void KFWeakReferenceEventManager::IncListenerCount(int32_t id) {
    auto [it, added] = listenerCount.try_emplace(id, 0);
    // Recorded once per id, together with its tally entry, so the debug text can look up each
    // listed code.
    if (added) {
        m_CountOrder.push_back(id);
    }
    ++it->second;
}

void KFWeakReferenceEventManager::DecListenerCount(int32_t id) {
    // An id not seen before starts from 0, so a direct call for it leaves -1.
    auto [it, added] = listenerCount.try_emplace(id, 0);
    if (added) {
        m_CountOrder.push_back(id);
    }
    --it->second;
}

int32_t KFWeakReferenceEventManager::ListenerCount(int32_t id) const {
    // Looks the id up without inserting it, so a query never adds a line to the debug text.
    auto it = listenerCount.find(id);
    return it == listenerCount.end() ? 0 : it->second;
}

void KFWeakReferenceEventManager::PrintDebugInfo() const {
    std::string text = "Listeners Active:\n";
    for (int32_t code : m_CountOrder) {
        text += std::to_string(code) + " has: " + std::to_string(listenerCount.at(code)) + "\n";
    }
    platform::Log::Warning(text);
}

}  // namespace Kettleforge::Events
