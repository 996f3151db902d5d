#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/events/EventHandlers.h"

namespace platform::events {

// Delivery of events to handler components. A handler counts when its entity is active in the
// hierarchy and, for behaviours, when it is enabled.
namespace dispatch {

template <typename H>
std::vector<H*> HandlersOn(const Entity* entity) {
    std::vector<H*> found;
    if (!entity || !entity->ActiveInHierarchy()) {
        return found;
    }
    for (Component* c : entity->AllComponents()) {
        auto* handler = dynamic_cast<H*>(c);
        if (!handler || !c->IsAlive()) {
            continue;
        }
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) {
            continue;
        }
        found.push_back(handler);
    }
    return found;
}

template <typename H>
bool CanHandle(const Entity* entity) {
    return !HandlersOn<H>(entity).empty();
}

// Calls every handler of kind H on the entity; true when there was one.
template <typename H, typename F>
bool Send(Entity* entity, F&& call) {
    auto handlers = HandlersOn<H>(entity);
    Ref<Entity> alive(entity);
    for (H* handler : handlers) {
        if (!alive) {
            break;
        }
        call(*handler);
    }
    return !handlers.empty();
}

// The entity itself or its nearest ancestor with a handler of kind H; null when none.
template <typename H>
Entity* FindHandlerUpwards(Entity* entity) {
    for (Entity* e = entity; e; e = e->Parent()) {
        if (CanHandle<H>(e)) {
            return e;
        }
    }
    return nullptr;
}

// Sends to the nearest entity upwards that handles H; returns it (null when nobody took it).
template <typename H, typename F>
Entity* SendUpwards(Entity* entity, F&& call) {
    Entity* handler = FindHandlerUpwards<H>(entity);
    if (handler) {
        Send<H>(handler, call);
    }
    return handler;
}

}  // namespace dispatch
}  // namespace platform::events
