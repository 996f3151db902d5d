/*
 * Casts a ray through the centre of the view and puts up to two markers where it lands. A hit is
 * either used as it is or moved to the nearest navigation mesh point, and the second marker shows
 * the raw hit when the mesh is too far off. With no hit, the second marker alone is moved, along a
 * level plane. Turned off, it hides both markers each frame.
 */
#include "pet/ui/RaycastReticle.h"

#include <glm/geometric.hpp>

#include "app/rig/CameraController.h"
#include "pet/ui/ReticlePlacement.h"
#include "platform/core/Entity.h"
#include "platform/math/Ray.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

namespace tessel {

void RaycastReticle::LateUpdate() {
    platform::Entity* marker = ReticleObject.Get();
    platform::Entity* offMesh = OffNavMeshReticleObject.Get();
    if (!IsOn()) {
        for (platform::Entity* shown : {marker, offMesh}) {
            if (shown) {
                shown->SetActive(false);
            }
        }
        return;
    }
    platform::Camera* camera = CameraController::MainCamera();
    if (!camera || !marker) {
        return;
    }
    const platform::Ray view = camera->ViewportPointToRay({0.5f, 0.5f});
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(view, &hit, kViewRayLength, LayersToRaycast)) {
        PlaceOnHorizon(view);
        return;
    }
    // Takes the raw hit and leaves the off-mesh marker in whatever state it had.
    if (!RaycastNavMeshOnly) {
        ReticlePlacement::ShowOnSurface(*marker, *entity(), hit.point, hit.normal);
        return;
    }
    auto onMesh = ReticlePlacement::NearestNavMeshPoint(hit.point);
    // With no mesh in reach the main marker keeps its last pose, while the off-mesh marker may
    // still appear.
    if (onMesh) {
        ReticlePlacement::ShowOnSurface(*marker, *entity(), onMesh->position, onMesh->normal);
    }
    if (!offMesh) {
        return;
    }
    const bool farFromMesh = !onMesh || glm::distance(hit.point, onMesh->position) > kOffNavMeshDistance;
    if (ShowOffNavMeshReticle() && farFromMesh) {
        // Lifted along the main marker's up, so on a wall it is raised off the floor rather than
        // pushed out from the wall.
        ReticlePlacement::ShowOnSurface(*offMesh, *entity(), hit.point, hit.normal, marker);
    } else {
        offMesh->SetActive(false);
    }
}

// Where the view ray meets the horizontal plane at the off-mesh marker's height, if ahead of the
// camera; aiming above the horizon leaves the marker where it was.
void RaycastReticle::PlaceOnHorizon(const platform::Ray& view) {
    platform::Entity* offMesh = OffNavMeshReticleObject.Get();
    // A level ray never meets the plane, and its zero would be the divisor below.
    if (!ShowOffNavMeshReticle() || !offMesh || view.direction.y == 0.0f) {
        return;
    }
    // For a marker at 0.25, an eye at 1.5 and a direction falling by 0.5 per unit, this gives
    // -1.25 / -0.5 = 2.5 along the ray. A negative result means the plane lies behind the view.
    const float along = (offMesh->Position().y - view.origin.y) / view.direction.y;
    if (along <= 0.0f) {
        return;
    }
    offMesh->SetActive(true);
    offMesh->SetPositionAndRotation(view.origin + view.direction * along, glm::quat(1, 0, 0, 0));
}

}  // namespace tessel
