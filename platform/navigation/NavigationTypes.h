#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/text/EnumNames.h"

namespace platform {

class Mesh;
class TerrainData;

// Navigation areas: 32 of them, one bit each in an area mask. Area 0 is walkable (cost 1), area 1
// is not walkable (never part of a mesh), area 2 is for jumps (cost 2).
constexpr int32_t kNavAreaCount = 32;
constexpr int32_t kNavWalkableArea = 0;
constexpr int32_t kNavNotWalkableArea = 1;
constexpr int32_t kNavJumpArea = 2;
constexpr int32_t kNavAllAreas = -1;

constexpr bool AreaInMask(int32_t area, int32_t areaMask) {
    return area >= 0 && area < kNavAreaCount && ((static_cast<uint32_t>(areaMask) >> area) & 1u) != 0;
}

// How one kind of agent is built for: its size and reach, and the resolution of its meshes.
struct NavAgentSettings {
    int32_t agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.75f;
    float agentSlope = 45.0f;  // steepest walkable slope, degrees
    float voxelSize = 0.1666667f;
    // A tile's width in voxels; without the override switch tiles are kDefaultTileSize voxels.
    int32_t tileSize = 256;
    bool overrideTileSize = false;
    float minRegionArea = 2.0f;  // square metres; smaller islands are dropped

    static constexpr int32_t kDefaultTileSize = 256;
    int32_t EffectiveTileSize() const { return overrideTileSize ? tileSize : kDefaultTileSize; }
};

enum class NavPathStatus : int32_t { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A link crossing on a path: the corner where it starts (the next corner is its end) and its id.
struct NavPathCrossing {
    size_t cornerIndex = 0;
    int32_t linkId = 0;
};

// A computed path: its status and its corners from the mapped start to the end.
struct NavMeshPath {
    NavPathStatus status = NavPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;
    std::vector<NavPathCrossing> crossings;

    void Clear() {
        status = NavPathStatus::PathInvalid;
        corners.clear();
        crossings.clear();
    }
};

// The answer of a point query.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    int32_t mask = 0;  // the area bit of the polygon hit
    bool hit = false;
};

// Every walkable polygon of every piece of data as triangles, vertices welded by exact position.
struct NavMeshTriangulation {
    std::vector<glm::vec3> vertices;
    std::vector<int32_t> indices;
    std::vector<int32_t> areas;  // one per triangle
};

// A link between two points of the meshes, placed by a position and rotation.
struct NavMeshLinkData {
    int32_t agentTypeID = 0;
    glm::vec3 startPosition{0.0f};
    glm::vec3 endPosition{0.0f};
    float width = 0.0f;
    float costModifier = -1.0f;  // <= 0: the area's cost
    bool bidirectional = true;
    int32_t area = kNavWalkableArea;
};

enum class NavSourceShape : int32_t { Mesh = 0, Terrain = 1 };

// One piece of geometry a build rasterises. The shape is held by shared ownership, so a source
// never dangles; the component is the one it was collected from (weak, may be gone).
struct NavBuildSource {
    NavSourceShape shape = NavSourceShape::Mesh;
    std::shared_ptr<const Mesh> sourceMesh;
    std::shared_ptr<const TerrainData> sourceTerrain;
    glm::mat4 transform{1.0f};
    int32_t area = kNavWalkableArea;
    Ref<Component> component;

    friend bool operator==(const NavBuildSource& a, const NavBuildSource& b) {
        return a.shape == b.shape && a.sourceMesh == b.sourceMesh && a.sourceTerrain == b.sourceTerrain &&
               a.transform == b.transform && a.area == b.area && a.component == b.component;
    }
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::NavPathStatus> {
    using Status = platform::NavPathStatus;
    static constexpr platform::EnumEntry<Status> entries[] = {{Status::PathComplete, "PathComplete"},
                                                              {Status::PathPartial, "PathPartial"},
                                                              {Status::PathInvalid, "PathInvalid"}};
};
