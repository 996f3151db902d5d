#pragma once

#include <glm/glm.hpp>
#include <string>

#include "navmesh/ui/NavMeshMarkers.h"
#include "platform/core/Behaviour.h"
#include "platform/routines/Routine.h"

namespace Brightwarp::Navigation {

// A cloud of green corner markers shown while the navigation mesh first forms: repainted once a second
// until the pet experience's local player is ready, then left as it was.
class NavMeshCreationParticlesGuide : public platform::Behaviour {
public:
    static constexpr float kCornerRaise = 0.02f;

    // One pass: paints the walkable corners (only the boundary ones with OnlyDrawEdges).
    void PaintPass();
    void PaintNavMeshVertex(size_t pointIndex, const glm::vec3& vertice, const platform::Color& color);

    // Where the user looks, on the mesh: the ray through the middle of the main camera's view against
    // the default layer up to 100, sampled onto the mesh within 1; else GetSpotInMiddleOfNavMesh.
    glm::vec3 PickANavMeshSpotForRabbit();
    // The vertex farthest from the mesh's boundary (later ones win ties); zero when none qualifies.
    glm::vec3 GetSpotInMiddleOfNavMesh();

    bool OnlyDrawEdges = false;
    std::string NavMeshPointVizPrefab;
    NavMeshMarkerList navMeshPointVisualizers;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine DrawVertices();

    platform::RoutineHandle drawVerticesCoroutine;
};

}  // namespace Brightwarp::Navigation
