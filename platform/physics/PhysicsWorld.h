#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

class btCollisionObject;

namespace platform {

class Device;
class Collider;
class Rigidbody;

// Whether a query reports trigger colliders: as the world's setting, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The physics of one device: a Bullet world holding the device's colliders and bodies, stepped
// after every fixed step. After each step it moves dynamic bodies' entities and delivers contact
// messages to the behaviours on the touching colliders' entities (and on their bodies' entities),
// in this order: trigger enter, trigger stay, trigger exit, collision enter, collision stay,
// collision exit. Within each kind pairs go in the order of their colliders' creation, and the
// older collider's side hears first. A pair needs a body on at least one side. Disabling a collider
// (or deactivating its entity) ends its pairs with an exit message; a removed collider ends its pairs
// silently.
class PhysicsWorld {
public:
    static constexpr float kMaxQueryDistance = 100000.0f;
    static constexpr int32_t kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int32_t kIgnoreRaycastLayer = 1 << 2;
    static constexpr int32_t kAllLayers = -1;

    // The device's world, made on first use.
    static PhysicsWorld& Of(Device& device);
    static PhysicsWorld& Current();
    // The device's world when it has been made, else null.
    static PhysicsWorld* Find(const Device* device);

    explicit PhysicsWorld(Device& device);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 Gravity() const { return m_Gravity; }
    void SetGravity(const glm::vec3& gravity) { m_Gravity = gravity; }
    bool QueriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }
    int64_t StepCount() const { return m_StepCount; }

    // One physics step of `seconds` (the device calls it after every fixed step).
    void Step(float seconds);

    // Queries see the colliders where their entities are now.
    bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance = kMaxQueryDistance,
                 int32_t layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kMaxQueryDistance, int32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // The same into the caller's list (cleared first), which keeps its storage from cast to cast.
    void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = kMaxQueryDistance,
                    int32_t layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Up to results.size() hits (the nearest ones, nearest first) into the caller's buffer; returns
    // how many were written.
    int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kMaxQueryDistance,
                        int32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // A sphere swept along the ray; colliders it overlaps at its start are not reported.
    bool SphereCast(const Ray& ray, float radius, RaycastHit* hit, float maxDistance = kMaxQueryDistance,
                    int32_t layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = kMaxQueryDistance,
        int32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Colliders touching or inside the sphere, in creation order.
    std::vector<Collider*> OverlapSphere(
        const glm::vec3& center, float radius, int32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // The same into the caller's list, which it replaces; a list kept between queries allocates
    // nothing once it has grown to the largest answer.
    void OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& found,
                       int32_t layerMask = kAllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    // Used by colliders and bodies.
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);

private:
    struct Impl;
    struct PairState;

    std::vector<Collider*> Candidates(int32_t layerMask, QueryTriggerInteraction triggers) const;
    static bool IsCandidate(const Collider& collider, int32_t layerMask, bool withTriggers);
    bool QueriesSeeTriggers(QueryTriggerInteraction triggers) const;
    // Calls visit(hit) for each collider the ray hits, in the colliders' order.
    template <class Visit>
    void CastRay(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers,
                 Visit&& visit) const;
    void Reconcile(float seconds);
    void ReconcileCollider(Collider* collider);
    void ReconcileBody(Rigidbody* body, float seconds);
    void RemoveBody(Rigidbody* body);
    void WriteBackBodies();
    void RememberSweptStarts();
    void StopSweptBodiesAtFirstContact();
    void CollectAndDeliverContacts();
    void Deliver(const PairState& pair, Collider& self, Collider& other, int phase, bool flipped);
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);

    Device* m_Device;
    int m_HookToken = 0;
    glm::vec3 m_Gravity{0.0f, -9.81f, 0.0f};
    bool m_QueriesHitTriggers = true;
    int64_t m_StepCount = 0;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace platform
