/*
 * Finds places for objects relative to the camera, a target or a point, using physics casts where
 * ground is needed. The two searches that can fail return false and loosen their terms between
 * tries: one comes closer to the camera, the other widens its sphere.
 */
#include "pet/tools/PlacementUtils.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "app/rig/CameraController.h"
#include "platform/core/Entity.h"
#include "platform/math/Vector.h"
#include "platform/physics/Physics.h"

namespace tessel {
namespace {

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
const glm::vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr float kSmallestTry = 0.1f;
constexpr float kFirstGroundRadius = 0.25f;
constexpr float kGroundRadiusStep = 0.15f;
constexpr float kWidestGroundRadius = 1.5f;

glm::vec3 Flattened(const glm::vec3& direction) {
    return {direction.x, 0.0f, direction.z};
}

// The candidate `dist` ahead, pulled back before anything the camera looks at nearer than that
// (never behind the camera).
glm::vec3 CandidateAhead(const platform::Entity& camera, float dist) {
    const glm::vec3 eye = camera.Position();
    const glm::vec3 forward = camera.Forward();
    const glm::vec3 flatForward = Flattened(forward);
    // The flattened direction isn't normalised, so looking down shortens the reach: 60 degrees
    // down at a dist of 2 gives a candidate 1 m ahead.
    glm::vec3 candidate = eye + dist * flatForward;
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(eye, forward, &hit) && hit.distance < dist) {
        const float flatLength = glm::length(flatForward);
        // Multiplying by flatLength turns the distance along the view into distance along the
        // floor; the clearance is then taken off, and the maximum with 0 keeps the spot from going
        // behind the eye.
        const float ahead =
            std::max(0.0f, hit.distance * flatLength - PlacementUtils::kClearanceBeforeObstacle);
        candidate = eye + platform::math::SafeNormalize(flatForward) * ahead;
    }
    return candidate;
}

}  // namespace

bool PlacementUtils::SpotInFrontOfCameraOnFloor(float dist, glm::vec3& position, int32_t layer,
                                                float rayHeight) {
    const platform::Entity* camera = CameraController::MainCameraObj();
    if (!camera) {
        position = glm::vec3(0.0f);
        return false;
    }
    for (;;) {
        platform::RaycastHit hit;
        if (platform::Physics::Raycast(CandidateAhead(*camera, dist), kDown, &hit, rayHeight, layer)) {
            position = hit.point;
            return true;
        }
        // From a dist of 1 the tries are 1, 0.5, 0.25, 0.125 and 0.0625, then it gives up and
        // leaves position as the caller set it.
        if (dist <= kSmallestTry) {
            return false;
        }
        dist *= 0.5f;
        // The caller's layer and ray height count only for the first try; later ones use the retry
        // constants.
        layer = kRetryLayerMask;
        rayHeight = kRetryRayHeight;
    }
}

glm::vec3 PlacementUtils::SpotDirectlyInFrontOfTargetInXZ(const platform::Entity& target, float forwardDelta,
                                                          float verticalDelta) {
    const glm::vec3 forward = platform::math::SafeNormalize(Flattened(target.Forward()));
    return target.Position() + forward * forwardDelta + kUp * verticalDelta;
}

bool PlacementUtils::SpotBelowPointOnNavmesh(const glm::vec3& worldPoint, glm::vec3& position) {
    for (int step = 0;; ++step) {
        const float radius = kFirstGroundRadius + kGroundRadiusStep * static_cast<float>(step);
        // Radii grow from 0.25 by 0.15 up to 1.45, nine casts in all; the smallest sphere that
        // touches ground wins, which keeps the hit close to straight below.
        if (radius >= kWidestGroundRadius) {
            return false;
        }
        platform::RaycastHit hit;
        if (platform::Physics::SphereCast(worldPoint, radius, kDown, &hit, kGroundCastLength,
                                          kGroundLayerMask)) {
            position = hit.point;
            return true;
        }
    }
}

}  // namespace tessel
