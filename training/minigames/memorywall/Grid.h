#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "training/minigames/memorywall/GridConfig.h"

namespace Mindloft::Audio {
class SFXPlayer;
}

namespace Mindloft::MiniGames::MemoryWall {

class MaterialsDispenser;
class Tile;

// One place of the wall, in the grid's own frame.
struct GridSlot {
    int32_t Row = 0;
    int32_t Column = 0;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The wall: slots laid out in rows on a circle of radius 5 around the grid's origin, facing the
// player, and a pool of tiles that fly into the slots one by one and away again.
//
// The pool only grows: a tile's place in it is its Index, and a populate reuses the first tiles and
// makes new ones only for the slots beyond the pool. Populate and Reset are routines on game time; a
// Reset stops a running populate, Destroy stops both. A callback given to either is called once, with
// the grid, unless Destroy or the grid's removal comes first.
class Grid : public platform::Behaviour {
public:
    using OnObjectSpawned = std::function<void(Grid* sender, Tile* tile)>;
    using Callback = std::function<void(Grid* grid)>;

    // The fixed radius of the wall's circle, in metres.
    static constexpr float kCircleRadius = 5.0f;
    // Shortest flight time of an arriving tile.
    static constexpr float kMinPopulateFlight = 0.01f;

    // Scene settings: the registered template of one tile, the tiles' materials and sounds.
    std::string _tilePrefab;
    platform::Ref<MaterialsDispenser> _materialsDispenser;
    platform::Ref<Audio::SFXPlayer> _sfxPlayer;

    // Raised for every tile a populate places, made or reused.
    OnObjectSpawned ObjectSpawned;

    void Config(const GridConfig& config) { m_Config = config; }
    const GridConfig& GetConfig() const { return m_Config; }

    void Generate(int32_t rows, int32_t cols);
    void Populate(Callback callback);
    void Reset(Callback callback);
    void Destroy();
    // `count` distinct tiles among the first PositionCount, drawn uniformly in draw order; fewer when
    // the wall has fewer.
    std::vector<Tile*> GetRandomTiles(int32_t count) const;
    std::vector<Tile*> GetTiles(const std::vector<int32_t>& indices) const;
    // Sets the grid's world height, keeping its horizontal place.
    void AdjustToHeight(float height);

    // The number of tile places around a full circle (at least 1).
    int32_t PositionsAroundCircle() const;
    // The local position on the circle of column `index` of a row of `currentTiles` among
    // `totalTiles` places around it.
    static glm::vec3 GetPositionInCircle(int32_t totalTiles, int32_t currentTiles, int32_t index);
    glm::vec3 GetRandomPosition() const;
    static glm::quat GetRandomRotation();

    float Width() const { return m_Width; }
    float Height() const { return m_Height; }
    int32_t PositionCount() const { return m_PositionCount; }
    const std::vector<std::vector<GridSlot>>& Slots() const { return m_Slots; }
    const std::vector<platform::Ref<Tile>>& Objects() const { return _objects; }
    bool TilesArePlaced() const { return _tilesArePlaced; }
    // The tile template's width and height, read once.
    glm::vec2 TileSize();

private:
    platform::Routine PopulateRoutine(float flightTime);
    platform::Routine ResetRoutine(Callback callback);
    Tile* MakeTile();
    void TileArrived(Tile* tile, glm::vec3 target);
    glm::quat FacingPlayer(const glm::vec3& localPosition) const;

    GridConfig m_Config;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    int32_t m_PositionCount = 0;
    std::vector<std::vector<GridSlot>> m_Slots;
    Callback m_PopulatedCallback;
    std::vector<platform::Ref<Tile>> _objects;
    int32_t _populatedObjects = 0;
    bool _tilesArePlaced = false;
    std::optional<glm::vec2> m_TileSize;
};

}  // namespace Mindloft::MiniGames::MemoryWall
