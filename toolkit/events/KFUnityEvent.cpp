/*
 * Keeps listeners in the order they were added and calls them from a copy, turning an exception
 * into a log entry and a false result.
 */
#include "toolkit/events/KFUnityEvent.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"

namespace Kettleforge::Events {

void KFUnityEvent::AddListener(const KFEventListener& listener) {
    // Duplicates are kept, so a listener added twice is called twice and takes two removals.
    if (!listener.IsEmpty()) {
        m_Listeners.push_back(listener);
    }
}

void KFUnityEvent::RemoveListener(const KFEventListener& listener) {
    for (auto it = m_Listeners.rbegin(); it != m_Listeners.rend(); ++it) {
        if (*it == listener) {
            // The base of a reverse iterator lies one past its element, so stepping on first gives
            // the forward iterator to the match itself.
            m_Listeners.erase(std::next(it).base());
            return;
        }
    }
}

bool KFUnityEvent::Invoke(const tessel::KFEventData& data) {
    std::erase_if(m_Listeners, [](const KFEventListener& l) { return !l.IsAlive(); });
    std::vector<KFEventListener> snapshot = m_Listeners;
    try {
        for (const KFEventListener& listener : snapshot) {
            // Checked again because an earlier listener of this run may have removed the owner.
            if (listener.IsAlive()) {
                listener.Invoke(data);
            }
        }
    } catch (const std::exception& error) {
        platform::Log::Error("A listener of event " + std::to_string(data.EventType) +
                             " failed: " + error.what());
        return false;
    } catch (...) {
        platform::Log::Error("A listener of event " + std::to_string(data.EventType) + " failed");
        return false;
    }
    return true;
}

}  // namespace Kettleforge::Events
