#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "navmesh/NavMeshBuildCoordinator.h"
#include "navmesh/NavMeshChunkBuilder.h"
#include "navmesh/NavMeshSourceProvider.h"
#include "navmesh/testing/SeamFloors.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/NavFixtures.h"

namespace Brightwarp::Navigation::testing {

// A device with the small animal's agent, a chunk template (builder and a surface over the render
// meshes in its volume) and helpers that place slabs of walkable geometry.
class ChunkGridFixture : public ::testing::Test {
protected:
    ChunkGridFixture() {
        nav.SetSettings(platform::testing::SmallAnimal());
        RegisterChunkTemplate();
    }

    // A box of `size` around `center` with a mesh, a renderer and, when asked, a provider.
    platform::Entity* Slab(const std::string& name, const glm::vec3& center, const glm::vec3& size,
                           bool provider = true) {
        platform::Entity* slab = platform::Entity::Create(name);
        slab->SetPosition(center);
        slab->SetLocalScale(size);
        slab->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
        slab->AddComponent<platform::MeshRenderer>();
        if (provider) {
            slab->AddComponent<NavMeshSourceProvider>();
        }
        return slab;
    }
    // A floor slab 0.1 thick with its top at `top`, over [minX, maxX] x [minZ, maxZ].
    NavMeshSourceProvider* Floor(const std::string& name, float minX, float minZ, float maxX, float maxZ,
                                 float top = 0.5f) {
        return Slab(name, {(minX + maxX) * 0.5f, top - 0.05f, (minZ + maxZ) * 0.5f},
                    {maxX - minX, 0.1f, maxZ - minZ})
            ->GetComponent<NavMeshSourceProvider>();
    }

    NavMeshBuildCoordinator* Coordinator(const glm::vec3& chunkSize = glm::vec3(3.0f)) {
        device.SuspendWake();
        platform::Entity* object = platform::Entity::Create("Coordinator");
        auto* coordinator = object->AddComponent<NavMeshBuildCoordinator>();
        coordinator->BuilderPrefab = kChunkTemplate;
        coordinator->ChunkSize = chunkSize;
        device.ResumeWake();
        return coordinator;
    }

    std::vector<glm::ivec3> BuilderIds(NavMeshBuildCoordinator& coordinator) const {
        std::vector<glm::ivec3> ids;
        for (const auto& [id, builder] : coordinator.Builders()) {
            ids.push_back(id);
        }
        return ids;
    }
    NavMeshChunkBuilder* BuilderAt(NavMeshBuildCoordinator& coordinator, const glm::ivec3& id) const {
        for (const auto& [at, builder] : coordinator.Builders()) {
            if (at == id) {
                return builder.Get();
            }
        }
        return nullptr;
    }

    // Steps frames of one physics step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            device.Step(platform::Clock::kFixedDeltaTime);
        }
    }

    platform::NavPathStatus PathStatus(const glm::vec3& from, const glm::vec3& to) {
        platform::NavMeshPath path;
        nav.CalculatePath(from, to, platform::kNavAllAreas, path);
        return path.status;
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
};

}  // namespace Brightwarp::Navigation::testing
