#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace platform {
class Entity;
}

namespace tessel {

// Where to put things on the floor near the user or an object, found with physics casts.
class PlacementUtils {
public:
    // How far short of something ahead a spot in front of the camera stays.
    static constexpr float kClearanceBeforeObstacle = 0.2f;
    // Later tries of a floor spot look nearer, down this far against layer mask 1.
    static constexpr float kRetryRayHeight = 3.0f;
    static constexpr int32_t kRetryLayerMask = 1;
    static constexpr float kGroundCastLength = 5.0f;
    static constexpr int32_t kGroundLayerMask = 1;

    // A floor spot `dist` metres ahead of the camera in the horizontal plane, found by a ray down of
    // `rayHeight` metres against `layer` (a mask); tries halve the distance while it is above 0.1 m.
    static bool SpotInFrontOfCameraOnFloor(float dist, glm::vec3& position, int32_t layer, float rayHeight);
    // The target's position moved `forwardDelta` along its horizontal forward and `verticalDelta` up.
    static glm::vec3 SpotDirectlyInFrontOfTargetInXZ(const platform::Entity& target, float forwardDelta,
                                                     float verticalDelta);
    // The ground below a point: sphere casts down, wider each try, against physics colliders (not
    // the navigation mesh). `position` is left alone when nothing is found.
    static bool SpotBelowPointOnNavmesh(const glm::vec3& worldPoint, glm::vec3& position);
};

}  // namespace tessel
