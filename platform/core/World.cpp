/*
 * Creates, runs and removes the entities and components of a device, and answers look-ups over
 * them. A component passes through RegisterComponent, Wake, RefreshEnabled and RunStarts before
 * RunPass calls it; removal goes through RefreshEnabled and OnDestroy to Unregister. Callbacks may
 * create or destroy objects on the way, so removal leaves null slots in the component lists and
 * moves memory to graveyards, and FreeRemoved later frees and compacts. Components store their
 * positions in those lists, so code that moves entries must rewrite the positions too.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <sstream>

#include "platform/core/Scheduler.h"
#include "platform/log/Log.h"

namespace platform {

// The world asks this of every component it registers, wakes, activates and removes.
Behaviour* World::AsBehaviour(Component* component) {
    return component && component->m_IsBehaviour ? static_cast<Behaviour*>(component) : nullptr;
}
namespace {

template <typename F>
bool VisitActive(Entity* entity, F& visit) {
    // An inactive entity answers true, not false: its subtree is skipped, but the search goes on
    // with its siblings.
    if (!entity->ActiveInHierarchy()) {
        return true;
    }
    if (!visit(entity)) {
        return false;
    }
    for (Entity* child : entity->Children()) {
        if (!VisitActive(child, visit)) {
            return false;
        }
    }
    return true;
}

// Visits active entities of every loaded scene, depth first; stops when visit returns false.
template <typename F>
void ForEachActiveEntity(F visit) {
    Device* device = Device::Current();
    if (!device) {
        return;
    }
    for (SceneData* scene : device->GetWorld().Scenes().SearchOrder()) {
        for (Entity* root : scene->roots) {
            if (!VisitActive(root, visit)) {
                return;
            }
        }
    }
}

}  // namespace

// ---- the world of one device ----

World::World(Device& device) : m_Device(device) {}

World::~World() = default;

Entity* World::CreateEntity(std::string name, Entity* parent) {
    DeviceScope scope(&m_Device);  // a parent's children-changed listeners run under this device
    auto owned = std::unique_ptr<Entity>(new Entity(&m_Device, std::move(name)));
    Entity* entity = owned.get();
    entity->m_DeviceIndex = m_Entities.size();
    m_Entities.push_back(std::move(owned));
    // A parent that is no longer alive counts as none, and the entity becomes a root.
    if (parent && parent->IsAlive()) {
        entity->m_Scene = parent->m_Scene;
        parent->LinkChild(entity, parent->ChildCount());
        entity->m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
    } else {
        SceneData* scene = m_Scenes.SceneForNewEntities();
        entity->m_Scene = scene;
        scene->roots.push_back(entity);
    }
    return entity;
}

// Finds the bucket by the address of the type record first. If that address is new, the type_index
// decides, so two records of one type still share a bucket. The bucket pointers stay valid as
// m_Buckets grows because each bucket is allocated on its own. The component must be fully
// constructed, or typeid would name a base class.
World::TypeBucket& World::BucketOf(const Component& component) {
    const std::type_info& record = typeid(component);
    TypeBucket*& known = m_BucketOfTypeRecord[&record];
    if (!known) {
        std::type_index type(record);
        TypeBucket*& bucket = m_BucketOfType[type];
        if (!bucket) {
            m_Buckets.push_back(std::make_unique<TypeBucket>(TypeBucket{type, {}}));
            bucket = m_Buckets.back().get();
        }
        known = bucket;
    }
    return *known;
}

void World::RegisterComponent(Component* component) {
    component->m_RegistryIndex = m_Components.size();
    component->m_Sequence = m_NextSequence++;
    m_Components.push_back(component);

    TypeBucket& bucket = BucketOf(*component);
    component->m_TypeIndex = bucket.members.size();
    bucket.members.push_back(component);

    if (auto* b = AsBehaviour(component)) {
        // The order is read once and stored, since Unregister needs the same key to find the list
        // again. A later change in what ExecutionOrder() returns has no effect.
        b->m_UpdateOrder = b->ExecutionOrder();
        for (int pass = 0; pass < static_cast<int>(Pass::Count); ++pass) {
            auto& list = m_Passes[pass].byOrder[b->m_UpdateOrder];
            b->m_PassIndex[pass] = list.size();
            list.push_back(b);
        }
    }
}

// Clears the slots instead of erasing them, so loops running further up the stack and the indices
// stored in other components stay correct until FreeRemoved.
void World::Unregister(Component* component) {
    m_Components[component->m_RegistryIndex] = nullptr;
    BucketOf(*component).members[component->m_TypeIndex] = nullptr;
    if (auto* b = AsBehaviour(component)) {
        for (int pass = 0; pass < static_cast<int>(Pass::Count); ++pass) {
            auto& list = m_Passes[pass].byOrder[b->m_UpdateOrder];
            // RunPass may have dropped b from this list earlier, which leaves its index stale
            // after compaction. If B leaves [A, B, C], the list becomes [A, C] and B's index 1 now
            // points at C; without the comparison C would lose its slot.
            if (b->m_PassIndex[pass] < list.size() && list[b->m_PassIndex[pass]] == b) {
                list[b->m_PassIndex[pass]] = nullptr;
                ++m_Passes[pass].removed;
            }
        }
    }
    ++m_RemovedComponents;
}

std::vector<Component*> World::ComponentsInCreationOrder() const {
    std::vector<Component*> result;
    result.reserve(m_Components.size());
    for (Component* c : m_Components) {
        if (c && !c->m_Removing) {
            result.push_back(c);
        }
    }
    return result;
}

// ---- lifecycle ----

void World::RequestWake(Component* component) {
    if (component->m_Awake || component->m_Removing) {
        return;
    }
    if (m_WakeSuspended > 0) {
        if (!component->m_WakeQueued) {
            component->m_WakeQueued = true;
            m_PendingWake.push_back(component);
        }
        return;
    }
    Wake(component);
}

void World::ResumeWake() {
    // Suspensions nest: with two open, the first call goes from 2 to 1 and returns, and the second
    // reaches 0 and wakes the queue. A call with none open does nothing.
    if (m_WakeSuspended == 0 || --m_WakeSuspended > 0) {
        return;
    }
    DeviceScope scope(&m_Device);
    // If an Awake() opens and closes a suspension of its own, the inner call drains and clears
    // this same list. Reading size() on every round then ends the outer loop.
    for (size_t i = 0; i < m_PendingWake.size(); ++i) {
        Component* c = m_PendingWake[i].Get();
        if (!c) {
            continue;
        }
        c->m_WakeQueued = false;
        // A component on an inactive entity is dropped from the queue here; OnActiveChanged
        // requests its wake again when the entity becomes active.
        if (c->m_Entity->m_ActiveInHierarchy) {
            Wake(c);
        }
    }
    m_PendingWake.clear();
}

void World::Wake(Component* component) {
    if (component->m_Awake || component->m_Removing) {
        return;
    }
    // Set before the call, so a wake requested from within Awake() returns at once and
    // RefreshEnabled already treats the component as awake.
    component->m_Awake = true;
    component->Awake();
    if (auto* b = AsBehaviour(component); b && b->IsAlive()) {
        RefreshEnabled(b);
    }
}

// Compares the state the flags ask for with the state last delivered and calls OnEnable or
// OnDisable only when they differ. Callers can therefore invoke it after any change of a flag,
// even when nothing results from it.
void World::RefreshEnabled(Behaviour* b) {
    bool wanted = b->m_Awake && b->m_Enabled && !b->m_Removing && b->m_Entity->m_ActiveInHierarchy;
    if (wanted == b->m_EnableDelivered) {
        return;
    }
    // Recorded before the callback, so a nested refresh compares against the new state and does
    // not deliver the same change twice.
    b->m_EnableDelivered = wanted;
    b->m_Entity->MarkContentChanged();  // layouts ask which texts, pictures and groups are on
    if (wanted) {
        // The start is queued on enabling until it has run once; m_StartQueued prevents a second
        // entry when the behaviour is switched off and on before RunStarts.
        if (!b->m_Started && !b->m_StartQueued) {
            b->m_StartQueued = true;
            m_PendingStart.push_back(b);
        }
        b->OnEnable();
    } else {
        b->OnDisable();
    }
}

void World::OnActiveChanged(Entity& entity, bool active) {
    Ref<Entity> guard(&entity);
    size_t count = entity.m_Components.size();
    // Callbacks can remove components or the entity itself, hence the guard and the second bounds
    // check. Components added meanwhile lie beyond count and are not visited.
    for (size_t i = 0; i < count && guard; ++i) {
        if (i >= entity.m_Components.size()) {
            break;
        }
        Component* c = entity.m_Components[i].get();
        if (c->m_Removing) {
            continue;
        }
        if (active) {
            if (!c->m_Awake) {
                RequestWake(c);
            } else if (auto* b = AsBehaviour(c)) {
                RefreshEnabled(b);
            }
        } else if (auto* b = AsBehaviour(c)) {
            RefreshEnabled(b);
            // Comes after OnDisable, so routines started there end too. Invocations are left
            // alone, unlike in EndBehaviour.
            m_Device.GetScheduler().StopRoutines(b, nullptr);
        }
    }
}

// A behaviour being removed: disabled, its routines and invocations ended.
void World::EndBehaviour(Behaviour* b) {
    // The callers set m_Removing first, which makes the wanted state false, so OnDisable is
    // delivered if OnEnable was.
    RefreshEnabled(b);
    m_Device.GetScheduler().StopRoutines(b, nullptr);
    m_Device.GetScheduler().CancelInvocations(b, nullptr);
}

// Removes an entity in a fixed order: OnDestroying, the children, OnDisable on the components,
// OnDestroy on them, and last the unregistering and unlinking. Callbacks thus run while the entity
// is still linked to its parent or scene.
void World::DestroyEntityNow(Entity* entity, bool notifyParent) {
    if (entity->m_Removing) {
        return;
    }
    if (!entity->m_DestroyingRaised) {
        entity->m_DestroyingRaised = true;
        entity->OnDestroying.Invoke();
        // A listener may itself destroy this entity. That nested call skips the event and
        // completes the removal, leaving nothing to do here.
        if (entity->m_Removing) {
            return;
        }
    }
    entity->MarkPlacementChanged();
    // Set before the children go: each child sees a parent under removal and leaves m_Children
    // alone, so the list does not shift under the loop and is cleared afterwards in one step.
    entity->m_Removing = true;
    for (int i = static_cast<int>(entity->m_Children.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(entity->m_Children.size())) {
            DestroyEntityNow(entity->m_Children[i], false);
        }
    }
    entity->m_Children.clear();

    size_t count = entity->m_Components.size();
    // All these components are disabled before the first OnDestroy runs, so none finds a sibling
    // among them still enabled.
    for (size_t i = 0; i < count; ++i) {
        Component* c = entity->m_Components[i].get();
        c->m_Removing = true;
        if (auto* b = AsBehaviour(c)) {
            EndBehaviour(b);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = entity->m_Components[i].get();
        // A component that never woke gets no OnDestroy.
        if (c->m_Awake) {
            c->OnDestroy();
        }
    }
    // Walks the whole list rather than stopping at count, so a component added by one of the
    // callbacks above is unregistered as well.
    for (auto& c : entity->m_Components) {
        c->m_Removing = true;
        Unregister(c.get());
        c->MarkRemoved();
    }

    if (Entity* parent = entity->m_Parent) {
        if (!parent->m_Removing) {
            if (notifyParent) {
                parent->UnlinkChild(entity);
            } else {
                std::erase(parent->m_Children, entity);
                entity->m_Parent = nullptr;
            }
        }
    } else if (entity->m_Scene) {
        std::erase(entity->m_Scene->roots, entity);
    }
    entity->MarkRemoved();
    // Freed at the end of the frame, so code further up the stack never touches freed memory.
    m_Graveyard.push_back(TakeEntity(entity));
}

std::unique_ptr<Entity> World::TakeEntity(Entity* entity) {
    size_t index = entity->m_DeviceIndex;
    std::unique_ptr<Entity> owned = std::move(m_Entities[index]);
    // Fills the gap with the last entity: taking index 1 of 5 moves entity 4 into slot 1. If the
    // taken entity is the last one, its slot is already null and rewriting its index would
    // dereference null.
    if (index + 1 != m_Entities.size()) {
        m_Entities[index] = std::move(m_Entities.back());
        m_Entities[index]->m_DeviceIndex = index;
    }
    m_Entities.pop_back();
    return owned;
}

void World::DestroyComponentNow(Component* component) {
    if (component->m_Removing) {
        return;
    }
    component->m_Removing = true;
    component->m_Entity->MarkPlacementChanged();
    if (auto* b = AsBehaviour(component)) {
        EndBehaviour(b);
    }
    if (component->m_Awake) {
        component->OnDestroy();
    }
    Unregister(component);
    component->MarkRemoved();

    Entity* entity = component->m_Entity;
    // Searched for only now, because the callbacks above may have changed the list.
    auto it = std::find_if(entity->m_Components.begin(), entity->m_Components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != entity->m_Components.end()) {
        m_ComponentGraveyard.push_back(std::move(*it));  // freed at the end of the frame
        entity->m_Components.erase(it);
    }
}

void World::DestroyAll() {
    for (SceneData* scene : m_Scenes.SearchOrder()) {
        while (!scene->roots.empty()) {
            DestroyEntityNow(scene->roots.back(), true);
        }
    }
    // Catches entities that were not reached through the roots of the search order. Each removal
    // takes its entity out of m_Entities, which is what brings the loop to its end.
    while (!m_Entities.empty()) {
        DestroyEntityNow(m_Entities.back().get(), false);
    }
    m_PendingStart.clear();
    m_PendingWake.clear();
    m_Graveyard.clear();
    m_ComponentGraveyard.clear();
}

// ---- frame passes ----

void World::RunStarts() {
    // The size is read anew each round, so behaviours enabled by a Start() are started in the same
    // call.
    for (size_t i = 0; i < m_PendingStart.size(); ++i) {
        Behaviour* b = m_PendingStart[i].Get();
        if (!b) {
            continue;
        }
        // Cleared before the checks, so a behaviour that was disabled in the meantime can be
        // queued again when it is next enabled.
        b->m_StartQueued = false;
        if (b->m_Started || !b->m_EnableDelivered) {
            continue;
        }
        b->m_Started = true;
        b->Start();
    }
    m_PendingStart.clear();
}

void World::RunPass(Pass pass) {
    // The entries must stand in the order of the Pass values, which index this table. The same
    // index selects the bit in m_NotOverridden: 1, 2 and 4 for Update, LateUpdate and FixedUpdate.
    static constexpr void (Behaviour::*kMethods[])() = {&Behaviour::Update, &Behaviour::LateUpdate,
                                                        &Behaviour::FixedUpdate};
    const int index = static_cast<int>(pass);
    auto method = kMethods[index];
    const uint8_t bit = static_cast<uint8_t>(1u << index);
    PassList& passList = m_Passes[index];
    for (auto& [order, list] : passList.byOrder) {
        size_t count = list.size();  // behaviours created during the pass are first visited next time
        for (size_t i = 0; i < count; ++i) {
            Behaviour* b = list[i];
            if (!b || !b->m_Started || !b->m_EnableDelivered) {
                continue;
            }
            (b->*method)();
            // The default (empty) method marks the behaviour: it leaves this pass for good. The memory of
            // a behaviour destroyed during its own call stays valid until the end of the frame.
            if ((b->m_NotOverridden & bit) && list[i] == b) {
                list[i] = nullptr;
                ++passList.removed;
            }
        }
    }
}

// Subtracts just the empty slots, so behaviours that are disabled or not yet started are counted
// too.
size_t World::PassSize(Pass pass) const {
    size_t size = 0;
    for (const auto& [order, list] : m_Passes[static_cast<int>(pass)].byOrder) {
        size += list.size() - std::count(list.begin(), list.end(), nullptr);
    }
    return size;
}

void World::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& visit) {
    size_t count = m_Components.size();
    for (size_t i = 0; i < count; ++i) {
        if (auto* b = AsBehaviour(m_Components[i]); b && b->m_EnableDelivered) {
            visit(*b);
        }
    }
}

// Must not run while a pass or a removal is on the stack, since it frees the objects and shifts
// the indices they rely on.
void World::FreeRemoved() {
    m_Graveyard.clear();
    m_ComponentGraveyard.clear();
    if (m_RemovedComponents > 0) {
        // std::erase keeps the remaining order, on which creation order and the look-ups depend.
        // Emptied buckets stay, because the maps and cached queries point at them.
        std::erase(m_Components, nullptr);
        for (size_t i = 0; i < m_Components.size(); ++i) {
            m_Components[i]->m_RegistryIndex = i;
        }
        for (auto& bucket : m_Buckets) {
            std::erase(bucket->members, nullptr);
            for (size_t i = 0; i < bucket->members.size(); ++i) {
                bucket->members[i]->m_TypeIndex = i;
            }
        }
        m_RemovedComponents = 0;
    }
    for (int pass = 0; pass < static_cast<int>(Pass::Count); ++pass) {
        PassList& passList = m_Passes[pass];
        // Counted apart from m_RemovedComponents, as RunPass also drops behaviours that live on.
        if (passList.removed == 0) {
            continue;
        }
        for (auto& [order, list] : passList.byOrder) {
            std::erase(list, nullptr);
            for (size_t i = 0; i < list.size(); ++i) {
                list[i]->m_PassIndex[pass] = i;
            }
        }
        passList.removed = 0;
    }
}

// ---- look-ups by type ----

const std::vector<World::TypeBucket*>& World::MatchingBuckets(std::type_index type, TypeTest test) {
    // The answer for a type is kept and extended. One member decides a whole bucket, as all of its
    // members have the same dynamic type, and each later call tests just the undecided buckets and
    // those added since: with 3 seen and 5 present, only the last 2 are new.
    TypeQuery& query = m_Queries[type];
    auto decide = [&query, test](TypeBucket* bucket) {
        for (Component* c : bucket->members) {
            if (c) {
                if (test(c)) {
                    query.matching.push_back(bucket);
                }
                return true;
            }
        }
        return false;  // no member to test the type with yet
    };
    std::erase_if(query.undecided, decide);
    for (; query.bucketsSeen < m_Buckets.size(); ++query.bucketsSeen) {
        TypeBucket* bucket = m_Buckets[query.bucketsSeen].get();
        if (!decide(bucket)) {
            query.undecided.push_back(bucket);
        }
    }
    return query.matching;
}

Component* World::FindFirstOf(std::type_index type, TypeTest test, bool includeInactive) {
    Component* best = nullptr;
    for (TypeBucket* bucket : MatchingBuckets(type, test)) {
        for (Component* c : bucket->members) {
            if (!c || c->m_Removing) {
                continue;
            }
            // Members are in sequence order, so nothing further on in this bucket can beat best.
            // With best at 5 and a bucket holding 3 (inactive) and 8, the 3 is passed over and the
            // 8 ends the scan.
            if (best && c->m_Sequence > best->m_Sequence) {
                break;
            }
            if (includeInactive || c->m_Entity->m_ActiveInHierarchy) {
                best = c;
                break;
            }
        }
    }
    return best;
}

std::vector<Component*> World::FindAllOf(std::type_index type, TypeTest test, bool includeInactive) {
    std::vector<Component*> found;
    const auto& buckets = MatchingBuckets(type, test);
    for (TypeBucket* bucket : buckets) {
        for (Component* c : bucket->members) {
            if (c && !c->m_Removing && (includeInactive || c->m_Entity->m_ActiveInHierarchy)) {
                found.push_back(c);
            }
        }
    }
    // A single bucket is already in creation order. Buckets holding 0, 3 and 1 are joined as 0, 3,
    // 1 and need the sort.
    if (buckets.size() > 1) {
        std::sort(found.begin(), found.end(),
                  [](const Component* a, const Component* b) { return a->m_Sequence < b->m_Sequence; });
    }
    return found;
}

// ---- look-ups over the current device ----

void Destroy(Object* object, double delaySeconds) {
    // The cast of a null object gives null, so null is ignored. The object's own device is used,
    // which need not be the current one.
    if (auto* entity = dynamic_cast<Entity*>(object)) {
        entity->GetDevice()->GetScheduler().Destroy(entity, delaySeconds);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->GetDevice()->GetScheduler().Destroy(component, delaySeconds);
    }
}

void DestroyImmediate(Object* object) {
    if (auto* entity = dynamic_cast<Entity*>(object)) {
        entity->GetDevice()->DestroyImmediate(entity);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->GetDevice()->DestroyImmediate(component);
    }
}

void KeepAcrossLoads(Entity* entity) {
    if (entity) {
        entity->GetDevice()->GetWorld().Scenes().KeepAcrossLoads(entity);
    }
}

Entity* FindEntity(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return FindEntityByPath(name);
    }
    Entity* found = nullptr;
    ForEachActiveEntity([&](Entity* e) {
        if (e->Name() == name) {
            found = e;
            return false;
        }
        return true;
    });
    return found;
}

Entity* FindEntityByPath(const std::string& path) {
    std::string trimmed = path;
    bool fromRoot = !trimmed.empty() && trimmed.front() == '/';
    if (fromRoot) {
        trimmed.erase(0, 1);
    }
    // "/A/B/C" splits into first "A", which must be a root, and rest "B/C". Without the leading
    // slash, "A" may match at any depth.
    auto slash = trimmed.find('/');
    std::string first = trimmed.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : trimmed.substr(slash + 1);
    Entity* found = nullptr;
    ForEachActiveEntity([&](Entity* e) {
        if (e->Name() != first || (fromRoot && e->Parent())) {
            return true;
        }
        Entity* candidate = rest.empty() ? e : e->FindChild(rest);
        // A missing or inactive candidate does not end the search, since another entity with the
        // same first name may hold the path.
        if (candidate && candidate->ActiveInHierarchy()) {
            found = candidate;
            return false;
        }
        return true;
    });
    return found;
}

Entity* FindWithTag(const std::string& tag) {
    Entity* found = nullptr;
    ForEachActiveEntity([&](Entity* e) {
        if (e->Tag() == tag) {
            found = e;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<Entity*> FindAllWithTag(const std::string& tag) {
    std::vector<Entity*> found;
    ForEachActiveEntity([&](Entity* e) {
        if (e->Tag() == tag) {
            found.push_back(e);
        }
        return true;
    });
    return found;
}

std::vector<Component*> AllComponents(bool includeInactive) {
    std::vector<Component*> result;
    Device* device = Device::Current();
    if (!device) {
        return result;
    }
    for (Component* c : device->GetWorld().ComponentsInCreationOrder()) {
        Entity* e = c->entity();
        if (includeInactive || e->ActiveInHierarchy()) {
            result.push_back(c);
        }
    }
    return result;
}

}  // namespace platform
