#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolkit/events/KFEventListener.h"

namespace Kettleforge::Events {

// The listeners of one event code, called in the order they were added (a listener added after a
// removal may take the removed one's place). Changes requested while the event is being dispatched
// wait until the outermost dispatch has ended: removals first, then additions.
class KFEvent {
public:
    KFEvent();

    void AddListener(const KFEventListener& listener);
    void RemoveListener(const KFEventListener& listener);
    bool HasListener(const KFEventListener& listener) const;
    // Registered listeners whose owners still exist.
    int32_t Count() const;
    // Calls every listener with the payload. A listener that fails ends this dispatch (the failure is
    // logged, not passed on); the dispatching state is left and deferred changes applied all the same.
    // Returns false when a listener failed.
    bool Trigger(const tessel::KFEventData& data);

private:
    using Identity = KFEventListener::Identity;

    bool IsTriggering() const { return m_TriggerDepth > 0; }
    void Store(const KFEventListener& listener);
    void Erase(const Identity& id);
    const KFEventListener* Find(const Identity& id) const;
    void UpdateListenersAFterTrigger();
    void DropDeadListeners();

    // Slots in dispatch order; empty slots are reused by later additions.
    std::vector<std::optional<KFEventListener>> m_Slots;
    std::vector<size_t> m_FreeSlots;
    std::unordered_map<Identity, size_t, KFEventListener::IdentityHash> listeners;
    int m_TriggerDepth = 0;
    bool m_SawDeadListener = false;
    std::vector<Identity> actionsToRemoveAfterTrigger;
    std::vector<KFEventListener> actionsToAddAfterTrigger;
};

}  // namespace Kettleforge::Events
