#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

class btCollisionShape;
class btCollisionObject;

namespace platform {

class Rigidbody;

// A shape on an entity that follows its transform (position, rotation and lossy scale). A solid
// collider blocks bodies; a trigger only reports overlaps. Colliders without a body are static;
// solid colliders on an entity with a Rigidbody (or below one) move with that body.
class Collider : public Component {
public:
    ~Collider() override;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);

    // A number that changes whenever any collider, on any device, joins or leaves a world, is
    // enabled or disabled, turns trigger or solid, or changes its shape or centre. Together with
    // Entity::ChangeStamp it tells a query cache in one read that no collider changed, except for
    // shapes built from shared data, which the world's query cache asks itself.
    static uint64_t ChangeStamp();

    // The nearest Rigidbody on this entity or above it, or null. Kept until the entity or one above it
    // changes (a body added or removed counts), since the physics world asks every step.
    Rigidbody* AttachedRigidbody() const;
    // Enabled, awake and on an entity active in the hierarchy: it takes part in steps and queries.
    bool IsLive() const;

    // The world-space box around the shape.
    Bounds GetBounds() const;
    // The point of the shape nearest to `position` (the position itself when it lies inside).
    virtual glm::vec3 ClosestPoint(const glm::vec3& position) const = 0;
    // A ray against this collider only (also when it is disabled).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // False when the first `length` of the ray surely misses the collider: it passes by its world
    // box. The box is kept until the entity, a parent or the shape changes, so that a query over many
    // colliders tests only those near the ray in full.
    bool MayBeHitBy(const Ray& ray, float length) const;
    // The same test against a world box from `low` to `high`, taken a little larger than it
    // (WidenForRays) so that rounding never loses a hit.
    static bool RayMayHitBox(const Ray& ray, float length, const glm::vec3& low, const glm::vec3& high);
    static void WidenForRays(const Bounds& box, glm::vec3& low, glm::vec3& high);

    // The collision shape in world size, rebuilt when the parameters or the scale change, and its
    // world pose. Used by the physics world.
    const btCollisionShape* Shape() const;
    btCollisionShape* MutableShape() { return const_cast<btCollisionShape*>(Shape()); }
    // The shape used when the collider moves with a dynamic body (meshes use their convex hull).
    virtual const btCollisionShape* DynamicShape() const { return Shape(); }
    glm::vec3 ShapePosition() const;
    glm::quat ShapeRotation() const;
    // A collision object that carries this collider in per-collider queries.
    btCollisionObject* QueryObject() const { return m_QueryObject.get(); }
    // Frees shapes replaced since the world last took its shapes.
    void ReleaseRetiredShapes();

protected:
    Collider();
    void Awake() override;
    void OnDestroy() override;

    // The collider's offset from its entity, in the entity's local space.
    virtual glm::vec3 LocalCenter() const { return glm::vec3(0.0f); }
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const = 0;
    // True when the shape must be rebuilt for reasons other than scale (mesh edits).
    virtual bool ShapeOutdated() const { return false; }
    // True when ShapeOutdated can turn true without this collider hearing of it (a shared mesh
    // edited in place): caches over many colliders ask such colliders before trusting their boxes.
    virtual bool WatchesSharedShape() const { return false; }
    // Fills the texture coordinate and triangle of a hit, for meshes.
    virtual void CompleteHit(RaycastHit& /*hit*/, int32_t /*triangleIndex*/) const {}
    // Subclasses call this when a parameter of the shape changes.
    void InvalidateShape() {
        m_ShapeDirty = true;
        NoteChanged();
    }
    // Subclasses call this when something that places the shape changes (its centre).
    static void NoteChanged();
    // Keeps a replaced shape alive until the world has let go of it.
    void Retire(std::unique_ptr<btCollisionShape> shape) const;

private:
    friend class PhysicsWorld;

    void Unregister();

    bool m_Enabled = true;
    bool m_IsTrigger = false;
    bool m_Registered = false;
    mutable bool m_ShapeDirty = true;
    mutable glm::vec3 m_ShapeScale{1.0f};
    mutable std::unique_ptr<btCollisionShape> m_Shape;
    // Counts the shapes built, so that a box cached for one shape is not taken for the next.
    mutable uint64_t m_ShapeGeneration = 0;
    struct CachedBounds {
        bool valid = false;
        uint64_t placementVersion = 0;
        uint64_t shapeGeneration = 0;
        glm::vec3 localCenter{0.0f};
        Bounds box;
    };
    mutable CachedBounds m_CachedBounds;
    struct CachedBody {
        bool valid = false;
        uint64_t placementVersion = 0;
        Rigidbody* body = nullptr;
    };
    mutable CachedBody m_AttachedBody;
    // What the physics world last brought this collider's collision object in line with; while all
    // of it still holds, the world has nothing to change (PhysicsWorld::ReconcileCollider).
    struct ReconciledState {
        bool valid = false;
        uint64_t placementVersion = 0;
        uint64_t colliderStamp = 0;
        Rigidbody* body = nullptr;
        bool bodyLive = false;
        bool detectCollisions = false;
        bool operator==(const ReconciledState&) const = default;
    };
    ReconciledState m_Reconciled;
    mutable std::vector<std::unique_ptr<btCollisionShape>> m_RetiredShapes;
    std::unique_ptr<btCollisionObject> m_QueryObject;
};

}  // namespace platform
