#pragma once

#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "navmesh/NavMeshBuildCoordinator.h"
#include "navmesh/NavMeshChunkBuilder.h"
#include "navmesh/NavMeshSourceProvider.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/math/Bounds.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/NavFixtures.h"

namespace Brightwarp::Navigation::testing {

inline constexpr const char* kChunkTemplate = "NavMeshTestChunk";

// A chunk of the grid: its builder and a surface over the render meshes in its volume.
inline void RegisterChunkTemplate() {
    if (!platform::TemplateRegistry::Has(kChunkTemplate)) {
        platform::TemplateRegistry::Register(kChunkTemplate, [] {
            platform::Entity* chunk = platform::Entity::Create("Chunk");
            chunk->AddComponent<platform::NavigationSurface>();
            chunk->AddComponent<NavMeshChunkBuilder>();
            return chunk;
        });
    }
}

// Floors cut by chunk faces, to compare walks over the chunk grid with one plain build of the
// same boxes: their boxes, the chunk size, the box of a plain build over all of them, walks across
// the faces, and the rectangles (low x, low z, high x, high z) random walks start and end in.
struct SeamFloors {
    struct Box {
        glm::vec3 center;
        glm::vec3 size;
    };
    std::string name;
    glm::vec3 chunkSize{3.0f};
    std::vector<Box> boxes;
    platform::Bounds plainBounds;
    std::vector<std::pair<glm::vec3, glm::vec3>> walks;
    std::vector<glm::vec4> areas;
    float walkHeight = 0.0f;
};

// The home room's two 6 x 6 m floors, their tops 2 cm below 0, in chunks of 6 x 3 x 6 m.
inline SeamFloors HomeFloors() {
    SeamFloors floors;
    floors.name = "home";
    floors.chunkSize = {6.0f, 3.0f, 6.0f};
    floors.boxes = {{{0.0f, -0.07f, 0.0f}, {6.0f, 0.1f, 6.0f}}, {{8.0f, -0.07f, 0.0f}, {6.0f, 0.1f, 6.0f}}};
    floors.plainBounds = platform::Bounds(glm::vec3(4.0f, 0.25f, 0.0f), glm::vec3(16.0f, 1.5f, 8.0f));
    floors.walks = {
        {{-2.0f, 0.0f, 0.5f}, {2.0f, 0.0f, 0.5f}},   {{0.5f, 0.0f, -2.5f}, {0.5f, 0.0f, 2.5f}},
        {{-1.0f, 0.0f, -1.5f}, {1.0f, 0.0f, -1.5f}}, {{-1.5f, 0.0f, -1.0f}, {-1.5f, 0.0f, 1.0f}},
        {{0.2f, 0.0f, -0.1f}, {-0.2f, 0.0f, 0.1f}},  {{-2.0f, 0.0f, -2.0f}, {2.0f, 0.0f, 2.0f}},
    };
    floors.areas = {{-2.9f, -2.9f, 2.9f, 2.9f}, {5.1f, -2.9f, 10.9f, 2.9f}};
    return floors;
}

// A 12 x 9 m floor of twelve 3 x 3 m tiles in 3 m chunks, its top at -0.17, one tile raised by a
// step of 0.15 m, and a wall at x = 7.5 with a door from z = 4 to 5. Each tile keeps a millimetre
// inside its chunk, so that the tile's corners lie in its own chunk.
inline SeamFloors TileFloors() {
    SeamFloors floors;
    floors.name = "tiles";
    floors.chunkSize = glm::vec3(3.0f);
    constexpr float kInside = 0.001f;
    constexpr float kTop = -0.17f;
    constexpr float kRaisedTop = -0.02f;
    for (int x = 0; x < 4; ++x) {
        for (int z = 0; z < 3; ++z) {
            const bool raised = x == 1 && z == 2;
            const float bottom = kTop - 0.1f;
            const float top = raised ? kRaisedTop : kTop;
            floors.boxes.push_back({{x * 3.0f + 1.5f, (bottom + top) * 0.5f, z * 3.0f + 1.5f},
                                    {3.0f - 2.0f * kInside, top - bottom, 3.0f - 2.0f * kInside}});
        }
    }
    const float wallBottom = kTop;
    const float wallTop = 0.8f;
    const auto wall = [&](float fromZ, float toZ) {
        floors.boxes.push_back({{7.5f, (wallBottom + wallTop) * 0.5f, (fromZ + toZ) * 0.5f},
                                {0.1f, wallTop - wallBottom, toZ - fromZ}});
    };
    wall(kInside, 4.0f);
    wall(5.0f, 9.0f - kInside);
    floors.plainBounds = platform::Bounds(glm::vec3(6.0f, 0.25f, 4.5f), glm::vec3(13.0f, 1.5f, 10.0f));
    floors.walks = {
        {{4.4f, 0.0f, 2.9f}, {4.6f, 0.0f, 3.1f}},  {{1.5f, 0.0f, 1.5f}, {4.5f, 0.0f, 1.5f}},
        {{0.5f, 0.0f, 4.5f}, {5.5f, 0.0f, 4.5f}},  {{2.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 8.0f}},
        {{1.0f, 0.0f, 1.0f}, {11.0f, 0.0f, 1.0f}},
    };
    floors.areas = {{0.1f, 0.1f, 11.9f, 8.9f}};
    floors.walkHeight = -0.1f;
    return floors;
}

// The boxes as sources of one plain build.
inline std::vector<platform::NavBuildSource> PlainSources(const SeamFloors& floors) {
    std::vector<platform::NavBuildSource> sources;
    for (const SeamFloors::Box& box : floors.boxes) {
        sources.push_back(platform::testing::BoxSource(box.center, box.size));
    }
    return sources;
}

// One plain build of the boxes with the small animal's agent.
inline std::shared_ptr<const platform::NavMeshContent> BuildPlain(const SeamFloors& floors) {
    const auto input = platform::NavMeshBuilder::PrepareInput(platform::testing::SmallAnimal(),
                                                              PlainSources(floors), floors.plainBounds);
    return platform::NavMeshBuilder::Build(input).content;
}

// The boxes as providers on the current device's chunk grid, built inline and linked by one link
// pass. The device's navigation must have the small animal's agent.
inline NavMeshBuildCoordinator* BuildChunked(platform::Device& device, const SeamFloors& floors) {
    RegisterChunkTemplate();
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
    nav.SetBuildCompletion(platform::NavBuildCompletion::Inline);
    device.SuspendWake();
    platform::Entity* object = platform::Entity::Create("Coordinator");
    auto* coordinator = object->AddComponent<NavMeshBuildCoordinator>();
    coordinator->BuilderPrefab = kChunkTemplate;
    coordinator->ChunkSize = floors.chunkSize;
    device.ResumeWake();
    for (const SeamFloors::Box& box : floors.boxes) {
        platform::Entity* slab = platform::Entity::Create("Box");
        slab->SetPosition(box.center);
        slab->SetLocalScale(box.size);
        slab->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
        slab->AddComponent<platform::MeshRenderer>();
        slab->AddComponent<NavMeshSourceProvider>()->SetVersion(1);
    }
    device.Advance(0.5);
    coordinator->RunLinkPass();
    return coordinator;
}

}  // namespace Brightwarp::Navigation::testing
