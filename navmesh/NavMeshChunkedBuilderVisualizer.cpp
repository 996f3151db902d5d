/*
 * Redraws the link candidates between a chunk's volume and two equally large boxes beside it, one
 * along +X and one along +Z. UpdateVisualization takes the volume from WorldVolumeBounds, runs the
 * anchor search once per neighbour, and replaces the old drawing when both searches succeed.
 * AddMarker and AddEdge both record what they create in `markers`, so ClearMarkers removes points
 * and lines together. Initialize, or the fields it sets, must supply the volume first.
 */
#include "navmesh/NavMeshChunkedBuilderVisualizer.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"

namespace Brightwarp::Navigation {

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void NavMeshChunkedBuilderVisualizer::Initialize(const glm::vec3& center, const glm::vec3& size) {
    Center = center;
    Size = size;
}

// Computes the axis-aligned box around a transformed box. Each rotated axis is scaled by the full
// side length and the absolute values are summed, so `extent` holds full sizes, not halves. A size
// of (4, 2, 6) turned 90 degrees about Y gives (6, 2, 4). The zero fourth component keeps
// translation out of the axes.
platform::Bounds NavMeshChunkedBuilderVisualizer::GetWorldBounds(const glm::mat4& mat,
                                                                 const platform::Bounds& bounds) {
    const glm::vec3 center = glm::vec3(mat * glm::vec4(bounds.center, 1.0f));
    const glm::vec3 size = bounds.Size();
    const glm::vec3 extent = glm::abs(glm::vec3(mat * glm::vec4(1, 0, 0, 0))) * size.x +
                             glm::abs(glm::vec3(mat * glm::vec4(0, 1, 0, 0))) * size.y +
                             glm::abs(glm::vec3(mat * glm::vec4(0, 0, 1, 0))) * size.z;
    return platform::Bounds(center, extent);
}

platform::Bounds NavMeshChunkedBuilderVisualizer::WorldVolumeBounds() const {
    // A scale of one makes the object's own scale irrelevant: Size is read in world units.
    const glm::mat4 placement =
        platform::math::TrsMatrix(entity()->Position(), entity()->Rotation(), glm::vec3(1.0f));
    return GetWorldBounds(placement, platform::Bounds(Center, Size));
}

void NavMeshChunkedBuilderVisualizer::UpdateVisualization(
    const platform::NavMeshTriangulation& triangulation) {
    const platform::Bounds source = WorldVolumeBounds();
    const glm::vec3 size = source.Size();
    // Shifting by one full size makes the boxes share a face: a volume spanning -2 to 2 in X gets
    // a neighbour spanning 2 to 6.
    const platform::Bounds towardX(source.center + glm::vec3(size.x, 0, 0), size);
    const platform::Bounds towardZ(source.center + glm::vec3(0, 0, size.z), size);
    LinkCandidateSet alongX;
    LinkCandidateSet alongZ;
    const bool xOk = NavMeshChunkLinkUtils::IdentifyAnchors(triangulation, source, towardX, MaxPlaneDist,
                                                            kHeightTolerance, alongX);
    const bool zOk = NavMeshChunkLinkUtils::IdentifyAnchors(triangulation, source, towardZ, MaxPlaneDist,
                                                            kHeightTolerance, alongZ);
    // Returning before ClearMarkers leaves the previous drawing in place. Both searches have
    // already run, so the log can report both results.
    if (!xOk || !zOk) {
        platform::Log::Info(std::string("x ok or z ok failed: ") + TrueFalse(xOk) + " / " + TrueFalse(zOk));
        return;
    }
    ClearMarkers();
    for (const LinkCandidateSet* found : {&alongX, &alongZ}) {
        for (const LinkNodeCandidate& candidate : *found) {
            AddMarker(candidate.worldStart, ColorForEdge(candidate.fromEdge));
            // The end point lies on the neighbour's side of the shared border, so it takes the
            // colour of the opposite edge.
            AddMarker(candidate.worldEnd,
                      ColorForEdge(NavMeshChunkLinkUtils::OppositeEdge(candidate.fromEdge)));
            AddEdge(candidate.worldStart, candidate.worldEnd);
        }
    }
}

void NavMeshChunkedBuilderVisualizer::AddMarker(const glm::vec3& nodePosition, const platform::Color& c) {
    platform::Entity* marker = platform::Instantiate(
        VisualizationPrefab, nodePosition + glm::vec3(0, kRaise, 0), glm::quat(1, 0, 0, 0), entity());
    // A failed instantiation records nothing, so this end simply has no marker.
    if (!marker) {
        return;
    }
    if (auto* renderer = marker->GetComponent<platform::MeshRenderer>()) {
        renderer->GetMaterial()->SetColor(c);
    }
    markers.emplace_back(marker);
}

void NavMeshChunkedBuilderVisualizer::AddEdge(const glm::vec3& start, const glm::vec3& end) {
    // The same raise as in AddMarker, so the line ends meet the markers.
    const glm::vec3 from = start + glm::vec3(0, kRaise, 0);
    const glm::vec3 to = end + glm::vec3(0, kRaise, 0);
    platform::Entity* object =
        platform::Entity::Create(platform::math::ToText(from) + "->" + platform::math::ToText(to), entity());
    auto* line = object->AddComponent<platform::LineRenderer>();
    // White fading to black shows the direction, from the source chunk to its neighbour.
    line->startColor = platform::Color::White();
    line->endColor = platform::Color::Black();
    line->startWidth = 0.01f;
    line->endWidth = 0.01f;
    if (LineMaterial) {
        line->SetSharedMaterial(LineMaterial);
        line->GetMaterial()->SetColor(platform::Color::White());
    }
    line->SetPositions({from, to});
    markers.emplace_back(object);
}

void NavMeshChunkedBuilderVisualizer::ClearMarkers() {
    for (const auto& marker : markers) {
        // An entity may already be gone when its entry is visited.
        if (marker) {
            platform::Destroy(marker.Get());
        }
    }
    markers.clear();
}

// The first entry for the edge wins when there are duplicates; an edge without an entry is white.
platform::Color NavMeshChunkedBuilderVisualizer::ColorForEdge(ChunkEdge edge) const {
    for (const EdgeColor& entry : Colors) {
        if (entry.Edge == edge) {
            return entry.Color;
        }
    }
    return platform::Color::White();
}

}  // namespace Brightwarp::Navigation
