/*
 * Finds mesh points near a position and lays markers on surfaces, for the reticles to share.
 */
#include "pet/ui/ReticlePlacement.h"

#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"
#include "platform/navigation/NavigationSystem.h"

namespace tessel::ReticlePlacement {

std::optional<platform::NavMeshHit> NearestNavMeshPoint(const glm::vec3& point, float radius) {
    platform::NavMeshHit hit;
    if (!platform::NavigationSystem::Current().SamplePosition(point, hit, radius, platform::kNavAllAreas)) {
        return std::nullopt;
    }
    return hit;
}

void ShowOnSurface(platform::Entity& marker, const platform::Entity& reference, const glm::vec3& point,
                   const glm::vec3& normal, const platform::Entity* liftAlong) {
    marker.SetActive(true);
    // The tilt is applied after the reference's rotation, so on level ground under an upright
    // reference the marker simply keeps the reference's heading.
    marker.SetRotation(platform::math::FromToRotation(reference.Up(), normal) * reference.Rotation());
    // Read after the rotation is set, since the marker's own up depends on it.
    const glm::vec3 up = liftAlong ? liftAlong->Up() : marker.Up();
    marker.SetPosition(point + up * kLift);
}

}  // namespace tessel::ReticlePlacement
