/*
 * Draws the walkable triangles as line objects and corner markers, and adds markers for the jumps
 * it is told about. Enabling starts a routine that runs a pass, waits a second and repeats. A pass
 * fetches the triangulation, compares it with what is already shown and, if something differs,
 * hands it on to be drawn. Drawing fills lines and markers from index 0 and then trims both lists
 * to the number used. Jump markers stand outside that cycle and stay in place when the view is
 * disabled.
 */
#include "navmesh/ui/NavMeshWireframeVisualizer.h"

#include <algorithm>

#include "navmesh/NavMeshSeams.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"

namespace Brightwarp::Navigation {

void NavMeshWireframeVisualizer::OnEnable() {
    drawVerticesCoroutine = StartRoutine(DrawVertices());
    NavMeshPlayerView::OnNavPathModified->Add(this, &NavMeshWireframeVisualizer::HandleNavPointAdded);
}

void NavMeshWireframeVisualizer::OnDisable() {
    StopRoutine(drawVerticesCoroutine);
    // Forgets what was drawn, so the first pass after enabling again redraws an unchanged mesh.
    // Without this the emptied lists would pass as intact, since all_of is true for an empty
    // range, and the view could stay blank.
    drawnGeneration = 0;
    for (const auto& line : lineRenderers) {
        if (line) {
            platform::Destroy(line.Get());
        }
    }
    lineRenderers.clear();
    navMeshPointVisualizers.DestroyAll();
    NavMeshPlayerView::OnNavPathModified->Remove(this, &NavMeshWireframeVisualizer::HandleNavPointAdded);
}

platform::Routine NavMeshWireframeVisualizer::DrawVertices() {
    while (true) {
        DrawPass();
        co_await platform::WaitForSeconds(1);
    }
}

// A dead reference means that an object was destroyed elsewhere. The pass then redraws even an
// unchanged mesh, and the empty slot is filled again.
bool NavMeshWireframeVisualizer::DrawnObjectsIntact() const {
    auto alive = [](const auto& ref) { return static_cast<bool>(ref); };
    return std::all_of(lineRenderers.begin(), lineRenderers.end(), alive) &&
           std::all_of(navMeshPointVisualizers.Markers().begin(), navMeshPointVisualizers.Markers().end(),
                       alive);
}

void NavMeshWireframeVisualizer::DrawPass() {
    platform::NavigationSystem& navigation = platform::NavigationSystem::Of(*GetDevice());
    const platform::NavMeshTriangulation& triangulation = navigation.CalculateTriangulation();
    // Packs the switches into one number, so a single comparison notices a change in any of them:
    // lines and points without the edge option give 2 | 4 = 6. The result is never -1, the
    // starting value, so the first pass always draws.
    const int switches = (OnlyDrawEdges ? 1 : 0) | (DrawLines ? 2 : 0) | (DrawPoints ? 4 : 0);
    if (navigation.MeshGeneration() == drawnGeneration && switches == drawnSwitches && DrawnObjectsIntact()) {
        return;
    }
    drawnGeneration = navigation.MeshGeneration();
    drawnSwitches = switches;
    NavMeshPointSet edges;
    // Finding the boundary points takes one search per vertex, so it is skipped when they would
    // not be used.
    if (OnlyDrawEdges) {
        edges = NavMeshCorners::EdgePoints(navigation, triangulation);
    }
    Draw(triangulation, edges);
}

void NavMeshWireframeVisualizer::Draw(const platform::NavMeshTriangulation& triangulation,
                                      const NavMeshPointSet& edges) {
    size_t lines = 0;
    if (DrawLines) {
        for (size_t t = 0; t < triangulation.areas.size(); ++t) {
            if (triangulation.areas[t] != platform::kNavWalkableArea) {
                continue;
            }
            const glm::vec3& a = triangulation.vertices[triangulation.indices[3 * t]];
            const glm::vec3& b = triangulation.vertices[triangulation.indices[3 * t + 1]];
            const glm::vec3& c = triangulation.vertices[triangulation.indices[3 * t + 2]];
            if (!OnlyDrawEdges) {
                DrawTriangle(a, b, c, lines++, platform::Color::White());
                continue;
            }
            const bool onA = edges.Contains(a), onB = edges.Contains(b), onC = edges.Contains(c);
            // A side is drawn when both its ends are boundary points, even if the side itself runs
            // through the mesh. Two such corners give one line, three give three.
            if (onA && onB) {
                DrawEdge(a, b, lines++, platform::Color::Red());
            }
            if (onA && onC) {
                DrawEdge(a, c, lines++, platform::Color::Red());
            }
            if (onB && onC) {
                DrawEdge(b, c, lines++, platform::Color::Red());
            }
        }
    }
    // Also runs with DrawLines off: the count is then 0 and lines from earlier passes are removed.
    TrimLines(lines);
    size_t painted = 0;
    if (DrawPoints) {
        for (const glm::vec3& corner :
             NavMeshCorners::WalkableCorners(triangulation, OnlyDrawEdges ? &edges : nullptr)) {
            PaintNavMeshVertex(painted++, corner, platform::Color::Green());
        }
    }
    navMeshPointVisualizers.TrimTo(painted);
}

platform::LineRenderer* NavMeshWireframeVisualizer::LineAt(size_t index, const platform::Color& color) {
    if (index < lineRenderers.size() && lineRenderers[index]) {
        return lineRenderers[index]->GetComponent<platform::LineRenderer>();
    }
    platform::Entity* object = platform::Entity::Create("NavMesh Line Renderer", entity());
    auto* line = object->AddComponent<platform::LineRenderer>();
    line->startColor = color;
    line->endColor = color;
    line->startWidth = 0.001f;
    line->endWidth = 0.001f;
    if (LineMaterial) {
        line->SetSharedMaterial(LineMaterial);
    }
    // The colour is set after the shared material is chosen; the other way round, the later
    // material would replace the coloured one.
    line->GetMaterial()->SetColor(color);
    lineRenderers.resize(std::max(lineRenderers.size(), index + 1));
    lineRenderers[index] = object;
    return line;
}

void NavMeshWireframeVisualizer::TrimLines(size_t count) {
    while (lineRenderers.size() > count) {
        if (lineRenderers.back()) {
            platform::Destroy(lineRenderers.back().Get());
        }
        lineRenderers.pop_back();
    }
}

void NavMeshWireframeVisualizer::DrawEdge(const glm::vec3& p1, const glm::vec3& p2, size_t lineRendererIndex,
                                          const platform::Color& color) {
    LineAt(lineRendererIndex, color)->SetPositions({p1, p2});
}

void NavMeshWireframeVisualizer::DrawTriangle(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                              size_t lineRendererIndex, const platform::Color& color) {
    // The first corner is repeated to close the outline; three positions would leave the side from
    // p3 to p1 undrawn.
    LineAt(lineRendererIndex, color)->SetPositions({p1, p2, p3, p1});
}

void NavMeshWireframeVisualizer::PaintNavMeshVertex(size_t pointIndex, const glm::vec3& vertice,
                                                    const platform::Color& color) {
    // Corners are raised less than jump markers, 0.02 against 0.03, so the two do not coincide at
    // the same point.
    navMeshPointVisualizers.Paint(entity(), NavMeshPointVizPrefab, pointIndex,
                                  vertice + glm::vec3(0, kCornerRaise, 0), color);
}

void NavMeshWireframeVisualizer::AddJumpLinkVisualizer(const glm::vec3& vertice,
                                                       const platform::Color& color) {
    // Made directly and not through the marker list, because a pass trims that list by index and
    // would remove jump markers as surplus.
    platform::Entity* marker = platform::Instantiate(
        NavMeshPointVizPrefab, vertice + glm::vec3(0, kJumpRaise, 0), glm::quat(1, 0, 0, 0), entity());
    if (!marker) {
        return;
    }
    if (auto* renderer = marker->GetComponent<platform::MeshRenderer>()) {
        renderer->GetMaterial()->SetColor(color);
    }
    jumpLinkVisualizers.emplace_back(marker);
}

void NavMeshWireframeVisualizer::HandleNavPointAdded(glm::vec3 startPos, glm::vec3 endPos) {
    AddJumpLinkVisualizer(startPos, platform::Color::Yellow());
    AddJumpLinkVisualizer(endPos, platform::Color::Red());
}

}  // namespace Brightwarp::Navigation
