/*
 * Places chunk builders on a grid and keeps the links between their meshes up to date. A
 * provider's update goes through HandleProviderUpdated: the eight corners of its box are offered
 * to the existing builders first, and the corners left over get new builders, kept in `builders`
 * under their chunk ids. Apart from that, a routine started in Awake runs a link pass over and
 * over, comparing buildVersion with linkVersion to find the chunks to relink. Both paths walk
 * `builders` in the order its entries were added, so placement and link order follow from it.
 */
#include "navmesh/NavMeshBuildCoordinator.h"

#include <algorithm>
#include <cmath>

#include "navmesh/NavMeshChunkBuilder.h"
#include "navmesh/NavMeshSourceProvider.h"
#include "navmesh/Utils.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/scenes/SceneManager.h"

namespace Brightwarp::Navigation {
namespace {

constexpr double kLinkPassPeriod = 2.0;
// A provider's corners lie in at most 8 chunks.
constexpr int kMaxBuildersPerProvider = 8;

// Truncation mirrors the two sides of zero, so a point on a face goes to the chunk farther from
// zero: with size 3, v = 3 gives t = 1 and centre 4.5, while v = -3 gives t = -1 and centre -4.5.
float CenterOnAxis(float v, float size) {
    const float q = v / size;
    const float t = std::trunc(q);
    return q > 0.0f ? t * size + 0.5f * size : t * size - 0.5f * size;
}

}  // namespace

glm::vec3 NavMeshBuildCoordinator::MakeCenter(const glm::vec3& v) const {
    return {CenterOnAxis(v.x, ChunkSize.x), CenterOnAxis(v.y, ChunkSize.y), CenterOnAxis(v.z, ChunkSize.z)};
}

// Expects a chunk centre, not a raw point. Floor alone would put 0 in chunk 0 and, with size 3, -3
// in chunk -1, where MakeCenter counts them to -1 and -2. A centre lies half a chunk away from the
// nearest face, so rounding cannot tip it into the next id.
glm::ivec3 NavMeshBuildCoordinator::BuilderCoordToId(const glm::vec3& coord) const {
    return glm::ivec3(glm::floor(coord / ChunkSize));
}

void NavMeshBuildCoordinator::GetCorners(const platform::Bounds& providerBounds,
                                         std::vector<glm::vec3>& corners) {
    const glm::vec3& c = providerBounds.center;
    const glm::vec3& e = providerBounds.extents;
    // HandleProviderUpdated takes corners from the front of the list, so the chunk of this corner
    // is the first to get a new builder.
    corners.push_back(c + glm::vec3(e.x, e.y, e.z));
    corners.push_back(c - glm::vec3(e.x, e.y, e.z));
    corners.push_back(c + glm::vec3(e.x, e.y, -e.z));
    corners.push_back(c + glm::vec3(e.x, -e.y, -e.z));
    corners.push_back(c + glm::vec3(-e.x, e.y, -e.z));
    corners.push_back(c + glm::vec3(e.x, -e.y, e.z));
    corners.push_back(c + glm::vec3(-e.x, -e.y, e.z));
    corners.push_back(c + glm::vec3(-e.x, e.y, e.z));
}

bool NavMeshBuildCoordinator::IsVisualizing() const {
    return !VisualizerPrefab.empty() && ShowLinks && Utils::IsDebugEnabled(Utils::DebugArea::DebugNavigation);
}

void NavMeshBuildCoordinator::MakeMissingVisualizers() {
    if (!IsVisualizing()) {
        return;
    }
    for (const auto& [id, builder] : builders) {
        if (builder && !visualizers.Contains(id)) {
            MakeVisualizer(id, builder->WorldBounds().center);
        }
    }
}

void NavMeshBuildCoordinator::Awake() {
    Singleton::Awake();
    if (_instance->Get() != this) {
        return;  // an extra coordinator: it is being destroyed and places nothing
    }
    if (GetDevice()->Application().isEditor) {
        // These providers are handed over directly, because the subscription below brings only
        // later updates.
        for (NavMeshSourceProvider* provider : platform::FindAll<NavMeshSourceProvider>()) {
            HandleProviderUpdated(provider);
        }
    }
    NavMeshSourceProvider::OnProviderUpdated->Add(this, &NavMeshBuildCoordinator::HandleProviderUpdated);
    StartRoutine(UpdateLinks());
}

void NavMeshBuildCoordinator::OnDestroy() {
    NavMeshSourceProvider::OnProviderUpdated->Remove(this, &NavMeshBuildCoordinator::HandleProviderUpdated);
    Singleton::OnDestroy();
}

void NavMeshBuildCoordinator::HandleProviderUpdated(NavMeshSourceProvider* provider) {
    std::vector<glm::vec3> corners;
    GetCorners(provider->WorldBounds(), corners);
    for (const auto& [id, builder] : builders) {
        if (corners.empty()) {
            break;
        }
        // The corners a builder covers leave the list here, so a corner held by two boxes counts
        // for the builder that was added first. On a repeated update AddProvider returns at once
        // for a provider it already has.
        if (builder && builder->RemoveOwnedPoints(corners)) {
            builder->AddProvider(provider);
        }
    }
    int made = 0;
    while (!corners.empty()) {
        const glm::vec3 center = MakeCenter(corners.front());
        const glm::ivec3 id = BuilderCoordToId(center);
        // An occupied id means that the builder there does not cover this corner, or the loop
        // above would have removed it. Returning also stops the loop if a new builder took no
        // corner: the same front corner would lead back to the same id.
        if (builders.Contains(id)) {
            platform::Log::Error(
                "Adding a builder at a center that is already occupied. This is only possible if builder "
                "size is "
                "too small...");
            return;
        }
        NavMeshChunkBuilder* builder = MakeBuilder(id, center, provider);
        if (!builder) {
            return;
        }
        // Works only after Initialize, which MakeBuilder has called: it sets the box tested here
        // and registers the provider.
        builder->RemoveOwnedPoints(corners);
        builders.Add(id, platform::Ref<NavMeshChunkBuilder>(builder));
        if (IsVisualizing()) {
            MakeVisualizer(id, center);
        }
        if (++made > kMaxBuildersPerProvider) {
            platform::Log::Error("It should be impossible to make 8 builders and not encompass all corners!");
            return;
        }
    }
}

// The chunk's place comes from the centre given to Initialize, not from the zero position given to
// Instantiate. On null nothing has entered `builders`, so a later update of the provider tries the
// chunk again.
NavMeshChunkBuilder* NavMeshBuildCoordinator::MakeBuilder(const glm::ivec3& id, const glm::vec3& center,
                                                          NavMeshSourceProvider* provider) {
    platform::Entity* object =
        platform::Instantiate(BuilderPrefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), entity());
    NavMeshChunkBuilder* builder = object ? object->GetComponent<NavMeshChunkBuilder>() : nullptr;
    if (!builder) {
        platform::Log::Error("NavMeshBuildCoordinator: the builder template '" + BuilderPrefab +
                             "' gives no chunk builder");
        return nullptr;
    }
    builder->Initialize(id, center, ChunkSize, provider);
    object->SetName("Builder:" + platform::math::ToText(id));
    return builder;
}

void NavMeshBuildCoordinator::MakeVisualizer(const glm::ivec3& id, const glm::vec3& center) {
    platform::Entity* object =
        platform::Instantiate(VisualizerPrefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), entity());
    if (!object) {
        return;
    }
    for (platform::Component* component : object->AllComponents()) {
        if (auto* visualizer = dynamic_cast<IChunkBuildVisualizer*>(component)) {
            visualizer->Initialize(center, ChunkSize);
            // Kept as a plain component, which is why RunLinkPass casts it again. A template
            // without a visualizer leaves no entry, so MakeMissingVisualizers will try that chunk
            // anew.
            visualizers.Add(id, platform::Ref<platform::Component>(component));
            return;
        }
    }
}

platform::Routine NavMeshBuildCoordinator::UpdateLinks() {
    while (true) {
        RunLinkPass();
        co_await platform::WaitForSeconds(kLinkPassPeriod);
    }
}

std::vector<glm::ivec3> NavMeshBuildCoordinator::ChunksNeedingLinks() {
    std::vector<glm::ivec3> ids;
    auto add = [&ids](const glm::ivec3& id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    };
    auto idle = [this](const glm::ivec3& id) {
        platform::Ref<NavMeshChunkBuilder>* found = builders.Find(id);
        return found && *found && !(*found)->IsBusy();
    };
    for (const auto& [id, builder] : builders) {
        // A finished build raises buildVersion above linkVersion, and UpdateLinks levels the two
        // again. A busy chunk waits for a later pass, as its mesh is being replaced.
        if (!builder || builder->linkVersion >= builder->buildVersion || builder->IsBusy()) {
            continue;
        }
        add(id);
        // A chunk owns the links over its +X and +Z faces, so the links over the other two faces
        // belong to these neighbours and are renewed there. A busy neighbour is passed over: its
        // own finished build makes it due in a later pass.
        for (const glm::ivec3& neighbour : {id + glm::ivec3(-1, 0, 0), id + glm::ivec3(0, 0, -1)}) {
            if (idle(neighbour)) {
                add(neighbour);
            }
        }
    }
    return ids;
}

std::vector<glm::ivec3> NavMeshBuildCoordinator::RunLinkPass() {
    if (builders.Count() == 0) {
        return {};
    }
    std::vector<glm::ivec3> ids = ChunksNeedingLinks();
    if (ids.empty()) {
        return ids;
    }
    // Links are not part of the triangulation, so relinking keeps it valid through the pass.
    const platform::NavMeshTriangulation& triangulation =
        platform::NavigationSystem::Of(*GetDevice()).CalculateTriangulation();
    AnchorSearch search(triangulation, ChunkSize);
    for (const glm::ivec3& id : ids) {
        (*builders.Find(id))->UpdateLinks(search);
        if (IsVisualizing()) {
            // A chunk placed while visualising was off has no view until MakeMissingVisualizers
            // runs.
            platform::Ref<platform::Component>* view = visualizers.Find(id);
            if (auto* visualizer = view ? dynamic_cast<IChunkBuildVisualizer*>(view->Get()) : nullptr) {
                visualizer->UpdateVisualization(triangulation);
            }
        }
    }
    return ids;
}

}  // namespace Brightwarp::Navigation
