#include "platform/navigation/NavTileGrid.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/testing/DetourOracle.h"
#include "platform/testing/NavFixtures.h"

namespace platform {
namespace {

using testing::BoxSource;
using testing::BuildInline;
using testing::FloorSource;
using testing::SmallAnimal;

// A box of a grid of `size` (2 m high), centred at height y.
Bounds Cell(float x, float z, float y = 0.0f, float size = 3.0f) {
    return Bounds(glm::vec3(x * size + size * 0.5f, y, z * size + size * 0.5f), glm::vec3(size, 2.0f, size));
}

// A floor over x and z in [-6, 6] with its top at the middle of the box, built over the box.
std::shared_ptr<const NavMeshContent> Piece(const Bounds& box,
                                            const NavAgentSettings& settings = SmallAnimal()) {
    const auto input = NavMeshBuilder::PrepareInput(settings, {FloorSource(-6, -6, 6, 6, box.center.y)}, box);
    return NavMeshBuilder::Build(input).content;
}

TEST(NavTileGrid, JoinsPiecesThatAreCellsOfOneGridAndLeavesOthersApart) {
    NavAgentSettings wider = SmallAnimal();
    wider.agentRadius = 0.2f;
    NavAgentSettings tiled = SmallAnimal();
    tiled.overrideTileSize = true;
    tiled.tileSize = 32;
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const NavMeshContent>> pieces;
        size_t meshes;       // what paths are searched over
        size_t joinedTiles;  // tiles of the first mesh when it is joined, 0 when it is a piece
    };
    const Case cases[] = {
        {"two cells side by side", {Piece(Cell(0, 0)), Piece(Cell(1, 0))}, 1, 2},
        {"four cells round one corner, and a cell stacked on one of them",
         {Piece(Cell(-1, -1)), Piece(Cell(0, -1)), Piece(Cell(-1, 0)), Piece(Cell(0, 0)),
          Piece(Cell(0, 0, -2.0f))},
         1,
         5},
        {"half a cell off the grid", {Piece(Cell(0, 0)), Piece(Cell(1, 0.5f))}, 2, 0},
        {"a cell of another size", {Piece(Cell(0, 0)), Piece(Cell(1, 0, 0.0f, 2.0f))}, 2, 0},
        {"a cell for another agent", {Piece(Cell(0, 0)), Piece(Cell(1, 0), wider)}, 2, 0},
        {"a build of several tiles", {Piece(Cell(0, 0)), Piece(Cell(1, 0), tiled)}, 2, 0},
        {"two pieces over one box", {Piece(Cell(0, 0)), Piece(Cell(0, 0))}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& piece : c.pieces) {
            ASSERT_TRUE(piece && piece->Mesh());
        }
        const auto meshes = NavTileGrid::Join(c.pieces);
        ASSERT_EQ(meshes.size(), c.meshes);
        EXPECT_EQ(meshes.front()->IsJoined(), c.joinedTiles > 0);
        if (c.joinedTiles > 0) {
            EXPECT_EQ(meshes.front()->TileCount(), static_cast<int32_t>(c.joinedTiles));
        } else {
            EXPECT_EQ(meshes, c.pieces);
        }
    }
}

// Pieces of a grid with a wall across one of them, as a device's navigation holds them.
class NavTileGridPaths : public ::testing::Test {
protected:
    NavTileGridPaths() { nav.SetSettings(SmallAnimal()); }
    NavMeshPath Path(const glm::vec3& from, const glm::vec3& to) {
        NavMeshPath path;
        nav.CalculatePath(from, to, kNavAllAreas, path);
        return path;
    }
    Device device;
    DeviceScope scope{&device};
    NavigationSystem& nav = NavigationSystem::Of(device);
};

TEST_F(NavTileGridPaths, APathCrossesTheCellsFacesStraightAndFollowsRebuiltAndRemovedCells) {
    std::vector<testing::BuiltData> cells;  // (-1, -1), (-1, 0), (0, -1), (0, 0)
    for (float x : {-1.0f, 0.0f}) {
        for (float z : {-1.0f, 0.0f}) {
            cells.push_back(BuildInline(nav, {FloorSource(-6, -6, 6, 6)}, Cell(x, z)));
        }
    }
    // A short step from one cell to its diagonal neighbour through the corner they share, and a
    // long walk across two faces: straight lines, as over one floor.
    for (const auto& [from, to] : {std::pair{glm::vec3(0.2f, 0, -0.1f), glm::vec3(-0.2f, 0, 0.1f)},
                                   std::pair{glm::vec3(-2.5f, 0, -1.0f), glm::vec3(2.5f, 0, 2.0f)}}) {
        const NavMeshPath path = Path(from, to);
        EXPECT_EQ(path.status, NavPathStatus::PathComplete);
        EXPECT_NEAR(testing::PathLength(path.corners), glm::length(to - from), 0.01f);
    }
    // A wall across the whole of the cell at x, z > 0: the path follows the rebuilt cell round the
    // wall's end through the cell beside it.
    nav.SetBuildCompletion(NavBuildCompletion::Inline);
    nav.UpdateNavMeshDataAsync(cells[3].data, SmallAnimal(),
                               {FloorSource(-6, -6, 6, 6), BoxSource({1.5f, 0.5f, 1.0f}, {3.0f, 1.0f, 0.1f})},
                               Cell(0, 0));
    const NavMeshPath round = Path({1.0f, 0, 0.5f}, {1.0f, 0, 1.5f});
    EXPECT_EQ(round.status, NavPathStatus::PathComplete);
    EXPECT_GT(round.corners.size(), 2u);
    for (const glm::vec3& corner : round.corners) {
        EXPECT_TRUE(corner.x < 0.0f || std::abs(corner.z - 1.0f) > 0.1f) << "not through the wall";
    }
    // Cells that meet only at a corner are not walked across.
    nav.RemoveNavMeshData(cells[1].handle);
    nav.RemoveNavMeshData(cells[2].handle);
    EXPECT_EQ(Path({-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}).status, NavPathStatus::PathPartial);
}

}  // namespace
}  // namespace platform
