#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "navmesh/IChunkBuildVisualizer.h"
#include "navmesh/NavMeshChunkLinkUtils.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

namespace platform {
class Entity;
class Material;
}  // namespace platform

namespace Brightwarp::Navigation {

struct EdgeColor {
    ChunkEdge Edge = ChunkEdge::Unknown;
    platform::Color Color = platform::Color::White();
};

// The debug view of one chunk of the grid: after each link pass, the anchor pairs the link search
// finds toward the chunk's +X and +Z neighbours, a coloured marker at each end and a line between
// them. It searches with a height tolerance of 0.35 where the builder links with 0.25, so it can show
// pairs that get no link. The coordinator makes one per chunk only while it visualises.
class NavMeshChunkedBuilderVisualizer : public platform::Behaviour, public IChunkBuildVisualizer {
public:
    static constexpr float kHeightTolerance = 0.35f;
    static constexpr float kRaise = 0.1f;

    void Initialize(const glm::vec3& center, const glm::vec3& size) override;
    void UpdateVisualization(const platform::NavMeshTriangulation& triangulation) override;

    platform::Bounds WorldVolumeBounds() const;
    static platform::Bounds GetWorldBounds(const glm::mat4& mat, const platform::Bounds& bounds);

    void AddMarker(const glm::vec3& nodePosition, const platform::Color& c);
    void AddEdge(const glm::vec3& start, const glm::vec3& end);
    void ClearMarkers();
    platform::Color ColorForEdge(ChunkEdge edge) const;

    std::string VisualizationPrefab;
    std::shared_ptr<platform::Material> LineMaterial;
    glm::vec3 Size{0.0f};
    glm::vec3 Center{0.0f};
    float MaxPlaneDist = 0.25f;
    std::vector<EdgeColor> Colors;
    std::vector<platform::Ref<platform::Entity>> markers;
};

}  // namespace Brightwarp::Navigation
