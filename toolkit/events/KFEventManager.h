#pragma once

#include <cstdint>

#include "platform/core/PerDevice.h"
#include "toolkit/events/KFStrongReferenceEventManager.h"

namespace Kettleforge::Events {

// The bus every component uses: one strong-reference manager per device.
class KFEventManager {
public:
    static void StartListening(int32_t eventType, const KFEventListener& listener);
    static void StopListening(int32_t eventType, const KFEventListener& listener);
    // The code is the payload's EventType. Returns false when a listener failed (logged).
    static bool TriggerEvent(const tessel::KFEventData& payload);
    static void PrintDebugInfo();

    static KFStrongReferenceEventManager& Manager() { return *manager; }

private:
    static inline platform::PerDevice<KFStrongReferenceEventManager> manager;
};

}  // namespace Kettleforge::Events
