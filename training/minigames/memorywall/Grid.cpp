/*
 * Lays out a wall of tiles on an arc and flies the tiles in from random places and out again. With
 * the configuration set, Generate works out the slots and Populate sends a tile to each, calling
 * back when the last has landed; Reset sends the tiles away and calls back when that is over.
 * Tiles stay in _objects and are used again for later walls, so the list can be longer than the
 * wall has slots. _tilesArePlaced tells Reset whether there is a wall to clear.
 */
#include "training/minigames/memorywall/Grid.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/memorywall/Tile.h"
#include "training/platform/audio/SFXPlayer.h"
#include "training/platform/rig/Player.h"

namespace Mindloft::MiniGames::MemoryWall {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;
// Far more places than any wall needs; it keeps a tile of almost no width from counting without end.
constexpr double kMaxPositionsAroundCircle = 100000.0;

}  // namespace

// --- Layout ---

glm::vec2 Grid::TileSize() {
    if (m_TileSize) {
        return *m_TileSize;
    }
    // Set before the probe, so a template without a tile is tried only once and the size stays 1
    // m.
    m_TileSize = glm::vec2(1.0f);
    platform::Entity* probe = platform::Resources::InstantiateTemplate(_tilePrefab);
    if (Tile* tile = probe ? probe->GetComponent<Tile>() : nullptr) {
        m_TileSize = glm::vec2(tile->_width, tile->_height);
    } else {
        platform::Log::Warning("Grid: the tile template '" + _tilePrefab +
                               "' has no Tile; tiles count as 1 m");
    }
    if (probe) {
        platform::DestroyImmediate(probe);
    }
    return *m_TileSize;
}

int32_t Grid::PositionsAroundCircle() const {
    const glm::vec2 size = m_TileSize.value_or(glm::vec2(1.0f));
    // For a distance of 2, a width of 0.4 and a gap of 0.1, the circle of about 12.57 has room for
    // 25.1 steps of 0.5, so 25 places.
    const double around = std::round(static_cast<double>(m_Config.DistanceFromPlayer) * kTwoPi /
                                     (static_cast<double>(size.x) + m_Config.TilesSpacing));
    // A circle of no radius, or a tile as wide as the circle, still has one place.
    if (!(around >= 1.0)) {
        // The negated test also catches a NaN, which 0 divided by 0 gives.
        return 1;
    }
    return static_cast<int32_t>(std::min(around, kMaxPositionsAroundCircle));
}

glm::vec3 Grid::GetPositionInCircle(int32_t totalTiles, int32_t currentTiles, int32_t index) {
    // Centres the columns on a quarter turn, the local +z direction: of 3 columns, index 1 lies
    // exactly there, index 0 one step towards +x and index 2 one step towards -x.
    const float step = kTwoPi / static_cast<float>(std::max(totalTiles, 1));
    const float angle = kHalfPi - step * static_cast<float>(currentTiles) / 2.0f + step / 2.0f +
                        step * static_cast<float>(index);
    return {kCircleRadius * std::cos(angle), 0.0f, kCircleRadius * std::sin(angle)};
}

void Grid::Generate(int32_t rows, int32_t cols) {
    // Has to run before PositionsAroundCircle, which reads the cached size and takes 1 m while
    // there is none.
    const glm::vec2 tile = TileSize();
    const float spacing = m_Config.TilesSpacing;
    m_Width = spacing * static_cast<float>(cols - 1) + tile.x * static_cast<float>(cols);
    m_Height = spacing * static_cast<float>(rows - 1) + tile.y * static_cast<float>(rows);
    const int32_t around = PositionsAroundCircle();
    m_Slots.assign(static_cast<size_t>(std::max(rows, 0)), {});
    m_PositionCount = 0;
    for (int32_t r = 0; r < rows; ++r) {
        std::vector<GridSlot>& row = m_Slots[static_cast<size_t>(r)];
        row.reserve(static_cast<size_t>(std::max(cols, 0)));
        for (int32_t c = 0; c < cols; ++c) {
            glm::vec3 position = GetPositionInCircle(around, cols, c);
            // Centres the rows on local height 0, with row 0 at the bottom. Three rows of height 1
            // with a gap of 0.5 make a wall of height 4, and their middles lie at -1.5, 0 and 1.5.
            position.y = (tile.y + spacing) * static_cast<float>(r) + tile.y / 2.0f - m_Height / 2.0f;
            row.push_back({r, c, position, FacingPlayer(position)});
            ++m_PositionCount;
        }
    }
}

// Only a turn about the vertical: the tile stands upright and faces where the player looks from (the
// grid's own origin without a player).
glm::quat Grid::FacingPlayer(const glm::vec3& localPosition) const {
    const platform::Entity* self = entity();
    const glm::vec3 from = self->TransformPoint(localPosition);
    tessel::Player* player = tessel::Player::Instance();
    platform::Entity* camera = player ? player->MainCamera() : nullptr;
    const glm::vec3 target = camera ? camera->Position() : self->Position();
    const glm::vec3 toward = target - from;
    // A viewer straight above or below gives no direction to turn to, so the tile gets no turn in
    // the world.
    if (std::abs(toward.x) < 1e-6f && std::abs(toward.z) < 1e-6f) {
        return glm::inverse(self->Rotation());
    }
    const float yaw = std::atan2(toward.x, toward.z);
    const glm::quat world = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
    // Slot rotations are relative to the grid, so its own rotation is taken out of the world turn.
    return glm::inverse(self->Rotation()) * world;
}

void Grid::AdjustToHeight(float height) {
    glm::vec3 position = entity()->Position();
    // Slots are centred on the grid's origin, so this puts the middle of an upright wall at the
    // given height.
    position.y = height;
    entity()->SetPosition(position);
}

glm::vec3 Grid::GetRandomPosition() const {
    return platform::Random::OnUnitSphere() * m_Config.SpawnRadius;
}

glm::quat Grid::GetRandomRotation() {
    return platform::Random::RotationUniform();
}

// --- Populate ---

void Grid::Populate(Callback callback) {
    if (_sfxPlayer) {
        _sfxPlayer->Play(Audio::SFXPlayer::SFX::GridAppear);
    }
    m_PopulatedCallback = std::move(callback);
    _populatedObjects = 0;
    // No tile will land on an empty wall, so the callback is made here.
    if (m_PositionCount == 0) {
        Callback done = std::move(m_PopulatedCallback);
        m_PopulatedCallback = nullptr;
        if (done) {
            done(this);
        }
        return;
    }
    // Tiles set off one delay apart, and the flight gets what is left of the duration. With a
    // duration of 2 s, a delay of 0.1 s and 9 slots, the last sets off 0.8 s after the first and
    // each flies 1.2 s. The minimum covers large walls, whose delays alone can use up the
    // duration.
    const float flight =
        std::max(m_Config.PopulateDuration - m_Config.PopulateDelay * static_cast<float>(m_PositionCount - 1),
                 kMinPopulateFlight);
    StopRoutine("Populate");
    StartRoutine("Populate", PopulateRoutine(flight));
}

platform::Routine Grid::PopulateRoutine(float flightTime) {
    // A copy, since the routine is suspended between tiles and m_Slots may be laid out anew
    // meanwhile.
    std::vector<GridSlot> slots;
    for (const std::vector<GridSlot>& row : m_Slots) {
        slots.insert(slots.end(), row.begin(), row.end());
    }
    platform::Ref<Grid> self(this);
    for (size_t k = 0; k < slots.size(); ++k) {
        const GridSlot& slot = slots[k];
        platform::Ref<Tile> tile(k < _objects.size() ? _objects[k].Get() : MakeTile());
        if (tile) {
            tile->Index = static_cast<int32_t>(k);
            tile->Row = slot.Row;
            tile->Col = slot.Column;
            Raise(ObjectSpawned, this, tile.Get());
        }
        co_await platform::WaitForSeconds(m_Config.PopulateDelay);
        if (tile) {
            tile->Move(slot.Position, slot.Rotation, flightTime, [self](Tile* arrived, glm::vec3 target) {
                if (self) {
                    self->TileArrived(arrived, target);
                }
            });
        }
        if (k + 1 == slots.size()) {
            // Set when the last tile sets off, not when it lands, so from here on a Reset flies
            // the tiles away.
            _tilesArePlaced = true;
        }
    }
}

Tile* Grid::MakeTile() {
    platform::Entity* object = platform::Resources::InstantiateTemplate(_tilePrefab, entity());
    Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
    if (!tile) {
        platform::Log::Warning("Grid: no tile could be made from '" + _tilePrefab + "'");
        return nullptr;
    }
    object->SetName("Tile" + std::to_string(_objects.size()));
    tile->SetMaterialsDispenser(_materialsDispenser.Get());
    tile->SetSFXPlayer(_sfxPlayer.Get());
    tile->SetMaterial(Tile::MaterialType::Default);
    tile->Transform(GetRandomPosition(), GetRandomRotation());
    _objects.emplace_back(tile);
    return tile;
}

void Grid::TileArrived(Tile*, glm::vec3) {
    if (++_populatedObjects < m_PositionCount) {
        return;
    }
    _populatedObjects = 0;
    // Moved out before the call, because the callback may start a new Populate that stores its
    // own.
    Callback done = std::move(m_PopulatedCallback);
    m_PopulatedCallback = nullptr;
    if (done) {
        done(this);
    }
}

// --- Reset and destroy ---

void Grid::Reset(Callback callback) {
    // Without a completed launch to undo, the callback runs before Reset returns, so callers have
    // to be ready for it inside their own call.
    if (_objects.empty() || !_tilesArePlaced) {
        _tilesArePlaced = false;
        if (callback) {
            callback(this);
        }
        return;
    }
    StopRoutine("Populate");
    m_PopulatedCallback = nullptr;
    _populatedObjects = 0;
    StopRoutine("Reset");
    StartRoutine("Reset", ResetRoutine(std::move(callback)));
}

platform::Routine Grid::ResetRoutine(Callback callback) {
    if (_sfxPlayer) {
        _sfxPlayer->Play(Audio::SFXPlayer::SFX::GridDisappear);
    }
    // A copy keeps the loop valid if _objects grows while the routine waits. It holds the spare
    // tiles too, not only those on the wall.
    const std::vector<platform::Ref<Tile>> tiles = _objects;
    for (const platform::Ref<Tile>& tile : tiles) {
        if (tile) {
            tile->Move(GetRandomPosition(), GetRandomRotation(), m_Config.DestroyDuration,
                       [](Tile* left, glm::vec3) { left->Reset(); });
        }
        co_await platform::WaitForSeconds(m_Config.DestroyDelay);
    }
    // Gives the last tile time to finish its flight. With 9 tiles, a delay of 0.05 s and a flight
    // of 0.5 s, the callback comes after about 0.95 s.
    co_await platform::WaitForSeconds(m_Config.DestroyDuration);
    _tilesArePlaced = false;
    if (callback) {
        callback(this);
    }
}

// Stops both routines without calling back. The tiles are not deleted: they are disabled,
// scattered and kept for the next Populate.
void Grid::Destroy() {
    if (_objects.empty()) {
        return;
    }
    StopRoutine("Populate");
    StopRoutine("Reset");
    m_PopulatedCallback = nullptr;
    _populatedObjects = 0;
    for (const platform::Ref<Tile>& tile : _objects) {
        if (tile) {
            tile->Enable(false);
            tile->Transform(GetRandomPosition(), GetRandomRotation());
        }
    }
}

// --- Tiles ---

std::vector<Tile*> Grid::GetRandomTiles(int32_t count) const {
    std::vector<int32_t> candidates;
    // Tile i belongs to slot i, so the first m_PositionCount tiles are those on the wall. After a
    // 4 by 4 wall, a 3 by 3 one draws from 0 to 8 and leaves the 7 spares out.
    const auto available = std::min(static_cast<size_t>(std::max(m_PositionCount, 0)), _objects.size());
    for (size_t i = 0; i < available; ++i) {
        candidates.push_back(static_cast<int32_t>(i));
    }
    std::vector<Tile*> drawn;
    for (int32_t i = 0; i < count && !candidates.empty(); ++i) {
        const auto at =
            static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(candidates.size())));
        if (Tile* tile = _objects[static_cast<size_t>(candidates[at])].Get()) {
            drawn.push_back(tile);
        }
        // Taking the index out keeps a tile from being drawn twice.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

// Indices out of range and tiles that are gone are skipped, so the result can be shorter than the
// list and need not match it place by place. A repeated index gives its tile twice.
std::vector<Tile*> Grid::GetTiles(const std::vector<int32_t>& indices) const {
    std::vector<Tile*> tiles;
    for (int32_t index : indices) {
        if (index >= 0 && static_cast<size_t>(index) < _objects.size()) {
            if (Tile* tile = _objects[static_cast<size_t>(index)].Get()) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

}  // namespace Mindloft::MiniGames::MemoryWall
