#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/navigation/NavMeshContent.h"
#include "platform/navigation/NavigationTypes.h"

namespace platform {

class CancelToken;

// One source's triangles, copied on the main thread so the build never reads live objects.
struct NavBuildGeometry {
    std::vector<glm::vec3> vertices;  // in the source's local space
    std::vector<int32_t> indices;
    glm::mat4 transform{1.0f};
    int32_t area = kNavWalkableArea;
};

struct NavBuildInput {
    NavAgentSettings settings;
    Bounds bounds;
    std::vector<NavBuildGeometry> geometry;
};

struct NavBuildOutcome {
    std::shared_ptr<const NavMeshContent> content;  // null when cancelled or failed
    bool cancelled = false;
    std::string error;
};

// Builds Detour meshes from triangles with Recast, tile by tile. The mesh reaches the faces of the
// build box: every tile is rasterised with a border of the agent radius plus three voxels of
// geometry around it, so neither the box's faces nor tile seams are eroded. Tiles that no triangle
// touches are skipped, so far-apart geometry costs no more than near geometry.
class NavMeshBuilder {
public:
    // The most voxel columns one build may cover; larger builds are refused.
    static constexpr int64_t kMaxColumns = int64_t{1} << 25;

    // Why a build of these settings over these bounds cannot run, or "" when it can.
    static std::string CheckInputs(const NavAgentSettings& settings, const Bounds& bounds);
    // Copies the sources' triangles (main thread).
    static NavBuildInput PrepareInput(const NavAgentSettings& settings,
                                      const std::vector<NavBuildSource>& sources, const Bounds& bounds);
    // Runs the build; any thread. Polls `token` between tiles when given.
    static NavBuildOutcome Build(const NavBuildInput& input, const CancelToken* token = nullptr);
};

}  // namespace platform
