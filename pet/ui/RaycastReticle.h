#pragma once

#include <glm/vec3.hpp>

#include "pet/ui/NavMeshReticle.h"

namespace platform {
class Entity;
struct Ray;
}  // namespace platform

namespace tessel {

// A marker where the centre of the view meets the world, on the navigation mesh when asked, with a
// second marker for points off the mesh. Without a hit the off-mesh marker slides along the
// horizontal plane at its own height, so it keeps pointing at the floor beyond the scanned area.
class RaycastReticle : public NavMeshReticle {
public:
    static constexpr float kViewRayLength = 100.0f;
    // Farther than this from the navigation mesh, a hit also shows the off-mesh marker.
    static constexpr float kOffNavMeshDistance = 0.15f;

    // Scene-set.
    platform::Ref<platform::Entity> OffNavMeshReticleObject;

    bool ShowOffNavMeshReticle() const { return showOffNavMeshReticle; }
    void SetShowOffNavMeshReticle(bool show) { showOffNavMeshReticle = show; }

protected:
    void LateUpdate() override;

private:
    void PlaceOnHorizon(const platform::Ray& view);

    bool showOffNavMeshReticle = false;
};

}  // namespace tessel
