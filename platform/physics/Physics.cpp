/*
 * Gives static access to the physics queries and settings by forwarding them to the world that
 * PhysicsWorld::Current returns. No state is kept here and the world is looked up on each call, so
 * the same call can reach another world once the current one changes. The accessors that
 * RaycastHit and Collision need from Collider are defined here too.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Entity* RaycastHit::entity() const {
    return collider ? collider->entity() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    // Looked up when asked, not stored with the hit, so it gives the body attached now, which may
    // differ from the one at the time of the cast.
    return collider ? collider->AttachedRigidbody() : nullptr;
}
Entity* Collision::entity() const {
    // This is the entity holding the collider itself; its body may sit on an entity further up.
    return collider ? collider->entity() : nullptr;
}

PhysicsWorld& Physics::World() {
    return PhysicsWorld::Current();
}

glm::vec3 Physics::Gravity() {
    return World().Gravity();
}
void Physics::SetGravity(const glm::vec3& gravity) {
    World().SetGravity(gravity);
}
bool Physics::QueriesHitTriggers() {
    return World().QueriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    World().SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
    // Differs from the overload above only in building the ray, so both give the same results.
    return World().Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return World().RaycastAll(ray, maxDistance, layerMask, triggers);
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int32_t layerMask,
                         QueryTriggerInteraction triggers) {
    World().RaycastAll(ray, hits, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int32_t layerMask, QueryTriggerInteraction triggers) {
    return World().RaycastNonAlloc(ray, results, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit* hit, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    float length = glm::length(end - start);
    // Coinciding points give no direction to cast along, so the answer is false and the hit is
    // left untouched.
    if (length <= 0.0f) {
        return false;
    }
    // The length caps the ray at the end point: from (0,0,0) to (3,4,0) it reaches 5 units, and a
    // collider beyond that does not count.
    return World().Raycast(Ray(start, end - start), hit, length, layerMask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit* hit, float maxDistance, int32_t layerMask,
                         QueryTriggerInteraction triggers) {
    return World().SphereCast(ray, radius, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit* hit,
                         float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    return World().SphereCast(Ray(origin, direction), radius, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().OverlapSphere(center, radius, layerMask, triggers);
}

size_t Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                                      int32_t layerMask, QueryTriggerInteraction triggers) {
    World().OverlapSphere(center, radius, results, layerMask, triggers);
    // The size equals the number found only because the world replaces the list's contents instead
    // of appending.
    return results.size();
}

bool Physics::CheckSphere(const glm::vec3& center, float radius, int32_t layerMask,
                          QueryTriggerInteraction triggers) {
    // Gathers the full list just to see whether it is empty, so it costs as much as OverlapSphere.
    // The default masks differ: this one uses DefaultRaycastLayers and OverlapSphere uses
    // AllLayers, so the two can disagree when called without a mask.
    return !World().OverlapSphere(center, radius, layerMask, triggers).empty();
}

std::vector<RaycastHit> Physics::PointerRaycast(const Ray& ray, int32_t eventMask, int32_t cameraCullingMask,
                                                float maxDistance) {
    // A layer must be set in both masks to survive: 48 (layers 4 and 5) with 16 (layer 4) leaves
    // 16. Masks with nothing in common leave 0, which selects no layer.
    return World().RaycastAll(ray, maxDistance, eventMask & cameraCullingMask);
}

glm::vec3 Physics::ClosestPoint(const glm::vec3& point, const Collider& collider) {
    // Goes straight to the collider's own override, so the current world plays no part.
    return collider.ClosestPoint(point);
}

}  // namespace platform
