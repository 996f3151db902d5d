/*
 * Holds listeners in numbered slots, with a map from identity to slot number for lookup. Trigger
 * walks the slots in order while a depth counter tells the other methods that a dispatch is
 * running; they then queue their changes instead of touching the slots. When the outermost
 * dispatch ends, the queues are applied through the same add and erase paths used outside a
 * dispatch.
 */
#include "toolkit/events/KFEvent.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log/Log.h"

namespace Kettleforge::Events {

namespace {
constexpr size_t kDeferredCapacity = 100;
}

KFEvent::KFEvent() {
    // Room is set aside up front, so the first 100 deferred changes of each kind need no
    // allocation during a dispatch.
    actionsToRemoveAfterTrigger.reserve(kDeferredCapacity);
    actionsToAddAfterTrigger.reserve(kDeferredCapacity);
}

// Also returns a listener whose owner is gone, so callers test IsAlive themselves. The pointer
// leads into a slot and must not be used after that slot has been erased.
const KFEventListener* KFEvent::Find(const Identity& id) const {
    auto it = listeners.find(id);
    return it == listeners.end() ? nullptr : &*m_Slots[it->second];
}

void KFEvent::AddListener(const KFEventListener& listener) {
    if (listener.IsEmpty()) {
        return;
    }
    const KFEventListener* existing = Find(listener.Id());
    if (existing && existing->IsAlive()) {
        return;
    }
    if (IsTriggering()) {
        bool waiting = std::any_of(actionsToAddAfterTrigger.begin(), actionsToAddAfterTrigger.end(),
                                   [&](const KFEventListener& l) { return l == listener; });
        if (!waiting) {
            actionsToAddAfterTrigger.push_back(listener);
        }
        return;
    }
    if (existing) {
        // The old owner is gone; an object now living at its address must not be mistaken for it.
        Erase(listener.Id());
    }
    Store(listener);
}

void KFEvent::RemoveListener(const KFEventListener& listener) {
    if (IsTriggering()) {
        // A listener removed during a dispatch keeps its slot, so it is still called if the walk
        // has yet to reach it.
        actionsToRemoveAfterTrigger.push_back(listener.Id());
        return;
    }
    Erase(listener.Id());
}

bool KFEvent::HasListener(const KFEventListener& listener) const {
    const KFEventListener* existing = Find(listener.Id());
    return existing && existing->IsAlive();
}

int32_t KFEvent::Count() const {
    int32_t count = 0;
    for (const auto& slot : m_Slots) {
        // Dead listeners keep their slots until a dispatch has met them, so they are skipped here.
        if (slot && slot->IsAlive()) {
            ++count;
        }
    }
    return count;
}

bool KFEvent::Trigger(const tessel::KFEventData& data) {
    ++m_TriggerDepth;
    bool completed = true;
    // Nothing changes the slots while dispatching: every change waits for the outermost end.
    try {
        for (size_t i = 0; i < m_Slots.size(); ++i) {
            const std::optional<KFEventListener>& slot = m_Slots[i];
            if (!slot) {
                continue;
            }
            if (!slot->IsAlive()) {
                // Only noted here, because erasing would change the slots during the walk.
                m_SawDeadListener = true;
                continue;
            }
            slot->Invoke(data);
        }
    } catch (const std::exception& error) {
        completed = false;
        platform::Log::Error("A listener of event " + std::to_string(data.EventType) +
                             " failed: " + error.what());
    } catch (...) {
        completed = false;
        platform::Log::Error("A listener of event " + std::to_string(data.EventType) + " failed");
    }
    // Reached after a failure too, since both handlers swallow the exception. A nested dispatch
    // goes from depth 2 to 1 and applies nothing; the outer one goes from 1 to 0 and does.
    --m_TriggerDepth;
    if (!IsTriggering()) {
        UpdateListenersAFterTrigger();
    }
    return completed;
}

void KFEvent::UpdateListenersAFterTrigger() {
    for (const Identity& id : actionsToRemoveAfterTrigger) {
        Erase(id);
    }
    actionsToRemoveAfterTrigger.clear();
    // Done before the additions, so that they can take over the freed slots.
    if (m_SawDeadListener) {
        DropDeadListeners();
    }
    for (const KFEventListener& listener : actionsToAddAfterTrigger) {
        // The depth is zero by now, so this stores directly and does not append to the queue being
        // walked.
        AddListener(listener);
    }
    actionsToAddAfterTrigger.clear();
}

void KFEvent::DropDeadListeners() {
    m_SawDeadListener = false;
    for (auto& slot : m_Slots) {
        if (slot && !slot->IsAlive()) {
            // Copied because Erase empties the slot that holds the identity.
            Identity id = slot->Id();
            Erase(id);
        }
    }
}

void KFEvent::Store(const KFEventListener& listener) {
    size_t index;
    if (!m_FreeSlots.empty()) {
        // The slot freed last is reused first: after erasing slots 0 and then 2, the next listener
        // goes to 2.
        index = m_FreeSlots.back();
        m_FreeSlots.pop_back();
        m_Slots[index] = listener;
    } else {
        index = m_Slots.size();
        m_Slots.emplace_back(listener);
    }
    listeners.emplace(listener.Id(), index);
}

void KFEvent::Erase(const Identity& id) {
    auto it = listeners.find(id);
    if (it == listeners.end()) {
        return;
    }
    // The slot is emptied but not taken out, so the indices in the map stay right for all other
    // listeners.
    m_Slots[it->second].reset();
    m_FreeSlots.push_back(it->second);
    listeners.erase(it);
}

}  // namespace Kettleforge::Events
