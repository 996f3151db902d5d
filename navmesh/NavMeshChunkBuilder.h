#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "navmesh/NavMeshChunkLinkUtils.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/navigation/NavBuildOperation.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationTypes.h"

namespace platform {
class NavigationSurface;
}

namespace Brightwarp::Navigation {

class NavMeshSourceProvider;

// Owns the navigation mesh of one box of the chunk grid. It rebuilds the chunk through the
// navigation surface on its object whenever a registered provider's version grew or any provider
// went away, and holds the links that join the chunk to its +X and +Z neighbours.
class NavMeshChunkBuilder : public platform::Behaviour {
public:
    using ChunkBuildTimeDelegate = platform::Event<NavMeshChunkBuilder*, int32_t>;
    // The builder's buildVersion when a rebuild starts; the physics steps counted when it ends.
    static inline platform::PerDevice<ChunkBuildTimeDelegate> OnChunkRebuildStarted;
    static inline platform::PerDevice<ChunkBuildTimeDelegate> OnChunkRebuilt;

    float defaultRefreshRate = 0.25f;
    float maxPlaneLinkDist = 0.25f;
    float maxElevationForLink = 0.25f;
    int32_t buildVersion = -1;
    int32_t linkVersion = -1;
    std::vector<platform::NavLinkHandle> currentLinks;

    void Initialize(const glm::ivec3& id, const glm::vec3& center, const glm::vec3& size,
                    NavMeshSourceProvider* initialProvider);
    void AddProvider(NavMeshSourceProvider* provider);
    // Removes the points inside WorldBounds(); true when it removed any.
    bool RemoveOwnedPoints(std::vector<glm::vec3>& points) const;
    // The surface's volume under the object's position and rotation (not its scale).
    platform::Bounds WorldBounds() const;
    const glm::ivec3& Id() const { return id; }
    bool IsBusy() const { return buildJob && !buildJob->IsDone(); }
    bool NeedsBuilding() const;
    // The version of `provider` the last finished rebuild included (-1: none); nothing when it is not
    // registered.
    std::optional<int32_t> BuiltVersionOf(const NavMeshSourceProvider* provider) const;

    // Replaces the links to the +X and +Z neighbours with those found in `triangulation`.
    void UpdateLinks(const platform::NavMeshTriangulation& triangulation);
    // The same with the lookups of a link pass that relinks several chunks.
    void UpdateLinks(AnchorSearch& search);
    platform::NavLinkHandle AddLink(const LinkNodeCandidate& candidate);
    // The ends of the link for a pair across the face `plane` (its normal pointing into this chunk):
    // pairs farther apart than 0.025 reach 0.0125 beyond each anchor, and each end lies at least
    // 0.0125 on its own side of the face, so a link always joins the meshes on the two sides.
    static std::pair<glm::vec3, glm::vec3> LinkEnds(const LinkNodeCandidate& candidate,
                                                    const DividingPlane& plane);
    void HandleProviderRemoved(NavMeshSourceProvider* provider);

protected:
    void OnDestroy() override;

private:
    platform::Routine Refresh();
    void StartRebuild();
    void FinishRebuild(int32_t steps);
    void UpdateProviderDictionary();
    // The face toward the neighbour across `edge`, its normal pointing into this chunk.
    DividingPlane FacePlane(ChunkEdge edge) const;
    void RemoveCurrentLinks();
    const std::shared_ptr<platform::NavigationData>& MeshData();
    platform::NavigationSurface* Surface() const;

    std::shared_ptr<platform::NavBuildOperation> buildJob;
    std::vector<std::pair<platform::Ref<NavMeshSourceProvider>, int32_t>> providers;
    bool initialized = false;
    bool lostProviderSinceLastBuild = false;
    glm::ivec3 id{0};
    std::shared_ptr<platform::NavigationData> meshData;
    platform::NavDataHandle meshDataInstance;
    mutable platform::Ref<platform::NavigationSurface> surface;
};

}  // namespace Brightwarp::Navigation
