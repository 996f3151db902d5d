#pragma once

#include <vector>

#include "toolkit/events/KFEventListener.h"

namespace Kettleforge::Events {

// An ordered list of one-argument listeners. Invoking works on a snapshot, so listeners added or
// removed during a call take effect for the next call; listeners of removed owners are skipped and
// dropped.
class KFUnityEvent {
public:
    void AddListener(const KFEventListener& listener);
    // Removes the most recently added listener with this identity.
    void RemoveListener(const KFEventListener& listener);
    // Returns false when a listener failed (logged); the listeners after it are not called.
    bool Invoke(const tessel::KFEventData& data);
    size_t ListenerCount() const { return m_Listeners.size(); }

private:
    std::vector<KFEventListener> m_Listeners;
};

}  // namespace Kettleforge::Events
