/*
 * Lays out a three-by-three floor of solid tiles and sets the navigation tools over it. Templates
 * are registered first, because the agent spawner and the object adder are handed template keys,
 * not entities. The tiles carry source tags, while the builder, spawner and adder hang from one
 * root entity, the last two placed from the same floor centre as the tiles.
 */
#include "scenes/NavMeshAreaScene.h"

#include <string>

#include "navmesh/ChunkedNavmeshBuilder.h"
#include "navmesh/NavMeshSourceTag.h"
#include "navmesh/ui/NavMeshAgentVizSpawner.h"
#include "navmesh/ui/NavMeshObjectAdder.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/NavMeshDebugTemplates.h"
#include "scenes/SolidBlock.h"

namespace tessel::scenes {
namespace {

constexpr const char* kCrateTemplate = "NavMeshArea/Crate";
constexpr float kTileSize = 1.6f;
// The floor lies ahead of and below the seat's eyes, so it is seen from above.
constexpr glm::vec3 kFloorCentre{0.0f, -0.8f, 3.2f};

// Nine tiles, each tagged for the builder; the middle one of the far row is a low step.
void BuildTiles() {
    // Subtracting 1 centres the grid on the floor: tile centres run from x -1.6 to 1.6 and from z
    // 1.6 to 4.8. The step, at row 2 and column 1, sits at (0, -0.7, 4.8), 0.1 above the others.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool step = row == 2 && column == 1;
            const glm::vec3 centre =
                kFloorCentre + glm::vec3((column - 1) * kTileSize, step ? 0.1f : 0.0f, (row - 1) * kTileSize);
            // Lowering the block by half its 0.1 thickness puts its top face at centre.y; the 0.02
            // taken off width and depth leaves a thin gap between neighbours.
            platform::Entity* tile = SolidBlock(
                "Tile " + std::to_string(row) + "," + std::to_string(column), centre - glm::vec3(0, 0.05f, 0),
                {kTileSize - 0.02f, 0.1f, kTileSize - 0.02f}, {0.55f, 0.58f, 0.62f, 1});
            tile->AddComponent<Brightwarp::Navigation::NavMeshSourceTag>();
        }
    }
}

platform::Entity* BuildCrate() {
    return SolidBlock("Crate", glm::vec3(0.0f), glm::vec3(0.4f), {0.62f, 0.42f, 0.22f, 1});
}

}  // namespace

void BuildNavMeshAreaScene() {
    RegisterNavMeshDebugTemplates();
    // The crate may already be registered when the scene is built again.
    if (!platform::TemplateRegistry::Has(kCrateTemplate)) {
        platform::TemplateRegistry::Register(kCrateTemplate, BuildCrate);
    }
    BuildTableSeat();
    BuildTiles();
    platform::Entity* tools = platform::Entity::Create("NavMeshArea");
    tools->AddComponent<Brightwarp::ChunkedNavmeshBuilder>();
    platform::Entity* agents = platform::Entity::Create("Agents", tools);
    agents->SetPosition(kFloorCentre);
    auto* spawner = agents->AddComponent<Brightwarp::Navigation::NavMeshAgentVizSpawner>();
    spawner->NavMeshPointVizPrefab = kNavMeshAgentTemplate;
    platform::Entity* dropper = platform::Entity::Create("ObjectAdder", tools);
    dropper->SetPosition(kFloorCentre + glm::vec3(0, 0.5f, 0));
    auto* adder = dropper->AddComponent<Brightwarp::Navigation::NavMeshObjectAdder>();
    adder->RandomAddRange = {kTileSize, 0.0f, kTileSize};
    adder->Prefabs = {kCrateTemplate};
}

}  // namespace tessel::scenes
