#pragma once

#include <span>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

// The physics queries and settings of the current device's world.
class Physics {
public:
    static constexpr int32_t DefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;
    static constexpr int32_t IgnoreRaycastLayer = PhysicsWorld::kIgnoreRaycastLayer;
    static constexpr int32_t AllLayers = PhysicsWorld::kAllLayers;
    static constexpr float Infinity = PhysicsWorld::kMaxQueryDistance;

    static PhysicsWorld& World();

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static bool Raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit = nullptr,
                        float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into the caller's list (cleared first), which keeps its storage from cast to cast.
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = Infinity,
                           int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int32_t layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ray from start to end; true when something lies between them.
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit* hit = nullptr,
                         int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit* hit = nullptr,
                           float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                           RaycastHit* hit = nullptr, float maxDistance = Infinity,
                           int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        const glm::vec3& center, float radius, int32_t layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into the caller's list (replaced), for queries made every frame: a kept list
    // allocates nothing once grown. Returns how many were found.
    static size_t OverlapSphereNonAlloc(
        const glm::vec3& center, float radius, std::vector<Collider*>& results, int32_t layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const glm::vec3& center, float radius, int32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The hits of an interface pointer's ray for a physics raycaster: only layers in both its event
    // mask and its camera's culling mask count; nearest first.
    static std::vector<RaycastHit> PointerRaycast(const Ray& ray, int32_t eventMask,
                                                  int32_t cameraCullingMask, float maxDistance = Infinity);
    // The point of the collider nearest to `point`.
    static glm::vec3 ClosestPoint(const glm::vec3& point, const Collider& collider);
};

}  // namespace platform
