/*
 * Paints markers on the corners of the navigation mesh once a second until the local player is
 * ready, and picks a single spot on the mesh on request. The routine started in OnEnable runs
 * PaintPass, which asks for the triangulation each time and reuses the marker list by index. The
 * spot search is independent of the painting: it tries the camera's view first and falls back to
 * the mesh's interior.
 */
#include "navmesh/ui/NavMeshCreationParticlesGuide.h"

#include "navmesh/NavMeshSeams.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Brightwarp::Navigation {

namespace {

constexpr float kPickDistance = 100.0f;
constexpr float kSampleDistance = 1.0f;
constexpr int32_t kDefaultLayerMask = 1;

}  // namespace

void NavMeshCreationParticlesGuide::OnEnable() {
    drawVerticesCoroutine = StartRoutine(DrawVertices());
}

void NavMeshCreationParticlesGuide::OnDisable() {
    StopRoutine(drawVerticesCoroutine);
}

platform::Routine NavMeshCreationParticlesGuide::DrawVertices() {
    while (true) {
        PaintPass();
        // Checked after painting, so even a player who is ready at once leaves one full pass of
        // markers. With no player view found, painting goes on.
        const NavMeshPlayerView* player = tessel::Seam<NavMeshPlayerView>::Find();
        if (player && player->LocalPlayerIsReady()) {
            co_return;
        }
        co_await platform::WaitForSeconds(1);
    }
}

void NavMeshCreationParticlesGuide::PaintPass() {
    platform::NavigationSystem& navigation = platform::NavigationSystem::Of(*GetDevice());
    const platform::NavMeshTriangulation& triangulation = navigation.CalculateTriangulation();
    NavMeshPointSet edges;
    if (OnlyDrawEdges) {
        edges = NavMeshCorners::EdgePoints(navigation, triangulation);
    }
    size_t painted = 0;
    for (const glm::vec3& corner :
         NavMeshCorners::WalkableCorners(triangulation, OnlyDrawEdges ? &edges : nullptr)) {
        PaintNavMeshVertex(painted++, corner, platform::Color::Green());
    }
    // By now painted is the marker count: after a pass of 5 corners, a pass of 3 repaints indices
    // 0 to 2 and drops the other two.
    navMeshPointVisualizers.TrimTo(painted);
}

void NavMeshCreationParticlesGuide::PaintNavMeshVertex(size_t pointIndex, const glm::vec3& vertice,
                                                       const platform::Color& color) {
    navMeshPointVisualizers.Paint(entity(), NavMeshPointVizPrefab, pointIndex,
                                  vertice + glm::vec3(0, kCornerRaise, 0), color);
}

glm::vec3 NavMeshCreationParticlesGuide::PickANavMeshSpotForRabbit() {
    if (platform::Camera* camera = platform::Camera::Main()) {
        platform::RaycastHit hit;
        if (platform::Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f}), &hit, kPickDistance,
                                       kDefaultLayerMask)) {
            platform::NavMeshHit onMesh;
            if (platform::NavigationSystem::Of(*GetDevice())
                    .SamplePosition(hit.point, onMesh, kSampleDistance, platform::kNavAllAreas)) {
                return onMesh.position;
            }
        }
    }
    // Reached when there is no main camera, the ray hits nothing, or the hit has no mesh near it.
    return GetSpotInMiddleOfNavMesh();
}

glm::vec3 NavMeshCreationParticlesGuide::GetSpotInMiddleOfNavMesh() {
    platform::NavigationSystem& navigation = platform::NavigationSystem::Of(*GetDevice());
    glm::vec3 best{0.0f};
    // Starts below zero so that a vertex lying on the boundary, at distance 0, can still win when
    // none lies further in.
    float bestDistance = -1.0f;
    for (const glm::vec3& vertex : navigation.CalculateTriangulation().vertices) {
        platform::NavMeshHit edge;
        if (!navigation.FindClosestEdge(vertex, edge, platform::kNavAllAreas)) {
            continue;
        }
        const float distance = glm::distance(vertex, edge.position);
        if (distance >= bestDistance) {
            best = vertex;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Brightwarp::Navigation
