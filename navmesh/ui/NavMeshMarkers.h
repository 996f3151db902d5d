#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/navigation/NavigationTypes.h"

namespace platform {
class Entity;
class NavigationSystem;
}  // namespace platform

namespace Brightwarp::Navigation {

// Points in the order first added, each once (exact coordinates), with a hashed look-up.
class NavMeshPointSet {
public:
    bool Add(const glm::vec3& point);
    bool Contains(const glm::vec3& point) const;
    const std::vector<glm::vec3>& Points() const { return m_Points; }
    bool Empty() const { return m_Points.empty(); }

private:
    struct Hash {
        size_t operator()(const glm::vec3& p) const;
    };
    std::unordered_set<glm::vec3, Hash> m_Seen;
    std::vector<glm::vec3> m_Points;
};

// Markers made from a template and reused by index from pass to pass: a mesh that changes little
// makes no new objects, and only the surplus is destroyed, from the end.
class NavMeshMarkerList {
public:
    // Marker number `index` at `point` (a new one as the parent's child when there are not enough),
    // its mesh renderer coloured.
    void Paint(platform::Entity* parent, const std::string& prefab, size_t index, const glm::vec3& point,
               const platform::Color& color);
    void TrimTo(size_t count);
    void DestroyAll();
    size_t Count() const { return m_Markers.size(); }
    const std::vector<platform::Ref<platform::Entity>>& Markers() const { return m_Markers; }

private:
    std::vector<platform::Ref<platform::Entity>> m_Markers;
};

// The points the navigation views draw from a triangulation: the closest boundary point of every
// vertex, and the corners of the walkable (area 0) triangles.
struct NavMeshCorners {
    static NavMeshPointSet EdgePoints(platform::NavigationSystem& navigation,
                                      const platform::NavMeshTriangulation& triangulation);
    // With `onlyOnEdges`, only the corners that are edge points.
    static std::vector<glm::vec3> WalkableCorners(const platform::NavMeshTriangulation& triangulation,
                                                  const NavMeshPointSet* onlyOnEdges);
};

}  // namespace Brightwarp::Navigation
