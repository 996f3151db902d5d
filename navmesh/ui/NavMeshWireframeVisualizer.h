#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "navmesh/ui/NavMeshMarkers.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
class LineRenderer;
class Material;
}  // namespace platform

namespace Brightwarp::Navigation {

// A wireframe of the navigation mesh's walkable triangles, redrawn once a second while enabled, with
// green markers at their corners and markers at the jumps inserted into the pet's path. With
// OnlyDrawEdges only the red sides between two boundary corners are drawn. Lines and corner markers
// are reused by index; a reused line keeps its earlier colour.
class NavMeshWireframeVisualizer : public platform::Behaviour {
public:
    static constexpr float kCornerRaise = 0.02f;
    static constexpr float kJumpRaise = 0.03f;

    // One pass of the routine: triangulates the current mesh and draws it. A mesh unchanged since the
    // last pass, drawn with the same switches and with every object still there, is left as drawn.
    void DrawPass();
    // Draws one triangulation; `edges` are the boundary points (used with OnlyDrawEdges).
    void Draw(const platform::NavMeshTriangulation& triangulation, const NavMeshPointSet& edges);
    void HandleNavPointAdded(glm::vec3 startPos, glm::vec3 endPos);

    void DrawEdge(const glm::vec3& p1, const glm::vec3& p2, size_t lineRendererIndex,
                  const platform::Color& color);
    void DrawTriangle(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, size_t lineRendererIndex,
                      const platform::Color& color);
    void PaintNavMeshVertex(size_t pointIndex, const glm::vec3& vertice, const platform::Color& color);
    void AddJumpLinkVisualizer(const glm::vec3& vertice, const platform::Color& color);

    bool OnlyDrawEdges = false;
    bool DrawLines = true;
    bool DrawPoints = true;
    std::string NavMeshPointVizPrefab;
    std::shared_ptr<platform::Material> LineMaterial;

    std::vector<platform::Ref<platform::Entity>> jumpLinkVisualizers;
    NavMeshMarkerList navMeshPointVisualizers;
    std::vector<platform::Ref<platform::Entity>> lineRenderers;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine DrawVertices();
    platform::LineRenderer* LineAt(size_t index, const platform::Color& color);
    void TrimLines(size_t count);

    bool DrawnObjectsIntact() const;

    platform::RoutineHandle drawVerticesCoroutine;
    // What the last pass drew: the mesh's generation (0: nothing) and the switches.
    uint64_t drawnGeneration = 0;
    int drawnSwitches = -1;
};

}  // namespace Brightwarp::Navigation
