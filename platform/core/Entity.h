#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class Device;
struct SceneData;
class Scene;

enum class Space { Self, World };

// A node of a device's world: name, tag, layer, active flag, a place in the hierarchy, a transform
// and the components it owns.
//
// Transforms use a left-handed frame: +x right, +y up, +z forward. Rotations are quaternions; Euler
// angles are degrees applied z first, then x, then y.
class Entity : public Object {
public:
    // Creates an entity in the current device, under `parent` or as a root of the scene that receives
    // new objects (the active scene, or the scene being built).
    static Entity* Create(std::string name = "New Entity", Entity* parent = nullptr);

    ~Entity() override;

    Device* GetDevice() const { return m_Device; }
    Scene GetScene() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int32_t Layer() const { return m_Layer; }
    void SetLayer(int32_t layer);
    bool CompareTag(const std::string& tag) const { return m_Tag == tag; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    // True between a deferred destroy and the end-of-frame removal.
    bool IsDestroyPending() const { return m_DestroyPending; }

    // Hierarchy.
    Entity* Parent() const { return m_Parent; }
    void SetParent(Entity* parent, bool keepWorldPlacement = true);
    const std::vector<Entity*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Entity* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Entity* Root();
    bool IsChildOf(const Entity* ancestor) const;
    // Finds a descendant by a path of child names separated by '/'.
    Entity* FindChild(const std::string& path) const;
    // The path of names from the root, e.g. "TrackingSpace/CenterEyeAnchor".
    std::string Path() const;
    // Raised when children are added, removed or reordered.
    Event<> OnChildrenChanged;
    // Raised once when the entity is about to be removed, while its children and components are all
    // still in place (children may still be moved elsewhere to keep them).
    Event<> OnDestroying;

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : m_Components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && typed->IsAlive() && !typed->m_Removing) {
                return typed;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_Components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && typed->IsAlive() && !typed->m_Removing) {
                found.push_back(typed);
            }
        }
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&found](const Entity& e) {
            found = e.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&found](const Entity& e) {
            for (T* c : e.GetComponents<T>()) {
                found.push_back(c);
            }
            return true;
        });
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Entity* e = this; e; e = e->m_Parent) {
            if (T* c = e->GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInParent() const {
        std::vector<T*> found;
        for (const Entity* e = this; e; e = e->m_Parent) {
            for (T* c : e->GetComponents<T>()) {
                found.push_back(c);
            }
        }
        return found;
    }
    std::vector<Component*> AllComponents() const;
    // Calls visit(component) for each component AllComponents lists, or for each GetComponents<T>
    // lists, without making a list. visit must not add or remove components.
    template <typename F>
    void ForEachComponent(F&& visit) const {
        for (const auto& c : m_Components) {
            if (!c->m_Removing) {
                visit(c.get());
            }
        }
    }
    template <typename T, typename F>
    void ForEachComponent(F&& visit) const {
        for (const auto& c : m_Components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && typed->IsAlive() && !typed->m_Removing) {
                visit(typed);
            }
        }
    }

    // Transform, local.
    const glm::vec3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const glm::vec3& position) { AssignPlacement(m_LocalPosition, position); }
    const glm::quat& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        AssignPlacement(m_LocalRotation, glm::normalize(rotation));
    }
    const glm::vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const glm::vec3& scale) { AssignPlacement(m_LocalScale, scale); }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // Transform, world.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    void SetForward(const glm::vec3& forward);
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void Translate(const glm::vec3& offset, Space relativeTo = Space::Self);

    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    // A number that changes whenever something changes that can move, reshape, show or hide this
    // entity or anything under it: a local transform, parent, sibling order, active state, component
    // set or layout rectangle of the entity, of an entity below it or of an entity above it. Caches
    // of world placement compare it with the value they were built at. Setting a part of the transform
    // to the value it already has changes nothing. Cheap: a walk to the root.
    uint64_t HierarchyVersion() const;
    // The same for what can move or reshape this entity itself: its own or an ancestor's local
    // transform, parent, sibling order, active state, component set or layout rectangle (changes
    // below it do not count). Caches of what an entity inherits from above compare it.
    uint64_t PlacementVersion() const;
    // Records a change of this entity's placement that its local transform does not show (a layout
    // rectangle, say); the transform setters, reparenting and activation record theirs themselves.
    void MarkPlacementChanged();
    // A number that changes whenever what the components of this entity or of an entity under it ask
    // of a layout changes in a way their placement does not show: a text, a picture, a size setting,
    // a behaviour switched on or off. Layouts compare it, with HierarchyVersion, to learn that
    // nothing they read has changed; the caches of world placement do not look at it.
    uint64_t ContentVersion() const { return m_SubtreeContentChange; }
    // Records such a change; the components that hold what a layout reads call it themselves.
    void MarkContentChanged();
    // A number that changes whenever any entity, on any device, changes in a way HierarchyVersion
    // counts, or changes its layer. Caches over many entities compare it to learn in one read that
    // none of them changed.
    static uint64_t ChangeStamp();

private:
    friend class World;
    friend class Scheduler;
    friend class Component;
    friend class Behaviour;
    friend class SceneManager;
    friend struct SceneList;

    Entity(Device* device, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void LinkChild(Entity* child, int index);
    void UnlinkChild(Entity* child);
    void UpdateActiveInHierarchy();
    void CollectActivityChanges(std::vector<Ref<Entity>>& changed);
    void SetSceneRecursive(SceneData* scene);
    // Sets a part of the local transform, recording a change only when the value differs: objects
    // that place themselves every frame (panels following the head, say) leave the caches built on
    // the version alone while they stand still.
    template <typename T>
    void AssignPlacement(T& field, const T& value) {
        const bool same = field == value;
        field = value;
        if (!same) {
            MarkPlacementChanged();
        }
    }

    // Calls visit(entity) pre-order over this entity and its descendants (active ones only unless
    // includeInactive); stops when visit returns false.
    template <typename F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return true;
        }
        if (!visit(*this)) {
            return false;
        }
        for (Entity* child : m_Children) {
            if (!child->VisitSubtree(includeInactive, visit)) {
                return false;
            }
        }
        return true;
    }

    Device* m_Device;
    SceneData* m_Scene = nullptr;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int32_t m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_DestroyPending = false;
    bool m_Removing = false;
    bool m_DestroyingRaised = false;
    Entity* m_Parent = nullptr;
    std::vector<Entity*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    size_t m_DeviceIndex = 0;

    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};

    // Stamps from one process-wide clock: the last change of this entity itself, and the last change
    // of it or of anything under it.
    uint64_t m_OwnChange = 0;
    uint64_t m_SubtreeChange = 0;
    // The last content change of this entity or of anything under it, from a clock of its own so
    // that content changes leave ChangeStamp alone.
    uint64_t m_SubtreeContentChange = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return m_Entity->GetComponent<T>();
}

}  // namespace platform
