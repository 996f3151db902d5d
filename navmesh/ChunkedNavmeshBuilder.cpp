/*
 * Groups tagged meshes into clusters and rebuilds each cluster's navigation data in an endless
 * routine. A cycle collects the sources, drops those without a component, deals the rest out to
 * the submesh builders, starts their asynchronous builds one physics step apart, waits for them to
 * end and reports the step count. The builders live on from cycle to cycle with their data
 * registered, so a cluster's data is updated in place. Dropping the unplaceable sources must come
 * before the grouping, which reads positions through the component.
 */
#include "navmesh/ChunkedNavmeshBuilder.h"

#include <algorithm>
#include <string>

#include "navmesh/NavMeshSourceTag.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Stopwatch.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavBuildOperation.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/MeshRenderer.h"

namespace Brightwarp {

namespace {

constexpr int32_t kBuildTileSize = 32;
constexpr int32_t kStepsBeforeCancel = 20;

// Requires a source with a component; within the cycle KeepPlaceableSources has removed the others
// by now.
glm::vec3 PositionOf(const platform::NavBuildSource& source) {
    return source.component->entity()->Position();
}

void RemoveFirst(std::vector<platform::NavBuildSource>& sources, const platform::NavBuildSource& source) {
    auto found = std::find(sources.begin(), sources.end(), source);
    if (found != sources.end()) {
        sources.erase(found);
    }
}

}  // namespace

// ---- SubmeshBuilder ----

ChunkedNavmeshBuilder::SubmeshBuilder::SubmeshBuilder(platform::Device& device)
    : m_Device(device), m_NavMesh(std::make_shared<platform::NavigationData>()) {
    // The data is registered while still empty. Later builds fill this same object, so the handle
    // is kept until ClearData swaps both.
    navmeshInstance = platform::NavigationSystem::Of(device).AddNavMeshData(m_NavMesh);
    // Numbers run from 0 separately on each device.
    Id = submeshId.Get()++;
}

ChunkedNavmeshBuilder::SubmeshBuilder::~SubmeshBuilder() {
    Cancel();
    platform::NavigationSystem::Of(m_Device).RemoveNavMeshData(navmeshInstance);
}

void ChunkedNavmeshBuilder::SubmeshBuilder::ClearData() {
    Cancel();
    platform::NavigationSystem& navigation = platform::NavigationSystem::Of(m_Device);
    navigation.RemoveNavMeshData(navmeshInstance);
    // Build returns early on an empty source list and so would leave the old surface in place.
    // Swapping in fresh, empty data is what removes it.
    m_NavMesh = std::make_shared<platform::NavigationData>();
    navmeshInstance = navigation.AddNavMeshData(m_NavMesh);
}

platform::Bounds ChunkedNavmeshBuilder::SubmeshBuilder::CalculateBounds() const {
    // Grown from an empty box at the origin, so the origin is always inside.
    platform::Bounds bounds;
    for (const platform::NavBuildSource& source : buildSources) {
        if (auto* renderer = source.component
                                 ? source.component->entity()->GetComponent<platform::MeshRenderer>()
                                 : nullptr) {
            // A mesh spanning x from 5 to 6 gives a box from 0 to 6. A source without a renderer
            // adds nothing.
            bounds.Encapsulate(renderer->GetBounds());
        }
    }
    return bounds;
}

void ChunkedNavmeshBuilder::SubmeshBuilder::Build() {
    if (buildSources.empty()) {
        return;
    }
    platform::NavigationSystem& navigation = platform::NavigationSystem::Of(m_Device);
    platform::NavAgentSettings settings = navigation.GetSettingsByID(0);
    settings.overrideTileSize = true;
    settings.tileSize = kBuildTileSize;
    buildMeshOperation =
        navigation.UpdateNavMeshDataAsync(m_NavMesh, settings, buildSources, CalculateBounds());
}

bool ChunkedNavmeshBuilder::SubmeshBuilder::IsBuilding() const {
    return buildMeshOperation && !buildMeshOperation->IsDone();
}

void ChunkedNavmeshBuilder::SubmeshBuilder::Cancel() {
    if (IsBuilding()) {
        buildMeshOperation->Cancel();
    }
}

// ---- Clusters ----

int ChunkedNavmeshBuilder::MeshDistanceComparer::operator()(const platform::NavBuildSource& a,
                                                            const platform::NavBuildSource& b) const {
    const float da = glm::length(PositionOf(a));
    const float db = glm::length(PositionOf(b));
    return da < db ? -1 : (da > db ? 1 : 0);
}

platform::NavBuildSource ChunkedNavmeshBuilder::FindClosestBlock(
    const platform::NavBuildSource& meshBlock, const std::vector<platform::NavBuildSource>& otherBlocks) {
    if (otherBlocks.empty()) {
        // With no other block the answer is the block itself, not an empty result.
        return meshBlock;
    }
    const glm::vec3 from = PositionOf(meshBlock);
    const platform::NavBuildSource* best = &otherBlocks.front();
    float bestDistance = glm::distance(from, PositionOf(*best));
    for (const platform::NavBuildSource& other : otherBlocks) {
        const float distance = glm::distance(from, PositionOf(other));
        // Strictly less, so on a tie the earlier entry wins.
        if (distance < bestDistance) {
            best = &other;
            bestDistance = distance;
        }
    }
    return *best;
}

void ChunkedNavmeshBuilder::UpdateMeshBuildersList() {
    std::vector<platform::NavBuildSource> sorted = m_Sources;
    // Stable, so meshes equally far from the origin keep their collected order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return MeshDistanceComparer()(a, b) < 0; });
    // The loop walks sorted while only remaining shrinks, so erasing does not disturb it. With
    // nine meshes in a row from the origin and BlocksPerChunk 4, the seeds are the first, fifth
    // and ninth; the others are already taken when reached.
    std::vector<platform::NavBuildSource> remaining = sorted;
    size_t cluster = 0;
    for (const platform::NavBuildSource& seed : sorted) {
        if (std::find(remaining.begin(), remaining.end(), seed) == remaining.end()) {
            continue;
        }
        if (cluster < meshBuilders.size()) {
            // Only the source list is emptied; the builder's data stays registered for the next
            // build to update.
            meshBuilders[cluster]->ClearMeshBlocks();
        } else {
            meshBuilders.push_back(std::make_unique<SubmeshBuilder>(*GetDevice()));
        }
        SubmeshBuilder& builder = *meshBuilders[cluster++];
        builder.AddMeshBlock(seed);
        RemoveFirst(remaining, seed);
        if (BlocksPerChunk < 2) {
            continue;
        }
        // Each further member is the remaining mesh nearest the seed, not the last one added.
        for (int32_t count = 1; !remaining.empty() && count < BlocksPerChunk; ++count) {
            platform::NavBuildSource closest = FindClosestBlock(seed, remaining);
            builder.AddMeshBlock(closest);
            RemoveFirst(remaining, closest);
        }
    }
    // The list only grows; builders without a cluster this cycle are emptied, so a mesh that lost its
    // tag stops being walkable and no mesh is built twice.
    for (size_t i = cluster; i < meshBuilders.size(); ++i) {
        if (!meshBuilders[i]->Sources().empty()) {
            meshBuilders[i]->ClearMeshBlocks();
            meshBuilders[i]->ClearData();
        }
    }
}

bool ChunkedNavmeshBuilder::OperationsDone() const {
    return std::none_of(meshBuilders.begin(), meshBuilders.end(),
                        [](const auto& builder) { return builder->IsBuilding(); });
}

void ChunkedNavmeshBuilder::CancelOperations() {
    for (const auto& builder : meshBuilders) {
        builder->Cancel();
    }
}

// ---- The cycle ----

void ChunkedNavmeshBuilder::Start() {
    StartRoutine(BuildCycle());
}

void ChunkedNavmeshBuilder::KeepPlaceableSources() {
    const size_t before = m_Sources.size();
    std::erase_if(m_Sources, [](const platform::NavBuildSource& source) { return !source.component; });
    // Such sources are dropped in each cycle, but the flag lets the warning through once per
    // component.
    if (m_Sources.size() != before && !warnedAboutTerrain) {
        warnedAboutTerrain = true;
        platform::Log::Warning(">>> Terrain sources have no object to place them by; they are left out");
    }
}

platform::Routine ChunkedNavmeshBuilder::BuildCycle() {
    while (true) {
        bool cancelled = false;
        int32_t steps = 0;
        co_await platform::NextFixedStep();

        NavMeshUpdating = true;
        platform::Stopwatch watch = platform::Stopwatch::StartNew();
        Navigation::NavMeshSourceTag::Collect(m_Sources);
        KeepPlaceableSources();
        UpdateMeshBuildersList();
        platform::Log::Warning(">>> Number of builders: " + std::to_string(meshBuilders.size()));
        // An emptied builder starts nothing here, yet still takes and counts one physics step.
        for (size_t i = 0; i < meshBuilders.size(); ++i) {
            meshBuilders[i]->Build();
            co_await platform::NextFixedStep();
            ++steps;
        }
        while (!OperationsDone()) {
            co_await platform::NextFixedStep();
            // The count includes the steps spent starting builds. With one builder it is 1 on
            // entry, and the wait that makes it 21 cancels. With 30 builders it is 30 on entry, so
            // the first wait cancels whatever is still running. The flag keeps this to one cancel;
            // the loop then goes on until the operations report done.
            if (++steps > kStepsBeforeCancel && !cancelled) {
                CancelOperations();
                cancelled = true;
            }
        }
        if (!OnJobComplete->Empty()) {
            // Listeners run while NavMeshUpdating is still true.
            OnJobComplete->Invoke(steps);
        }
        platform::Log::Warning(">>>> Finished updating navmesh, it took: " + std::to_string(steps) +
                               " frames.");
        NavMeshUpdating = false;
        const int64_t milliseconds = watch.ElapsedMilliseconds();
        watch.Stop();
        platform::Log::Warning(">>> Nav meshing took: " + std::to_string(milliseconds) + " milliseconds");
        // The second is counted from the end of the cycle, so a long build pushes the next start
        // back.
        co_await platform::WaitForSeconds(1);
    }
}

}  // namespace Brightwarp
