/*
 * Builds a small working wall for tests: a tile template made in code, and one object carrying the
 * grid, its materials dispenser and its highlighter. Make registers the template, then adds and
 * wires the components, handing back plain pointers to them. Wall has no destructor, so letting
 * one go out of scope leaves its object in place.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "training/minigames/memorywall/Grid.h"
#include "training/minigames/memorywall/GridHighlighter.h"
#include "training/minigames/memorywall/MaterialsDispenser.h"
#include "training/minigames/memorywall/Tile.h"
#include "training/platform/rig/PointerHitable.h"

namespace Mindloft::MiniGames::MemoryWall::testing {

// The key that ties the two halves together: Make registers BuildTestTile under it and gives it to
// the grid as its tile prefab.
inline constexpr const char* kTestTile = "Prefabs/Testing/MemoryWallTile";
// A tile 0.4 m wide and 0.3 m high.
inline constexpr float kTileWidth = 0.4f;
inline constexpr float kTileHeight = 0.3f;

inline platform::Entity* BuildTestTile() {
    platform::Entity* object = platform::Entity::Create("Tile");
    // The collider has the same width and height as the tile reports, so physics hits agree with
    // the tile's stated size.
    object->AddComponent<platform::BoxCollider>(glm::vec3(kTileWidth, kTileHeight, 0.05f));
    auto* tile = object->AddComponent<Tile>();
    tile->_width = kTileWidth;
    tile->_height = kTileHeight;
    tile->_renderer = platform::Ref<platform::MeshRenderer>(object->AddComponent<platform::MeshRenderer>());
    auto* body = object->AddComponent<platform::Rigidbody>();
    // Kinematic, so gravity and collisions do not move the tile.
    body->SetIsKinematic(true);
    tile->_rigidbody = platform::Ref<platform::Rigidbody>(body);
    tile->_pointerHitable =
        platform::Ref<tessel::PointerHitable>(object->AddComponent<tessel::PointerHitable>());
    return object;
}

// A grid with its dispenser and highlighter on one object, the wall's timing quick and even.
struct Wall {
    platform::Entity* object = nullptr;
    Grid* grid = nullptr;
    GridHighlighter* highlighter = nullptr;
    MaterialsDispenser* dispenser = nullptr;

    // A test that needs one different value can take this, change the field and pass the result to
    // Make.
    static GridConfig QuickConfig() {
        GridConfig config;
        config.SpawnRadius = 8.0f;
        config.PopulateDuration = 1.0f;
        config.TilesSpacing = 0.1f;
        config.DistanceFromPlayer = 5.0f;
        config.DestroyDuration = 0.2f;
        config.DestroyDelay = 0.05f;
        config.PopulateDelay = 0.05f;
        return config;
    }

    // Call inside the device.
    static Wall Make(glm::vec3 at = glm::vec3(0.0f), const GridConfig& config = QuickConfig()) {
        // A second wall finds the template already there and does not register it again.
        if (!platform::TemplateRegistry::Has(kTestTile)) {
            platform::TemplateRegistry::Register(kTestTile, BuildTestTile);
        }
        Wall wall;
        wall.object = platform::Entity::Create("Grid");
        wall.object->SetPosition(at);
        wall.dispenser = wall.object->AddComponent<MaterialsDispenser>();
        // Each wall gets a reference material of its own, so a change to one wall's material does
        // not reach another's.
        wall.dispenser->_referenceMaterial = std::make_shared<platform::Material>("MemoryWallTile");
        wall.dispenser->_colorHighlight = platform::Color(0.2f, 0.6f, 1.0f, 1.0f);
        wall.dispenser->_colorSuccess = platform::Color(0.2f, 0.8f, 0.3f, 1.0f);
        wall.dispenser->_colorError = platform::Color(0.9f, 0.2f, 0.2f, 1.0f);
        wall.grid = wall.object->AddComponent<Grid>();
        // The tile key and the dispenser are in place before Config runs.
        wall.grid->_tilePrefab = kTestTile;
        wall.grid->_materialsDispenser = platform::Ref<MaterialsDispenser>(wall.dispenser);
        wall.grid->Config(config);
        wall.highlighter = wall.object->AddComponent<GridHighlighter>();
        return wall;
    }
};

}  // namespace Mindloft::MiniGames::MemoryWall::testing
