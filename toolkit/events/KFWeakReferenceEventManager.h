#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "toolkit/events/KFUnityEvent.h"

namespace Kettleforge::Events {

// A second manager over plain listener lists. Its counts follow the add and remove calls, not the
// lists themselves.
class KFWeakReferenceEventManager {
public:
    void AddListener(int32_t eventType, const KFEventListener& listener);
    void RemoveListener(int32_t eventType, const KFEventListener& listener);
    bool Trigger(const tessel::KFEventData& payload);
    void PrintDebugInfo() const;

    void IncListenerCount(int32_t id);
    void DecListenerCount(int32_t id);
    int32_t ListenerCount(int32_t id) const;

private:
    std::unordered_map<int32_t, KFUnityEvent> events;
    std::unordered_map<int32_t, int32_t> listenerCount;
    std::vector<int32_t> m_CountOrder;
};

}  // namespace Kettleforge::Events
