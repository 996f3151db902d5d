/*
 * Gathers the points to draw from a triangulation and keeps the marker objects that show them. A
 * point set pairs a hash set, which decides whether a point is new, with a vector that keeps the
 * order of first adding. A caller paints markers from index 0 upwards and then trims the list to
 * the number painted.
 */
#include "navmesh/ui/NavMeshMarkers.h"

#include <cstdint>
#include <cstring>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"

namespace Brightwarp::Navigation {

size_t NavMeshPointSet::Hash::operator()(const glm::vec3& p) const {
    uint32_t bits[3];
    std::memcpy(bits, &p, sizeof bits);
    size_t seed = 0;
    for (uint32_t b : bits) {
        seed ^= std::hash<uint32_t>()(b) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    }
    return seed;
}

bool NavMeshPointSet::Add(const glm::vec3& point) {
    // The insertion result decides whether the vector grows too, so set and vector stay the same
    // size.
    if (!m_Seen.insert(point).second) {
        return false;
    }
    m_Points.push_back(point);
    return true;
}

bool NavMeshPointSet::Contains(const glm::vec3& point) const {
    return m_Seen.contains(point);
}

void NavMeshMarkerList::Paint(platform::Entity* parent, const std::string& prefab, size_t index,
                              const glm::vec3& point, const platform::Color& color) {
    platform::Entity* marker = nullptr;
    // A slot can be in range yet hold a dead reference; it then gets a new marker in the same
    // place.
    if (index < m_Markers.size() && m_Markers[index]) {
        marker = m_Markers[index].Get();
        marker->SetPosition(point);
    } else {
        marker = platform::Instantiate(prefab, point, glm::quat(1, 0, 0, 0), parent);
        if (!marker) {
            return;
        }
        // Grows the list only when the index lies beyond its end: with 2 markers and index 4 it
        // becomes 5 long, and slots 2 and 3 stay empty.
        m_Markers.resize(std::max(m_Markers.size(), index + 1));
        m_Markers[index] = marker;
    }
    if (auto* renderer = marker->GetComponent<platform::MeshRenderer>()) {
        renderer->GetMaterial()->SetColor(color);
    }
}

void NavMeshMarkerList::TrimTo(size_t count) {
    while (m_Markers.size() > count) {
        if (m_Markers.back()) {
            platform::Destroy(m_Markers.back().Get());
        }
        m_Markers.pop_back();
    }
}

void NavMeshMarkerList::DestroyAll() {
    for (const auto& marker : m_Markers) {
        if (marker) {
            platform::Destroy(marker.Get());
        }
    }
    m_Markers.clear();
}

NavMeshPointSet NavMeshCorners::EdgePoints(platform::NavigationSystem& navigation,
                                           const platform::NavMeshTriangulation& triangulation) {
    NavMeshPointSet edges;
    for (const glm::vec3& vertex : triangulation.vertices) {
        platform::NavMeshHit hit;
        if (navigation.FindClosestEdge(vertex, hit, platform::kNavAllAreas)) {
            edges.Add(hit.position);
        }
    }
    return edges;
}

std::vector<glm::vec3> NavMeshCorners::WalkableCorners(const platform::NavMeshTriangulation& triangulation,
                                                       const NavMeshPointSet* onlyOnEdges) {
    NavMeshPointSet corners;
    for (size_t t = 0; t < triangulation.areas.size(); ++t) {
        if (triangulation.areas[t] != platform::kNavWalkableArea) {
            continue;
        }
        for (size_t k = 0; k < 3; ++k) {
            // Triangle t owns indices 3t to 3t + 2, so triangle 2 reads indices 6, 7 and 8.
            corners.Add(triangulation.vertices[triangulation.indices[3 * t + k]]);
        }
    }
    if (!onlyOnEdges) {
        return corners.Points();
    }
    std::vector<glm::vec3> onEdges;
    for (const glm::vec3& corner : corners.Points()) {
        // The match is exact: a corner counts only when some edge search returned its very
        // coordinates.
        if (onlyOnEdges->Contains(corner)) {
            onEdges.push_back(corner);
        }
    }
    return onEdges;
}

}  // namespace Brightwarp::Navigation
