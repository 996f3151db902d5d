/*
 * Shows two areas as text and refreshes them each frame. Update looks up the scanned mesh anew
 * each time and takes its area from MeshAreaMonitor, or 0 when there is none, then sums the
 * triangles of the current navigation mesh. The two are measured differently: the first is the
 * rectangle around the scan, the second the surface itself, slopes included.
 */
#include "navmesh/diagnostics/DisplayMeshArea.h"

#include <string>

#include <glm/geometric.hpp>

#include "navmesh/ar/MeshAreaMonitor.h"
#include "platform/ar/ScannedMesh.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

namespace Brightwarp {
namespace {

void ShowArea(platform::Ref<platform::ui::Text>& text, float area) {
    // A text that is not set is skipped, so either display can be left out.
    if (platform::ui::Text* shown = text.Get()) {
        shown->SetText(platform::text::FormatNumber(area, "F1") + " sq meters");
    }
}

}  // namespace

float DisplayMeshArea::AreaOf(const platform::NavMeshTriangulation& triangulation) {
    const auto& vertices = triangulation.vertices;
    const auto& indices = triangulation.indices;
    auto valid = [&](size_t i) {
        return indices[i] >= 0 && static_cast<size_t>(indices[i]) < vertices.size();
    };
    float area = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // A triangle with an index outside the vertex list is left out of the sum; the loop bound
        // likewise drops one or two leftover indices at the end.
        if (!valid(i) || !valid(i + 1) || !valid(i + 2)) {
            continue;
        }
        const glm::vec3& a = vertices[static_cast<size_t>(indices[i])];
        const glm::vec3& b = vertices[static_cast<size_t>(indices[i + 1])];
        const glm::vec3& c = vertices[static_cast<size_t>(indices[i + 2])];
        // The cross product's length is the area of the parallelogram, so half of it is the
        // triangle: edges of 2 and 3 at a right angle give 3.
        area += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    return area;
}

void DisplayMeshArea::Update() {
    const platform::ar::ScannedMesh* scanned = platform::FindFirst<platform::ar::ScannedMesh>();
    ShowArea(meshAreaText, scanned ? MeshAreaMonitor::AreaOf(*scanned) : 0.0f);
    ShowArea(navMeshAreaText, AreaOf(platform::NavigationSystem::Current().CalculateTriangulation()));
}

}  // namespace Brightwarp
