#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/navigation/NavigationTypes.h"

namespace platform {
class Entity;
}

namespace tessel::ReticlePlacement {

// How far above the surface a marker floats, so it never fights with the floor it lies on.
inline constexpr float kLift = 0.01f;
// How far from a surface point the navigation mesh may be for a marker to snap onto it.
inline constexpr float kNavMeshSnapRadius = 1.0f;

// The nearest point of the current device's navigation mesh within `radius` of `point` (all areas).
std::optional<platform::NavMeshHit> NearestNavMeshPoint(const glm::vec3& point,
                                                        float radius = kNavMeshSnapRadius);

// Shows `marker` lying on a surface: turned by the rotation that carries `reference`'s up onto
// `normal`, applied on top of `reference`'s rotation, and placed at `point` lifted along the up of
// `liftAlong` (the marker itself when null).
void ShowOnSurface(platform::Entity& marker, const platform::Entity& reference, const glm::vec3& point,
                   const glm::vec3& normal, const platform::Entity* liftAlong = nullptr);

}  // namespace tessel::ReticlePlacement
