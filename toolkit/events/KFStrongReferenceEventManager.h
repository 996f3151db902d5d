#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "toolkit/events/KFEvent.h"

namespace Kettleforge::Events {

// One KFEvent per event code. An event's entry is made when its first listener is added and is kept
// for the life of the manager, also after its last listener went.
class KFStrongReferenceEventManager {
public:
    void AddListener(int32_t eventType, const KFEventListener& listener);
    void RemoveListener(int32_t eventType, const KFEventListener& listener);
    // Returns false when a listener failed (the failure was logged).
    bool Trigger(const tessel::KFEventData& payload);
    void PrintDebugInfo() const;

    // The event of a code, or null when nobody ever listened for it.
    const KFEvent* EventFor(int32_t eventType) const;

private:
    // Elements of an unordered_map keep their address when it grows, so an event being dispatched
    // stays put when a listener adds the first listener of another code.
    std::unordered_map<int32_t, KFEvent> events;
    std::vector<int32_t> m_CodesInFirstUse;
};

}  // namespace Kettleforge::Events
