#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/events/BaseRaycaster.h"
#include "platform/physics/RaycastHit.h"

namespace platform::events {

// One hit of the physics world along a ray.
struct PhysicsRayHit {
    Entity* entity = nullptr;  // the entity of the collider that was hit
    float distance = 0;
    glm::vec3 point{0};
    glm::vec3 normal{0};
};

// Casts the pointer's ray into the physics world and reports the hits nearest first. It hits only
// layers in both its event mask and its camera's culling mask (a camera with culling mask 0 gives
// nothing). Without a cast installed through SetRayCastFunction it casts into the device's physics
// world.
class PhysicsRaycaster : public BaseRaycaster {
public:
    // All hits along the ray up to maxDistance on the layers of layerMask, in any order.
    using RayCastFunction =
        std::function<std::vector<PhysicsRayHit>(const Ray& ray, float maxDistance, int32_t layerMask)>;
    // Installs a ray cast for the current device in place of the physics world's (empty: the world's).
    static void SetRayCastFunction(RayCastFunction function);
    static bool HasRayCastFunction();
    // The default cast: every collider of the device's physics world along the ray.
    static std::vector<PhysicsRayHit> CastIntoPhysicsWorld(const Ray& ray, float maxDistance,
                                                           int32_t layerMask);

    int32_t eventMask = -1;  // every layer
    // 0: every hit.
    int maxRayIntersections = 0;

    // The mask the cast uses: the event mask and the camera's culling mask together.
    int32_t FinalEventMask() const;
    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    // The camera on the same entity.
    Camera* GetEventCamera() const override;

private:
    // Fills m_Hits from the physics world, reusing the lists from cast to cast.
    void CastIntoOwnHits(const Ray& ray, float maxDistance, int32_t layerMask);

    static inline PerDevice<RayCastFunction> CastFunction;
    std::vector<PhysicsRayHit> m_Hits;
    std::vector<RaycastHit> m_WorldHits;
};

}  // namespace platform::events
