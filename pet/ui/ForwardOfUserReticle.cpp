/*
 * Keeps a marker on the ground a set distance ahead of the camera, updated late in each frame
 * while it is on. It probes downwards from a point ahead of the eye, then shows the marker at the
 * hit or at the nearest navigation mesh point. When a probe finds nothing, the marker stays as it
 * was.
 */
#include "pet/ui/ForwardOfUserReticle.h"

#include "app/rig/CameraController.h"
#include "pet/ui/ReticlePlacement.h"
#include "platform/core/Entity.h"
#include "platform/math/Vector.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace tessel {

void ForwardOfUserReticle::LateUpdate() {
    platform::Entity* marker = ReticleObject.Get();
    if (!IsOn()) {
        if (marker) {
            marker->SetActive(false);
        }
        return;
    }
    platform::Entity* eye = CameraController::MainCameraObj();
    if (!marker || !eye) {
        return;
    }
    // Flattened and normalised so that looking up or down does not change the distance ahead.
    const glm::vec3 ahead =
        platform::math::SafeNormalize(platform::math::ProjectOnPlane(eye->Forward(), {0, 1, 0}));
    const glm::vec3 probe = eye->Position() + ahead * desiredDistanceFromPlayer;
    const glm::vec3 down(0, -1, 0);
    platform::RaycastHit ground;
    // The thin ray goes first for an exact point. The sphere is cast when the ray misses, and can
    // catch ground slightly to the side.
    if (!platform::Physics::Raycast(probe, down, &ground, kGroundRayLength, LayersToRaycast) &&
        !platform::Physics::SphereCast(probe, kGroundSphereRadius, down, &ground, kGroundRayLength,
                                       LayersToRaycast)) {
        return;
    }
    if (!RaycastNavMeshOnly) {
        ReticlePlacement::ShowOnSurface(*marker, *entity(), ground.point, ground.normal);
        return;
    }
    if (auto onMesh = ReticlePlacement::NearestNavMeshPoint(ground.point)) {
        ReticlePlacement::ShowOnSurface(*marker, *entity(), onMesh->position, onMesh->normal);
    }
}

}  // namespace tessel
