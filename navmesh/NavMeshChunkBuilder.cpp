/*
 * Keeps the navigation mesh of one chunk current and joins it to its neighbours. The Refresh
 * routine polls the registered providers, starts a build when one has a newer version or has been
 * lost, and waits for it in fixed steps. Each finished build raises buildVersion, the signal that
 * links are due; UpdateLinks, called from outside, then replaces the links and copies that number
 * into linkVersion. Links are refused while a build runs, and Initialize must come before all of
 * this because it sets the box that the other methods read.
 */
#include "navmesh/NavMeshChunkBuilder.h"

#include <algorithm>

#include "navmesh/NavMeshSourceProvider.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/navigation/NavigationSystem.h"

namespace Brightwarp::Navigation {
namespace {

// Links between chunks join the ends of the meshes for the default agent.
constexpr int32_t kLinkAgentType = 0;
constexpr float kLinkWidth = 1.0f;
// Pairs farther apart than this are lengthened by kLinkOverlap at each end, so the link's ends reach
// into the meshes on both sides.
constexpr float kMinLengthToExtend = 0.025f;
// Also the least distance LinkEnds leaves between each end and the face, so a finished link spans
// at least 2.5 cm across it.
constexpr float kLinkOverlap = 0.0125f;

}  // namespace

// Takes effect once; a second call is logged and changes nothing. The surface gets its box first,
// since WorldBounds, and through it RemoveOwnedPoints and the link search, depends on it.
void NavMeshChunkBuilder::Initialize(const glm::ivec3& chunkId, const glm::vec3& center,
                                     const glm::vec3& size, NavMeshSourceProvider* initialProvider) {
    if (initialized) {
        platform::Log::Error("Attempt to initialize a chunk bulder 2x");
        return;
    }
    initialized = true;
    id = chunkId;
    if (platform::NavigationSurface* chunkSurface = Surface()) {
        chunkSurface->SetCenter(center);
        chunkSurface->SetSize(size);
    }
    AddProvider(initialProvider);
    NavMeshSourceProvider::OnProviderRemoved->Add(this, &NavMeshChunkBuilder::HandleProviderRemoved);
    StartRoutine(Refresh());
}

void NavMeshChunkBuilder::AddProvider(NavMeshSourceProvider* provider) {
    // This tests whether the optional holds a value, not the number in it: a provider registered
    // at -1 and never built still counts as known and is not added twice.
    if (!provider || BuiltVersionOf(provider)) {
        return;
    }
    // -1 lies below any version from 0 up, so such a provider makes NeedsBuilding true at the next
    // check.
    providers.emplace_back(provider, -1);
    provider->AddClient(this);
}

std::optional<int32_t> NavMeshChunkBuilder::BuiltVersionOf(const NavMeshSourceProvider* provider) const {
    for (const auto& [registered, built] : providers) {
        if (registered.Raw() == provider) {
            return built;
        }
    }
    return std::nullopt;
}

// Takes the covered points out of the caller's list and tells whether there were any, so the next
// builder asked sees only what is left.
bool NavMeshChunkBuilder::RemoveOwnedPoints(std::vector<glm::vec3>& points) const {
    const platform::Bounds bounds = WorldBounds();
    return std::erase_if(points, [&bounds](const glm::vec3& point) { return bounds.Contains(point); }) > 0;
}

platform::Bounds NavMeshChunkBuilder::WorldBounds() const {
    platform::NavigationSurface* chunkSurface = Surface();
    return chunkSurface ? chunkSurface->WorldVolumeBounds() : platform::Bounds();
}

bool NavMeshChunkBuilder::NeedsBuilding() const {
    if (IsBusy()) {
        return false;
    }
    // A lost provider has left the list, so no version comparison could reveal that its geometry
    // must go; the flag stands in for it.
    if (lostProviderSinceLastBuild) {
        return true;
    }
    return std::any_of(providers.begin(), providers.end(), [](const auto& entry) {
        return entry.first && entry.first->Version() > entry.second;
    });
}

platform::Routine NavMeshChunkBuilder::Refresh() {
    // Delays the first check to a fixed step after Initialize, so providers added in the meantime
    // are already in the list.
    co_await platform::NextFixedStep();
    while (true) {
        if (NeedsBuilding()) {
            StartRebuild();
            // Counting starts at 1, so a build that is done at once is reported to OnChunkRebuilt
            // as one step.
            int32_t steps = 1;
            while (IsBusy()) {
                ++steps;
                co_await platform::NextFixedStep();
            }
            FinishRebuild(steps);
        }
        co_await platform::WaitForSeconds(defaultRefreshRate);
        co_await platform::NextFixedStep();
    }
}

void NavMeshChunkBuilder::StartRebuild() {
    if (!OnChunkRebuildStarted->Empty()) {
        // Listeners get the number of the last finished build here, one less than buildVersion
        // will be when OnChunkRebuilt fires.
        OnChunkRebuildStarted->Invoke(this, buildVersion);
    }
    platform::NavigationSurface* chunkSurface = Surface();
    buildJob = chunkSurface ? chunkSurface->UpdateNavMesh(MeshData()) : nullptr;
}

// Everything is brought up to date before the event, so a listener already sees the new
// buildVersion and the recorded provider versions. The raised number also puts the chunk into the
// next link pass.
void NavMeshChunkBuilder::FinishRebuild(int32_t steps) {
    lostProviderSinceLastBuild = false;
    ++buildVersion;
    UpdateProviderDictionary();
    if (!OnChunkRebuilt->Empty()) {
        OnChunkRebuilt->Invoke(this, steps);
    }
}

void NavMeshChunkBuilder::UpdateProviderDictionary() {
    for (auto& [provider, built] : providers) {
        if (provider) {
            built = provider->Version();
        }
    }
}

void NavMeshChunkBuilder::HandleProviderRemoved(NavMeshSourceProvider* provider) {
    std::erase_if(providers, [provider](const auto& entry) { return entry.first.Raw() == provider; });
    provider->RemoveClient(this);
    lostProviderSinceLastBuild = true;
}

// Created and registered on first use, then reused: later builds update the same data, and the one
// instance handle is enough for OnDestroy to remove it.
const std::shared_ptr<platform::NavigationData>& NavMeshChunkBuilder::MeshData() {
    if (!meshData) {
        meshData = std::make_shared<platform::NavigationData>();
        meshDataInstance = platform::NavigationSystem::Of(*GetDevice()).AddNavMeshData(meshData, this);
    }
    return meshData;
}

platform::NavigationSurface* NavMeshChunkBuilder::Surface() const {
    if (!surface) {
        surface = entity()->GetComponent<platform::NavigationSurface>();
    }
    return surface.Get();
}

// For relinking a single chunk. A pass over several chunks shares one search through the other
// overload.
void NavMeshChunkBuilder::UpdateLinks(const platform::NavMeshTriangulation& triangulation) {
    AnchorSearch search(triangulation, WorldBounds().Size());
    UpdateLinks(search);
}

void NavMeshChunkBuilder::UpdateLinks(AnchorSearch& search) {
    // Leaves both the old links and linkVersion as they are; when the build finishes, buildVersion
    // rises and the chunk is due again.
    if (IsBusy()) {
        return;
    }
    RemoveCurrentLinks();
    const platform::Bounds source = WorldBounds();
    const glm::vec3 size = source.Size();
    // The neighbour's box is this one moved by its own size: centre 1.5 and size 3 give centre
    // 4.5, the box from 3 to 6. Only +X and +Z are searched, so two neighbours do not both link
    // their shared face.
    const platform::Bounds towardX(source.center + glm::vec3(size.x, 0, 0), size);
    const platform::Bounds towardZ(source.center + glm::vec3(0, 0, size.z), size);
    LinkCandidateSet alongX;
    LinkCandidateSet alongZ;
    NavMeshChunkLinkUtils::IdentifyAnchors(search, source, towardX, maxPlaneLinkDist, maxElevationForLink,
                                           alongX);
    NavMeshChunkLinkUtils::IdentifyAnchors(search, source, towardZ, maxPlaneLinkDist, maxElevationForLink,
                                           alongZ);
    for (const LinkCandidateSet* found : {&alongX, &alongZ}) {
        for (const LinkNodeCandidate& candidate : *found) {
            currentLinks.push_back(AddLink(candidate));
        }
    }
    // Set even if no candidate was found, or a chunk at the outer rim would be searched again in
    // every pass.
    linkVersion = buildVersion;
}

// The plane's positive side must be the side of the start. With the face at x = 3, ends at 2.9 and
// 3.1 are stretched to 2.8875 and 3.1125. Two ends both at x = 3 skip the stretch, which also
// avoids normalizing a zero vector, and are pushed apart to 2.9875 and 3.0125.
std::pair<glm::vec3, glm::vec3> NavMeshChunkBuilder::LinkEnds(const LinkNodeCandidate& candidate,
                                                              const DividingPlane& plane) {
    glm::vec3 start = candidate.worldStart;
    glm::vec3 end = candidate.worldEnd;
    if (glm::distance(start, end) > kMinLengthToExtend) {
        const glm::vec3 outward = glm::normalize(start - end);
        start += kLinkOverlap * outward;
        end -= kLinkOverlap * outward;
    }
    // Neighbouring chunks' meshes meet on the face itself, so their anchors may lie on it (or a
    // rounding error beyond it); a link between such points would attach both ends to one mesh.
    const float startSide = plane.GetDistanceToPoint(start);
    if (startSide < kLinkOverlap) {
        start += (kLinkOverlap - startSide) * plane.normal;
    }
    const float endSide = plane.GetDistanceToPoint(end);
    if (endSide > -kLinkOverlap) {
        end -= (endSide + kLinkOverlap) * plane.normal;
    }
    return {start, end};
}

DividingPlane NavMeshChunkBuilder::FacePlane(ChunkEdge edge) const {
    // The way to the neighbour across each edge, in the order of ChunkEdge.
    static constexpr glm::vec3 kAcross[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    const platform::Bounds source = WorldBounds();
    const auto index = static_cast<size_t>(edge);
    // Multiplied by the size axis by axis, this moves the centre by one chunk: index 2 with a 3 m
    // chunk gives +3 on z.
    const glm::vec3 across = index < std::size(kAcross) ? kAcross[index] : glm::vec3(0.0f);
    DividingPlane plane;
    NavMeshChunkLinkUtils::MakePlane(
        source, platform::Bounds(source.center + across * source.Size(), source.Size()), plane);
    return plane;
}

platform::NavLinkHandle NavMeshChunkBuilder::AddLink(const LinkNodeCandidate& candidate) {
    const auto [start, end] = LinkEnds(candidate, FacePlane(candidate.fromEdge));
    platform::NavMeshLinkData link;
    link.agentTypeID = kLinkAgentType;
    // The ends are relative to the pose passed to AddLink. That pose is `start` without rotation,
    // so the far end comes out at start + (end - start).
    link.startPosition = glm::vec3(0.0f);
    link.endPosition = end - start;
    link.area = 0;
    link.bidirectional = true;
    link.costModifier = 0.0f;
    link.width = kLinkWidth;
    return platform::NavigationSystem::Of(*GetDevice()).AddLink(link, start, glm::quat(1, 0, 0, 0), this);
}

void NavMeshChunkBuilder::RemoveCurrentLinks() {
    for (platform::NavLinkHandle& link : currentLinks) {
        // Removal goes through the handles, so it has to come before clear(), after which nothing
        // here could reach the links.
        link.Remove();
    }
    currentLinks.clear();
}

void NavMeshChunkBuilder::OnDestroy() {
    for (auto& [provider, built] : providers) {
        // A provider may be gone before the chunk is, which leaves its reference empty.
        if (provider) {
            provider->RemoveClient(this);
        }
    }
    providers.clear();
    NavMeshSourceProvider::OnProviderRemoved->Remove(this, &NavMeshChunkBuilder::HandleProviderRemoved);
    // A destroyed chunk takes its mesh and links with it, so a rebuilt scene does not stack a
    // second mesh on a stale one.
    if (buildJob && !buildJob->IsDone()) {
        // A build still running writes into the mesh data that is removed below, so it is
        // cancelled first.
        buildJob->Cancel();
    }
    RemoveCurrentLinks();
    meshDataInstance.Remove();
}

}  // namespace Brightwarp::Navigation
