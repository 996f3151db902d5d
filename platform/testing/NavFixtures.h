#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Mesh.h"

namespace platform::testing {

// A small animal's agent: fine voxels, so link tolerances of a quarter metre are far coarser.
inline NavAgentSettings SmallAnimal() {
    NavAgentSettings settings;
    settings.agentRadius = 0.1f;
    settings.agentHeight = 0.3f;
    settings.agentClimb = 0.2f;
    settings.voxelSize = 0.1f / 3.0f;
    settings.minRegionArea = 0.05f;
    return settings;
}

// A box of `size` around `center`, as a build source.
inline NavBuildSource BoxSource(const glm::vec3& center, const glm::vec3& size) {
    static const std::shared_ptr<const Mesh> cube = Mesh::CreateCube();
    NavBuildSource source;
    source.sourceMesh = cube;
    source.transform = glm::scale(glm::translate(glm::mat4(1.0f), center), size);
    return source;
}

// A floor slab whose top is at `top`, spanning [min.x, max.x] x [min.z, max.z].
inline NavBuildSource FloorSource(float minX, float minZ, float maxX, float maxZ, float top = 0.0f) {
    return BoxSource({(minX + maxX) * 0.5f, top - 0.05f, (minZ + maxZ) * 0.5f},
                     {maxX - minX, 0.1f, maxZ - minZ});
}

// Builds `sources` inline into new data added to the system; returns its handle and the data.
struct BuiltData {
    std::shared_ptr<NavigationData> data;
    NavDataHandle handle;
};
inline BuiltData BuildInline(NavigationSystem& system, const std::vector<NavBuildSource>& sources,
                             const Bounds& bounds, const NavAgentSettings& settings = SmallAnimal()) {
    const NavBuildCompletion before = system.GetBuildCompletion();
    system.SetBuildCompletion(NavBuildCompletion::Inline);
    BuiltData built{std::make_shared<NavigationData>(), {}};
    system.UpdateNavMeshDataAsync(built.data, settings, sources, bounds);
    system.SetBuildCompletion(before);
    built.handle = system.AddNavMeshData(built.data);
    return built;
}

}  // namespace platform::testing
