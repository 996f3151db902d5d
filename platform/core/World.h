#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace platform {

// The objects of one device: its scenes and entities, the components they own in creation order, their
// lifecycle (wake, enable, start, the per-frame updates, disable, destroy) and the look-ups over them.
//
// Components are also kept per dynamic type, so FindFirst<T>() and FindAll<T>() walk only the
// components that are a T. A behaviour that does not override a per-frame method leaves that
// method's list after its first call and is not visited again.
class World {
public:
    // The per-frame methods, each with its own list in execution order.
    enum class Pass { Update, LateUpdate, FixedUpdate, Count };

    explicit World(Device& device);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The scenes that hold the root entities.
    SceneList& Scenes() { return m_Scenes; }

    Entity* CreateEntity(std::string name, Entity* parent);
    size_t EntityCount() const { return m_Entities.size(); }
    std::vector<Component*> ComponentsInCreationOrder() const;

    // Wake suspension: while suspended, new components are woken only when it ends (scene builds and
    // template instantiation build a whole tree first).
    void SuspendWake() { ++m_WakeSuspended; }
    void ResumeWake();

    // The first component that is a T (on an active entity unless includeInactive), in creation order;
    // also when it is disabled and before it wakes.
    template <typename T>
    T* FindFirst(bool includeInactive = false) {
        return dynamic_cast<T*>(FindFirstOf(typeid(T), &IsA<T>, includeInactive));
    }
    template <typename T>
    std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> found;
        for (Component* c : FindAllOf(typeid(T), &IsA<T>, includeInactive)) {
            found.push_back(dynamic_cast<T*>(c));
        }
        return found;
    }

    // Frame passes.
    void RunStarts();
    void RunPass(Pass pass);
    void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& visit);
    // Frees what was removed during the frame and compacts the lists.
    void FreeRemoved();
    // Removes every entity (the device is going).
    void DestroyAll();

    // How many behaviours each pass visits now (for tests and benchmarks).
    size_t PassSize(Pass pass) const;

private:
    friend class Entity;
    friend class Behaviour;
    friend class Scheduler;
    friend class SceneManager;
    friend class Device;

    using TypeTest = bool (*)(const Component*);
    template <typename T>
    static bool IsA(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }

    // The components of one dynamic type in creation order; null once removed until FreeRemoved.
    struct TypeBucket {
        std::type_index type;
        std::vector<Component*> members;
    };
    // Which type buckets hold components that are a queried type.
    struct TypeQuery {
        size_t bucketsSeen = 0;
        std::vector<TypeBucket*> matching;
        std::vector<TypeBucket*> undecided;  // empty when first seen; decided once a member exists
    };
    struct PassList {
        std::map<int, std::vector<Behaviour*>> byOrder;  // execution order, then creation order
        size_t removed = 0;
    };

    static Behaviour* AsBehaviour(Component* component);
    TypeBucket& BucketOf(const Component& component);
    void RegisterComponent(Component* component);
    void RequestWake(Component* component);
    void Wake(Component* component);
    void RefreshEnabled(Behaviour* behaviour);
    void OnActiveChanged(Entity& entity, bool active);
    void DestroyEntityNow(Entity* entity, bool notifyParent);
    void DestroyComponentNow(Component* component);
    void Unregister(Component* component);
    void EndBehaviour(Behaviour* behaviour);
    std::unique_ptr<Entity> TakeEntity(Entity* entity);

    Component* FindFirstOf(std::type_index type, TypeTest test, bool includeInactive);
    std::vector<Component*> FindAllOf(std::type_index type, TypeTest test, bool includeInactive);
    const std::vector<TypeBucket*>& MatchingBuckets(std::type_index type, TypeTest test);

    Device& m_Device;
    SceneList m_Scenes;
    std::vector<std::unique_ptr<Entity>> m_Entities;
    std::vector<std::unique_ptr<Entity>> m_Graveyard;  // removed, freed at the end of the frame
    std::vector<std::unique_ptr<Component>> m_ComponentGraveyard;
    std::vector<Component*> m_Components;  // creation order; null once removed
    size_t m_RemovedComponents = 0;
    uint64_t m_NextSequence = 0;
    std::vector<std::unique_ptr<TypeBucket>> m_Buckets;
    std::unordered_map<std::type_index, TypeBucket*> m_BucketOfType;
    // The same by the address of the type's record: one type has one record in nearly every
    // program, and looking that up spares hashing and comparing the type's name.
    std::unordered_map<const std::type_info*, TypeBucket*> m_BucketOfTypeRecord;
    std::unordered_map<std::type_index, TypeQuery> m_Queries;
    PassList m_Passes[static_cast<int>(Pass::Count)];
    std::vector<Ref<Behaviour>> m_PendingStart;
    std::vector<Ref<Component>> m_PendingWake;
    int m_WakeSuspended = 0;
};

// Destroys at the end of the frame (or after a delay): until then the object stays in the hierarchy
// and its handles read as non-null.
void Destroy(Object* object, double delaySeconds = 0);
// Removes at once; an entity's children go first, from the last to the first.
void DestroyImmediate(Object* object);
void KeepAcrossLoads(Entity* entity);

// Look-ups over the current device's loaded scenes (and the objects kept across loads).
Entity* FindEntity(const std::string& name);        // active entities only
Entity* FindEntityByPath(const std::string& path);  // "TrackingSpace/CenterEyeAnchor"
Entity* FindWithTag(const std::string& tag);
std::vector<Entity*> FindAllWithTag(const std::string& tag);
std::vector<Component*> AllComponents(bool includeInactive);

// The first component of type T on an active entity of the current device, also when the component
// is disabled and before it wakes; in creation order.
template <typename T>
T* FindFirst() {
    Device* device = Device::Current();
    return device ? device->GetWorld().FindFirst<T>() : nullptr;
}

template <typename T>
std::vector<T*> FindAll(bool includeInactive = false) {
    Device* device = Device::Current();
    return device ? device->GetWorld().FindAll<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace platform
