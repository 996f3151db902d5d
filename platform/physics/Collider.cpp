/*
 * Gives a collider its Bullet shape, its registration with the device's physics world and its own
 * ray test. Shape() builds lazily: a new scale or a dirty mark takes effect at the next call, and
 * the replaced shape is parked until ReleaseRetiredShapes. The pose is not part of the shape;
 * ShapePosition and ShapeRotation supply it at query time. MayBeHitBy is a cheap box test that can
 * rule a ray out, while Raycast tests the shape itself. A counter shared by all colliders advances
 * on changes, so a caller can compare stamps to notice them.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "platform/core/Entity.h"
#include "platform/physics/BulletMath.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

using namespace bullet;

namespace {

// Keeps the nearest hit and the triangle it was on.
struct NearestRayCallback : btCollisionWorld::ClosestRayResultCallback {
    NearestRayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        // Triangles facing away from the ray are ignored.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces |
                   btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet reports a hit only when it is no farther than the closest so far, so the last
        // index written belongs to the nearest hit. Shapes that send no local info leave -1.
        triangleIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    int triangleIndex = -1;
};

// Shared by every device, like the entities' clock: it only needs to change.
std::atomic<uint64_t> g_ColliderClock{0};

}  // namespace

uint64_t Collider::ChangeStamp() {
    // Relaxed order is enough because the counter publishes no other data; only a difference
    // between two readings matters.
    return g_ColliderClock.load(std::memory_order_relaxed);
}

void Collider::NoteChanged() {
    g_ColliderClock.fetch_add(1, std::memory_order_relaxed);
}

void Collider::SetEnabled(bool enabled) {
    if (enabled != m_Enabled) {
        m_Enabled = enabled;
        NoteChanged();
    }
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger != m_IsTrigger) {
        m_IsTrigger = trigger;
        NoteChanged();
    }
}

Collider::Collider() : m_QueryObject(std::make_unique<btCollisionObject>()) {
    m_QueryObject->setUserIndex(kColliderObject);
    // The index and pointer lead from the Bullet object back to this collider.
    m_QueryObject->setUserPointer(this);
}

Collider::~Collider() {
    // Covers a collider destroyed without OnDestroy; after OnDestroy the cleared m_Registered flag
    // makes this call do nothing.
    Unregister();
}

void Collider::Awake() {
    if (Device* device = GetDevice()) {
        PhysicsWorld::Of(*device).Register(this);
        m_Registered = true;
    }
}

void Collider::OnDestroy() {
    Unregister();
}

void Collider::Unregister() {
    if (!m_Registered) {
        return;
    }
    m_Registered = false;
    // Find may return null, in which case there is no list left to leave.
    if (PhysicsWorld* world = PhysicsWorld::Find(GetDevice())) {
        world->Unregister(this);
    }
}

// The parent search is repeated only when the entity's placement version changes. A null result is
// cached too, so a collider without a body does not search on each call.
Rigidbody* Collider::AttachedRigidbody() const {
    if (!entity()) {
        return nullptr;
    }
    const uint64_t version = entity()->PlacementVersion();
    if (!m_AttachedBody.valid || m_AttachedBody.placementVersion != version) {
        m_AttachedBody.body = entity()->GetComponentInParent<Rigidbody>();
        m_AttachedBody.placementVersion = version;
        m_AttachedBody.valid = true;
    }
    return m_AttachedBody.body;
}

bool Collider::IsLive() const {
    return m_Enabled && IsAwake() && entity() && entity()->ActiveInHierarchy();
}

const btCollisionShape* Collider::Shape() const {
    glm::vec3 scale = entity() ? glm::abs(entity()->LossyScale()) : glm::vec3(1.0f);
    if (m_ShapeDirty || !m_Shape || scale != m_ShapeScale || ShapeOutdated()) {
        if (m_Shape) {
            // Pointers handed out earlier may still be in use, so the old shape is kept alive
            // instead of being freed here.
            m_RetiredShapes.push_back(std::move(m_Shape));
        }
        m_Shape = BuildShape(scale);
        // Tells MayBeHitBy that a box cached from the previous shape is stale.
        ++m_ShapeGeneration;
        m_ShapeScale = scale;
        m_ShapeDirty = false;
    }
    return m_Shape.get();
}

// Call this only once nothing refers to a replaced shape any longer, since it frees them all.
void Collider::ReleaseRetiredShapes() {
    m_RetiredShapes.clear();
}

void Collider::Retire(std::unique_ptr<btCollisionShape> shape) const {
    if (shape) {
        m_RetiredShapes.push_back(std::move(shape));
    }
}

glm::vec3 Collider::ShapePosition() const {
    return entity()->TransformPoint(LocalCenter());
}

glm::quat Collider::ShapeRotation() const {
    return entity()->Rotation();
}

// Needs an entity, because ShapePosition and ShapeRotation dereference it unchecked.
Bounds Collider::GetBounds() const {
    btVector3 low, high;
    Shape()->getAabb(ToBt(ShapePosition(), ShapeRotation()), low, high);
    return Bounds::FromMinMax(ToGlm(low), ToGlm(high));
}

bool Collider::MayBeHitBy(const Ray& ray, float length) const {
    if (!entity()) {
        return false;
    }
    uint64_t version = entity()->HierarchyVersion();
    glm::vec3 center = LocalCenter();
    CachedBounds& cache = m_CachedBounds;
    if (!cache.valid || m_ShapeDirty || ShapeOutdated() || version != cache.placementVersion ||
        cache.shapeGeneration != m_ShapeGeneration || center != cache.localCenter) {
        // GetBounds may rebuild the shape and raise m_ShapeGeneration, so the generation is stored
        // after this call; storing it earlier would make the next query recompute the box.
        cache.box = GetBounds();
        cache.valid = true;
        cache.placementVersion = version;
        cache.shapeGeneration = m_ShapeGeneration;
        cache.localCenter = center;
    }
    glm::vec3 low;
    glm::vec3 high;
    WidenForRays(cache.box, low, high);
    return RayMayHitBox(ray, length, low, high);
}

// The slack keeps rounding from rejecting a ray that just grazes the box, and gives a flat box
// some depth.
void Collider::WidenForRays(const Bounds& box, glm::vec3& low, glm::vec3& high) {
    constexpr float kSlack = 1e-3f;  // a millimetre
    low = box.Min() - kSlack;
    high = box.Max() + kSlack;
}

// The slab test.
bool Collider::RayMayHitBox(const Ray& ray, float length, const glm::vec3& low, const glm::vec3& high) {
    float enter = 0.0f;
    // The range from enter to leave is the part of the ray inside all slabs seen so far; it starts
    // as the whole ray.
    float leave = std::min(length, PhysicsWorld::kMaxQueryDistance);
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float direction = ray.direction[axis];
        // A ray parallel to this slab never crosses its planes, so it misses if it starts outside
        // and is otherwise unrestricted on this axis. This also avoids dividing by zero.
        if (std::abs(direction) < 1e-12f) {
            if (origin < low[axis] || origin > high[axis]) {
                return false;
            }
            continue;
        }
        float entry = (low[axis] - origin) / direction;
        float exit = (high[axis] - origin) / direction;
        // A negative direction meets the high plane first: origin 0, direction -1 and a slab from
        // -3 to -2 give 3 and 2, swapped to 2 and 3.
        if (entry > exit) {
            std::swap(entry, exit);
        }
        enter = std::max(enter, entry);
        leave = std::min(leave, exit);
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!entity()) {
        return false;
    }
    float length = std::min(maxDistance, PhysicsWorld::kMaxQueryDistance);
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (!(length > 0.0f)) {
        return false;
    }
    const btCollisionShape* shape = Shape();
    // A ray that starts inside a solid shape does not hit it.
    if (shape->isConvex() && glm::length(ClosestPoint(ray.origin) - ray.origin) < 1e-6f) {
        return false;
    }
    btVector3 from = ToBt(ray.origin);
    btVector3 to = ToBt(ray.GetPoint(length));
    NearestRayCallback callback(from, to);
    btTransform fromPose(btQuaternion::getIdentity(), from);
    btTransform toPose(btQuaternion::getIdentity(), to);
    // Tests this one shape at its current pose, without going through the physics world.
    btCollisionWorld::rayTestSingle(fromPose, toPose, m_QueryObject.get(), shape,
                                    ToBt(ShapePosition(), ShapeRotation()), callback);
    if (!callback.hasHit()) {
        return false;
    }
    // The caller's hit is left untouched on every miss and is reset only here.
    hit = RaycastHit{};
    // The fraction runs along the shortened ray: 0.25 of a length of 40 gives a distance of 10.
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    hit.collider = const_cast<Collider*>(this);
    CompleteHit(hit, callback.triangleIndex);
    return true;
}

}  // namespace platform
