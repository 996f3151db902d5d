/*
 * Keeps a tree of entities whose placement is stored relative to the parent; world values are
 * worked out on demand by walking to the root. An edit stamps the entity and its ancestors from a
 * process-wide counter, and caches elsewhere compare those stamps instead of being notified.
 * Structural edits enter the entity's own device first, change the links, record the change and
 * then pass activity down the subtree, so that hooks and listeners run with the right device
 * current. An entity without a parent is listed in its scene's roots instead of in a child list.
 */
#include "platform/core/Entity.h"

#include <algorithm>
#include <atomic>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/ScratchList.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"

namespace platform {
Entity* Entity::Create(std::string name, Entity* parent) {
    // A parent decides the device even while another one is running, so a tree never starts out
    // split between two devices.
    Device* device = parent ? parent->GetDevice() : Device::Current();
    if (!device) {
        Log::Error("Entity::Create: no device is running");
        return nullptr;
    }
    return device->GetWorld().CreateEntity(std::move(name), parent);
}

Entity::Entity(Device* device, std::string name) : m_Device(device), m_Name(std::move(name)) {}

Entity::~Entity() = default;

Scene Entity::GetScene() const {
    return m_Device->GetWorld().Scenes().SceneOf(m_Scene);
}

void Entity::Attach(std::unique_ptr<Component> component) {
    DeviceScope scope(m_Device);
    Component* raw = component.get();
    // The back pointer has to be in place before the world registers or wakes the component, since
    // the component finds its entity through it.
    raw->m_Entity = this;
    m_Components.push_back(std::move(component));
    MarkPlacementChanged();
    World& world = m_Device->GetWorld();
    world.RegisterComponent(raw);
    if (m_ActiveInHierarchy) {
        world.RequestWake(raw);
    }
}

// Returns a snapshot, so unlike with ForEachComponent the caller may add components while walking
// it. The entity still owns what the pointers refer to.
std::vector<Component*> Entity::AllComponents() const {
    std::vector<Component*> result;
    for (const auto& c : m_Components) {
        if (!c->m_Removing) {
            result.push_back(c.get());
        }
    }
    return result;
}

// ---- activity ----

void Entity::SetActive(bool active) {
    if (m_ActiveSelf == active || m_Removing) {
        return;
    }
    DeviceScope scope(m_Device);
    m_ActiveSelf = active;
    MarkPlacementChanged();
    // Under an inactive parent only the entity's own flag changes: the combined state stays false
    // and no hook is called.
    UpdateActiveInHierarchy();
}

void Entity::UpdateActiveInHierarchy() {
    // The whole subtree takes its new state first, so hooks of a parent already see its children as
    // active (or inactive); then each changed entity's components hear it, parents first.
    // Borrowed, so that switching an object on and off (as pools do all the time) allocates nothing
    // once warm; a hook that switches another object while the list is walked borrows another.
    ScratchList<Ref<Entity>> lease;
    std::vector<Ref<Entity>>& changed = lease.List();
    CollectActivityChanges(changed);
    for (const Ref<Entity>& entity : changed) {
        // A hook called earlier in this loop may have destroyed this entity. The state is also
        // read only now, so a switch made by such a hook is passed on as it stands rather than as
        // it was collected.
        if (entity) {
            bool active = entity->m_ActiveInHierarchy;
            m_Device->GetWorld().OnActiveChanged(*entity, active);
        }
    }
}

void Entity::CollectActivityChanges(std::vector<Ref<Entity>>& changed) {
    bool now = m_ActiveSelf && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // Descendants depend on this entity only through the combined state, so if that stays the same
    // the whole subtree can be skipped. Example: P is switched off above C (on) and G (itself off,
    // under C); P and C change, while G was already inactive and ends the walk.
    if (now == m_ActiveInHierarchy) {
        return;
    }
    m_ActiveInHierarchy = now;
    MarkPlacementChanged();
    changed.emplace_back(this);
    for (Entity* child : m_Children) {
        child->CollectActivityChanges(changed);
    }
}

// ---- hierarchy ----

void Entity::LinkChild(Entity* child, int index) {
    index = std::clamp(index, 0, ChildCount());
    m_Children.insert(m_Children.begin() + index, child);
    child->m_Parent = this;
    // Marked after the parent is set, so that the stamp climbs through the new ancestors.
    child->MarkPlacementChanged();
    OnChildrenChanged.Invoke();
}

void Entity::UnlinkChild(Entity* child) {
    // Marked while the old parent is still linked; afterwards the stamp could no longer reach the
    // ancestors that lose this child.
    child->MarkPlacementChanged();
    std::erase(m_Children, child);
    child->m_Parent = nullptr;
    OnChildrenChanged.Invoke();
}

void Entity::SetSceneRecursive(SceneData* scene) {
    m_Scene = scene;
    for (Entity* child : m_Children) {
        child->SetSceneRecursive(scene);
    }
}

// Moves the entity between child lists, or between a child list and the scene's roots. The
// children-changed listeners of the old and new parent run midway, before the scene and the kept
// placement are settled; activity hooks run last, when both are.
void Entity::SetParent(Entity* parent, bool keepWorldPlacement) {
    if (parent == m_Parent || m_Removing) {
        return;
    }
    // A cycle would make each walk to the root endless.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot make '" + m_Name + "' a child of itself or of its own descendant");
        return;
    }
    DeviceScope scope(m_Device);  // activity changes and children-changed listeners
    // World values come from the parent chain, so they must be read before the links change.
    glm::vec3 worldPosition = Position();
    glm::quat worldRotation = Rotation();
    glm::vec3 worldScale = LossyScale();

    if (m_Parent) {
        m_Parent->UnlinkChild(this);
    } else if (m_Scene) {
        std::erase(m_Scene->roots, this);
    }
    // A child takes over its new parent's scene, while a detached entity stays in its own scene
    // and becomes the last root.
    if (parent) {
        parent->LinkChild(this, parent->ChildCount());
        SetSceneRecursive(parent->m_Scene);
    } else if (m_Scene) {
        m_Scene->roots.push_back(this);
    }

    if (keepWorldPlacement) {
        SetPositionAndRotation(worldPosition, worldRotation);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        auto safeDivide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        // World scale 2 under a parent of scale 4 gives local 0.5; a parent axis of scale 0 gives
        // 0 instead of a division by zero. The field is written directly, so the mark below is
        // what records it.
        m_LocalScale = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                        safeDivide(worldScale.z, parentScale.z)};
    }
    MarkPlacementChanged();
    UpdateActiveInHierarchy();
}

Entity* Entity::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return m_Children[index];
}

// A parentless entity must belong to a scene, because its siblings are then the scene's roots.
int Entity::SiblingIndex() const {
    const std::vector<Entity*>& siblings = m_Parent ? m_Parent->m_Children : m_Scene->roots;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Entity::SetSiblingIndex(int index) {
    DeviceScope scope(m_Device);
    std::vector<Entity*>& siblings = m_Parent ? m_Parent->m_Children : m_Scene->roots;
    std::erase(siblings, this);
    // The entity is already out of the list, so the index is its final position: moving A to 2 in
    // [A, B, C] leaves [B, C], and inserting at 2 gives [B, C, A]. Larger values land at the end
    // too.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    MarkPlacementChanged();
    if (m_Parent) {
        m_Parent->OnChildrenChanged.Invoke();
    }
}

void Entity::SetAsLastSibling() {
    SetSiblingIndex(m_Parent ? m_Parent->ChildCount() : static_cast<int>(m_Scene->roots.size()));
}

Entity* Entity::Root() {
    Entity* e = this;
    while (e->m_Parent) {
        e = e->m_Parent;
    }
    return e;
}

// The walk starts at the entity itself, so an entity counts as its own child; a null ancestor
// gives false.
bool Entity::IsChildOf(const Entity* ancestor) const {
    for (const Entity* e = this; e; e = e->m_Parent) {
        if (e == ancestor) {
            return true;
        }
    }
    return false;
}

// Takes the first child with a matching name at each level and does not go back to try a later one
// of the same name. Empty names are skipped, so "A//B/" equals "A/B", and an empty path returns
// this entity.
Entity* Entity::FindChild(const std::string& path) const {
    const Entity* current = this;
    std::string_view rest(path);
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view name = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (name.empty()) {
            continue;
        }
        auto it = std::find_if(current->m_Children.begin(), current->m_Children.end(),
                               [name](const Entity* c) { return c->m_Name == name; });
        if (it == current->m_Children.end()) {
            return nullptr;
        }
        current = *it;
    }
    return const_cast<Entity*>(current);
}

// The result begins with the root's own name, whereas FindChild expects names from below the
// entity it is called on.
std::string Entity::Path() const {
    std::string path = m_Name;
    for (const Entity* e = m_Parent; e; e = e->m_Parent) {
        path = e->m_Name + "/" + path;
    }
    return path;
}

// ---- transform ----

namespace {
// Shared by every device: stamps only need to grow, so one clock serves them all.
std::atomic<uint64_t> g_PlacementClock{0};
std::atomic<uint64_t> g_ContentClock{0};
}  // namespace

void Entity::MarkContentChanged() {
    // fetch_add returns the old value, so adding 1 gives this change's own stamp, and the first is
    // 1, above the initial 0. Relaxed order is enough for unique, growing numbers.
    uint64_t stamp = g_ContentClock.fetch_add(1, std::memory_order_relaxed) + 1;
    for (Entity* e = this; e; e = e->m_Parent) {
        e->m_SubtreeContentChange = stamp;
    }
}

void Entity::MarkPlacementChanged() {
    uint64_t stamp = g_PlacementClock.fetch_add(1, std::memory_order_relaxed) + 1;
    // Only this entity gets the own stamp; ancestors get just the subtree stamp. With stamp 7 on a
    // child, the parent's HierarchyVersion becomes 7 while a sibling's versions stay as they were.
    m_OwnChange = stamp;
    for (Entity* e = this; e; e = e->m_Parent) {
        e->m_SubtreeChange = stamp;
    }
}

uint64_t Entity::ChangeStamp() {
    return g_PlacementClock.load(std::memory_order_relaxed);
}

void Entity::SetLayer(int32_t layer) {
    if (layer != m_Layer) {
        m_Layer = layer;
        // A layer moves nothing, so no entity is stamped; only ChangeStamp advances.
        g_PlacementClock.fetch_add(1, std::memory_order_relaxed);
    }
}

uint64_t Entity::HierarchyVersion() const {
    uint64_t version = m_SubtreeChange;
    for (const Entity* e = m_Parent; e; e = e->m_Parent) {
        // Uses the ancestors' own stamps, since their subtree stamps would also count changes in
        // unrelated branches. A new stamp exceeds all earlier ones, so the maximum rises on a
        // change.
        version = std::max(version, e->m_OwnChange);
    }
    return version;
}

uint64_t Entity::PlacementVersion() const {
    uint64_t version = m_OwnChange;
    for (const Entity* e = m_Parent; e; e = e->m_Parent) {
        version = std::max(version, e->m_OwnChange);
    }
    return version;
}

glm::mat4 Entity::LocalToWorldMatrix() const {
    // Applied from right to left: scale, then rotation, then translation.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                      glm::scale(glm::mat4(1.0f), m_LocalScale);
    return m_Parent ? m_Parent->LocalToWorldMatrix() * local : local;
}

glm::mat4 Entity::WorldToLocalMatrix() const {
    // An inverse exists only while no scale on the way to the root is zero.
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Entity::Position() const {
    return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Entity::SetPosition(const glm::vec3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

glm::quat Entity::Rotation() const {
    return m_Parent ? glm::normalize(m_Parent->Rotation() * m_LocalRotation) : m_LocalRotation;
}

void Entity::SetRotation(const glm::quat& rotation) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    AssignPlacement(m_LocalRotation, m_Parent ? glm::normalize(glm::inverse(m_Parent->Rotation()) * rotation)
                                              : glm::normalize(rotation));
}

void Entity::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Entity::LocalEulerAngles() const {
    return math::QuaternionToEuler(m_LocalRotation);
}
void Entity::SetLocalEulerAngles(const glm::vec3& degrees) {
    AssignPlacement(m_LocalRotation, math::EulerToQuaternion(degrees));
}
glm::vec3 Entity::EulerAngles() const {
    return math::QuaternionToEuler(Rotation());
}
void Entity::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(math::EulerToQuaternion(degrees));
}

// Multiplies axis by axis and ignores rotation. With a parent scaled (2, 1, 1) and a child turned
// 90 degrees about y, it gives (2, 1, 1) although the child's z axis is the stretched one.
glm::vec3 Entity::LossyScale() const {
    return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale;
}

glm::vec3 Entity::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Entity::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Entity::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

void Entity::SetForward(const glm::vec3& forward) {
    // A vector this short has no usable direction, so the rotation is kept.
    if (glm::length(forward) >= 1e-6f) {
        SetRotation(math::LookRotation(forward));
    }
}

void Entity::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - Position();
    if (glm::length(direction) >= 1e-6f) {
        SetRotation(math::LookRotation(direction, worldUp));
    }
}

void Entity::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat delta = math::EulerToQuaternion(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the entity's own axes, and the parent's rotation is
        // not needed; the world case multiplies on the left.
        AssignPlacement(m_LocalRotation, glm::normalize(m_LocalRotation * delta));
    } else {
        SetRotation(delta * Rotation());
    }
}

void Entity::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    if (glm::length(axis) < 1e-6f) {
        return;
    }
    glm::quat delta = math::AngleAxis(degrees, axis);
    // Turns the offset from the point: an entity at (1, 0, 0) turned 180 degrees about y around
    // the origin lands at (-1, 0, 0).
    SetPosition(point + delta * (Position() - point));
    SetRotation(delta * Rotation());
}

void Entity::Translate(const glm::vec3& offset, Space relativeTo) {
    // TransformDirection leaves scale out, so an offset of length 1 moves the entity by 1 world
    // unit whatever its scale.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

glm::vec3 Entity::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Entity::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Entity::TransformDirection(const glm::vec3& direction) const {
    return Rotation() * direction;
}

glm::vec3 Entity::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

glm::vec3 Entity::TransformVector(const glm::vec3& vector) const {
    // w = 0 drops the translation but keeps the scale. For a root at (5, 0, 0) with scale 2 and no
    // rotation, (1, 0, 0) becomes (2, 0, 0) here, (7, 0, 0) as a point and (1, 0, 0) as a
    // direction.
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Entity::InverseTransformVector(const glm::vec3& vector) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

}  // namespace platform
