#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/ScratchList.h"
#include "platform/events/EventHandlers.h"

namespace platform::events {

// Delivery of events to handler components. A handler counts when its entity is active in the
// hierarchy and, for behaviours, when it is enabled.
namespace dispatch {

// Whether a component counts as a handler of kind H, and which.
template <typename H>
H* AsHandler(Component* c) {
    auto* handler = dynamic_cast<H*>(c);
    if (!handler || !c->IsAlive()) {
        return nullptr;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) {
        return nullptr;
    }
    return handler;
}

// Adds the entity's handlers of kind H to `found`, in component order.
template <typename H>
void CollectHandlers(const Entity* entity, std::vector<H*>& found) {
    if (!entity || !entity->ActiveInHierarchy()) {
        return;
    }
    entity->ForEachComponent([&found](Component* c) {
        if (H* handler = AsHandler<H>(c)) {
            found.push_back(handler);
        }
    });
}

template <typename H>
std::vector<H*> HandlersOn(const Entity* entity) {
    std::vector<H*> found;
    CollectHandlers<H>(entity, found);
    return found;
}

template <typename H>
bool CanHandle(const Entity* entity) {
    bool found = false;
    if (entity && entity->ActiveInHierarchy()) {
        entity->ForEachComponent([&found](Component* c) { found = found || AsHandler<H>(c); });
    }
    return found;
}

// Calls every handler of kind H on the entity; true when there was one. The handlers are listed
// before the first call, in a borrowed list, so that events sent every frame allocate nothing.
template <typename H, typename F>
bool Send(Entity* entity, F&& call) {
    ScratchList<H*> lease;
    std::vector<H*>& handlers = lease.List();
    CollectHandlers<H>(entity, handlers);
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
