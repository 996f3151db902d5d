#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Object.h"

namespace platform {

class Device;
class Entity;

// Something an entity owns. Components without behaviour (data, colliders, renderers) derive from
// this directly; components with a lifecycle derive from Behaviour.
class Component : public Object {
public:
    ~Component() override;

    Entity* entity() const { return m_Entity; }
    Device* GetDevice() const;
    // The owning entity's name.
    const std::string& Name() const;
    bool IsAwake() const { return m_Awake; }

    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;
    // Runs once, when the owning entity is first active in the hierarchy.
    virtual void Awake() {}
    // Runs once when the component is removed, if it was awake.
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class Scheduler;
    friend class Entity;
    friend class Behaviour;

    Entity* m_Entity = nullptr;
    bool m_Awake = false;
    bool m_WakeQueued = false;
    bool m_Removing = false;
    bool m_DestroyPending = false;
    bool m_IsBehaviour = false;  // set by Behaviour, so the world tells them apart without a cast
    size_t m_RegistryIndex = 0;  // place in the world's creation-order list
    size_t m_TypeIndex = 0;      // place in the world's list of its dynamic type
    uint64_t m_Sequence = 0;     // creation order
};

}  // namespace platform

// Component::GetComponent is defined beside Entity; every user of a component gets both.
#include "platform/core/Entity.h"
