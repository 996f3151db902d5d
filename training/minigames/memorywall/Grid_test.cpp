/*
 * Checks the wall's layout and timing, the tiles' looks and picks, the materials and the
 * highlighter on a simulated device. Work on the scene goes through device.Run, and device.Advance
 * then plays a stretch of game time at a given frame rate, so that routines can run before the
 * results are read. Objects needed after a Run are declared outside it and captured by reference.
 * Most expected numbers are worked out from the fixture's quick configuration, with tolerances
 * that allow for frames and rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "training/minigames/memorywall/testing/WallFixture.h"

namespace Mindloft::MiniGames::MemoryWall {
namespace {

using testing::Wall;
using Type = MaterialsDispenser::MaterialType;

constexpr float kPi = std::numbers::pi_v<float>;

// The angle of a slot about the grid's origin, in its own frame.
float AngleOf(const GridSlot& slot) {
    // Angle 0 lies on +x and pi / 2 on +z, so a wall centred straight ahead has a mean angle of pi
    // / 2.
    return std::atan2(slot.Position.z, slot.Position.x);
}

TEST(MemoryWallGridTest, EveryRowIsAnArcOfRadiusFiveCentredAheadWithRowZeroLowestWhereverTheGridStands) {
    platform::Device device;
    // The second place is off the origin on all three axes, so a slot position that already
    // included the grid's own place would be counted twice and miss the radius.
    for (glm::vec3 at : {glm::vec3(0.0f), glm::vec3(12.0f, 1.5f, -7.0f)}) {
        SCOPED_TRACE(at.x);
        device.Run([&] {
            Wall wall = Wall::Make(at);
            wall.grid->Generate(3, 4);
            ASSERT_EQ(wall.grid->PositionCount(), 12);
            // Three gaps of 0.1 and four tiles of 0.4 make 1.9 across; two gaps and three tiles of
            // 0.3 make 1.1 up.
            EXPECT_NEAR(wall.grid->Width(), 0.1f * 3 + 0.4f * 4, 1e-5f);
            EXPECT_NEAR(wall.grid->Height(), 0.1f * 2 + 0.3f * 3, 1e-5f);
            // N = round(5 * 2 pi / 0.5) = 63 places around.
            const float step = 2.0f * kPi / 63.0f;
            // Starts below any row, so the first comparison passes and each later row must be
            // higher than the one before.
            float previousY = -1e9f;
            for (const std::vector<GridSlot>& row : wall.grid->Slots()) {
                float meanAngle = 0.0f;
                for (const GridSlot& slot : row) {
                    const glm::vec3 world = wall.object->TransformPoint(slot.Position);
                    const glm::vec2 flat(world.x - at.x, world.z - at.z);
                    EXPECT_NEAR(glm::length(flat), 5.0f, 1e-4f) << "around the grid, not twice its offset";
                    // The four columns stand -1.5, -0.5, 0.5 and 1.5 steps from straight ahead;
                    // column 0, for one, is at -2 + 0.5 steps.
                    EXPECT_NEAR(AngleOf(slot), kPi / 2 - step * 2 + step / 2 + step * slot.Column, 1e-5f);
                    meanAngle += AngleOf(slot) / 4.0f;
                }
                EXPECT_NEAR(meanAngle, kPi / 2, 1e-5f);
                EXPECT_GT(row[0].Position.y, previousY);
                previousY = row[0].Position.y;
            }
            // The lowest row's centre is half a tile (0.15) above the bottom edge, which is half
            // the height (0.55) below the grid: -0.4.
            EXPECT_NEAR(wall.grid->Slots()[0][0].Position.y, 0.15f - 0.55f, 1e-5f) << "centred on the grid";
            // Without a player the tiles face the grid's origin: forward points back to the centre.
            const GridSlot& slot = wall.grid->Slots()[1][2];
            // The height is dropped before normalising, so the direction compared is purely
            // horizontal; two unit vectors have a dot product of 1 only when they point the same
            // way.
            const glm::vec3 forward = slot.Rotation * glm::vec3(0, 0, 1);
            EXPECT_NEAR(glm::dot(forward, -glm::normalize(slot.Position * glm::vec3(1, 0, 1))), 1.0f, 1e-4f);
        });
    }
}

TEST(MemoryWallGridTest, PlacesAroundTheCircleAreAtLeastOneAndARowLongerThanTheCircleWraps) {
    platform::Device device;
    device.Run([] {
        GridConfig config = Wall::QuickConfig();
        // A zero radius rounds to zero places, which the lower limit lifts to 1. The finite checks
        // below would show an angle step that was divided by zero.
        config.DistanceFromPlayer = 0.0f;
        Wall wall = Wall::Make(glm::vec3(0.0f), config);
        wall.grid->Generate(1, 3);
        EXPECT_EQ(wall.grid->PositionsAroundCircle(), 1);
        for (const GridSlot& slot : wall.grid->Slots()[0]) {
            EXPECT_TRUE(std::isfinite(slot.Position.x) && std::isfinite(slot.Position.z));
        }

        config.DistanceFromPlayer = 0.4f;  // round(0.4 * 2 pi / 0.5) = 5 places
        wall.grid->Config(config);
        // Seven columns on five places: the row goes once round and two columns beyond.
        wall.grid->Generate(1, 7);
        ASSERT_EQ(wall.grid->PositionsAroundCircle(), 5);
        const std::vector<GridSlot>& row = wall.grid->Slots()[0];
        // Columns 0 and 5 are five steps of a fifth of a circle apart, which is one full turn.
        EXPECT_NEAR(glm::distance(row[0].Position, row[5].Position), 0.0f, 1e-4f)
            << "the sixth overlaps the first";
    });
}

TEST(MemoryWallGridTest, RandomPosesLieOnTheSpawnSphereAndSpreadEvenly) {
    platform::Device device;
    device.Run([] {
        // A fixed seed gives the same draws on each run, so the limit on the mean below cannot
        // fail by chance now and then.
        platform::Random::InitState(7);
        Wall wall = Wall::Make();
        glm::vec3 sum(0.0f);
        for (int i = 0; i < 2000; ++i) {
            glm::vec3 point = wall.grid->GetRandomPosition();
            ASSERT_NEAR(glm::length(point), 8.0f, 1e-3f);
            sum += point;
        }
        // The mean of 2000 even draws on a sphere of radius 8 is typically about 8 / sqrt(2000) =
        // 0.18 long, well under the limit, while draws from one half of the sphere would average
        // about 4.
        EXPECT_LT(glm::length(sum / 2000.0f), 0.5f);
    });
}

// The time of the frame in which the callback came.
struct Timing {
    double start = 0.0;
    // Stays at -1 when the callback never comes, which matches no expected time.
    double populated = -1.0;
    int callbacks = 0;
};

TEST(MemoryWallGridTest, TheLastTileArrivesPopulateDurationPlusOneDelayAfterThePopulateStarts) {
    struct Case {
        float duration;
        float delay;
        double expected;  // seconds after the start
    };
    // 6 slots: flight 1 - 0.05 * 5 = 0.75, last flight starts at 0.3; with delays of 0.3 the flight
    // falls to its 0.01 floor and the last tile arrives 6 * 0.3 + 0.01 after the start.
    for (const Case& c : {Case{1.0f, 0.05f, 1.05}, Case{1.0f, 0.3f, 1.81}}) {
        SCOPED_TRACE(c.delay);
        platform::Device device;
        // Declared after the device, so the wall is destroyed before it. Both wall and timing must
        // outlive the Run below, because the callbacks write to them during Advance.
        Wall wall;
        Timing timing;
        std::vector<int> spawned;
        device.Run([&] {
            GridConfig config = Wall::QuickConfig();
            config.PopulateDuration = c.duration;
            // With a delay of 0.3 the five gaps take 1.5 seconds, more than the whole budget of 1,
            // so the flight time would come out at -0.5 without its floor.
            config.PopulateDelay = c.delay;
            wall = Wall::Make(glm::vec3(0.0f), config);
            // Set before Populate so that no tile is missed; the indexes collected show that tiles
            // are placed in pool order.
            wall.grid->ObjectSpawned = [&](Grid*, Tile* tile) { spawned.push_back(tile->Index); };
            wall.grid->Generate(2, 3);
            timing.start = platform::Time::Now();
            wall.grid->Populate([&](Grid*) {
                timing.populated = platform::Time::Now() - timing.start;
                ++timing.callbacks;
            });
        });
        device.Advance(3.0, 1000.0);
        EXPECT_EQ(timing.callbacks, 1);
        // Each of the six waits may end up to a frame late.
        EXPECT_NEAR(timing.populated, c.expected, 0.008);
        EXPECT_EQ(spawned, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_TRUE(wall.grid->TilesArePlaced());
        for (const std::vector<GridSlot>& row : wall.grid->Slots()) {
            for (const GridSlot& slot : row) {
                // Tile indexes run along the rows from the lowest up: with three columns, row 1
                // and column 2 is tile 5.
                Tile* tile = wall.grid->GetTiles({slot.Row * 3 + slot.Column})[0];
                EXPECT_NEAR(glm::distance(tile->entity()->LocalPosition(), slot.Position), 0.0f, 0.011f);
            }
        }
    }
}

TEST(MemoryWallGridTest, AResetBeforeTheTilesArePlacedCallsBackAtOnceAndLeavesThem) {
    platform::Device device;
    Wall wall;
    int resets = 0;
    device.Run([&] {
        wall = Wall::Make();
        wall.grid->Reset([&](Grid*) { ++resets; });
        // Checked straight after the call, in the same Run: with nothing to fly away the callback
        // comes before Reset returns.
        EXPECT_EQ(resets, 1) << "an empty pool";
        wall.grid->Generate(1, 3);
        wall.grid->Populate(nullptr);
    });
    device.Advance(0.06, 100.0);  // the first flight has started, the last not yet
    glm::vec3 before;
    device.Run([&] {
        ASSERT_FALSE(wall.grid->TilesArePlaced());
        // Taken before the reset, so that the position one frame later can show whether the tile's
        // flight went on.
        before = wall.grid->GetTiles({0})[0]->entity()->LocalPosition();
        wall.grid->Reset([&](Grid*) { ++resets; });
        EXPECT_EQ(resets, 2);
    });
    device.StepFrames(1);
    EXPECT_NE(wall.grid->GetTiles({0})[0]->entity()->LocalPosition(), before) << "still flying in";
}

TEST(MemoryWallGridTest, AResetFliesEveryTileAwayAndCallsBackAfterTheLastDeparturePlusOneFlight) {
    platform::Device device;
    Wall wall;
    double calledAfter = -1.0;
    device.Run([&] {
        wall = Wall::Make();
        wall.grid->Generate(1, 4);
        wall.grid->Populate(nullptr);
    });
    // Two seconds let the populate finish; a reset before that would call back at once and move
    // nothing.
    device.Advance(2.0, 200.0);
    double start = 0.0;
    device.Run([&] {
        start = platform::Time::Now();
        wall.grid->Reset([&](Grid*) { calledAfter = platform::Time::Now() - start; });
    });
    device.Advance(2.0, 200.0);
    // Four departures at 0.05 seconds each and a last flight of 0.2 make 0.4 seconds; the
    // tolerance is about two frames at 200 a second.
    EXPECT_NEAR(calledAfter, 4 * 0.05 + 0.2, 0.011);
    EXPECT_FALSE(wall.grid->TilesArePlaced());
    for (const auto& tile : wall.grid->Objects()) {
        // A tile that has left is hidden but keeps the place where its flight ended, so its
        // distance can still be measured.
        EXPECT_FALSE(tile->entity()->ActiveSelf());
        EXPECT_NEAR(glm::length(tile->entity()->LocalPosition()), 8.0f, 1e-3f) << "back on the spawn sphere";
    }
}

TEST(MemoryWallGridTest, AGrownWallReusesTheFirstTilesAndAShrunkWallLeavesTheExtrasHidden) {
    platform::Device device;
    Wall wall;
    std::vector<Tile*> first;
    auto build = [&](int32_t rows, int32_t cols) {
        device.Run([&] {
            // The new wall is laid out only once the old tiles have left. In the first build the
            // pool is empty, so this callback runs within Reset. The sizes are copied because it
            // can also run frames after the enclosing lambda has returned.
            wall.grid->Reset([&, rows, cols](Grid*) {
                wall.grid->Generate(rows, cols);
                wall.grid->Populate(nullptr);
            });
        });
        // Long enough for the reset and the populate that follows it, so each build ends with a
        // placed wall.
        device.Advance(3.0, 100.0);
    };
    device.Run([&] { wall = Wall::Make(); });
    build(2, 2);
    for (const auto& tile : wall.grid->Objects()) {
        first.push_back(tile.Get());
    }
    build(3, 3);
    ASSERT_EQ(wall.grid->Objects().size(), 9u);
    // Comparing pointers shows that the first four tiles are the same objects, not new ones with
    // the same indexes.
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(wall.grid->Objects()[i].Get(), first[i]);
    }
    build(2, 2);
    ASSERT_EQ(wall.grid->Objects().size(), 9u) << "the pool never shrinks";
    for (size_t i = 0; i < 9; ++i) {
        // A two by two wall uses places 0 to 3; tiles 4 to 8 were hidden by the reset and no slot
        // brings them back.
        EXPECT_EQ(wall.grid->Objects()[i]->entity()->ActiveSelf(), i < 4) << i;
    }
}

TEST(MemoryWallGridTest, RandomTilesAreDistinctAmongTheSlots) {
    platform::Device device;
    Wall wall;
    device.Run([&] {
        wall = Wall::Make();
        wall.grid->Generate(2, 3);
        wall.grid->Populate(nullptr);
    });
    device.Advance(2.0, 100.0);
    device.Run([&] {
        for (int run = 0; run < 50; ++run) {
            std::vector<Tile*> drawn = wall.grid->GetRandomTiles(4);
            ASSERT_EQ(drawn.size(), 4u);
            // Sorting puts equal pointers side by side, and unique returns the end only when it
            // finds no such pair.
            std::sort(drawn.begin(), drawn.end());
            EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end());
        }
        EXPECT_EQ(wall.grid->GetRandomTiles(10).size(), 6u) << "never more than the wall has";
    });
}

// --- Tiles ---

struct TileFixture : ::testing::Test {
    platform::Device device;
    Wall wall;
    Tile* tile = nullptr;

    // Leaves one tile that has landed, so the tests can change its look without a populate still
    // running.
    void SetUp() override {
        device.Run([&] {
            wall = Wall::Make();
            wall.grid->Generate(1, 1);
            wall.grid->Populate(nullptr);
        });
        device.Advance(2.0, 100.0);
        tile = wall.grid->GetTiles({0})[0];
    }
    bool Looks(Type type) const { return tile->HasMaterial(type); }
};

TEST_F(TileFixture, HoverLooksFollowTheSoftLightAndAPickedTileIgnoresThePointer) {
    device.Run([&] {
        tile->OnHoverEntered(nullptr);
        EXPECT_TRUE(Looks(Type::Hover));
        tile->OnHoverExited(nullptr);
        EXPECT_TRUE(Looks(Type::Default));

        tile->Highlight(true, true);
        tile->OnHoverEntered(nullptr);
        EXPECT_TRUE(Looks(Type::SoftHighlightHover));
        tile->OnHoverExited(nullptr);
        EXPECT_TRUE(Looks(Type::SoftHighlight));

        // The flag is set directly instead of through a click, so the soft look stays in place and
        // can be seen not to change.
        tile->IsSelected = true;
        tile->OnHoverEntered(nullptr);
        EXPECT_TRUE(Looks(Type::SoftHighlight)) << "hovering a picked tile changes nothing";
        EXPECT_FALSE(tile->IsHovered());
    });
}

TEST_F(TileFixture, ATileIsPickedOnceUntilItIsReset) {
    int picks = 0;
    device.Run([&] {
        tile->Selected = [&](Tile*) { ++picks; };
        tile->OnClicked(nullptr);
        // The second click must not raise Selected again, as the tile is already picked.
        tile->OnClicked(nullptr);
        EXPECT_EQ(picks, 1);
        tile->Reset();
        EXPECT_FALSE(tile->entity()->ActiveSelf());
        EXPECT_TRUE(Looks(Type::Default));
        // The click is handed straight to the tile, so it counts even though the reset has just
        // deactivated the tile's entity.
        tile->OnClicked(nullptr);
        EXPECT_EQ(picks, 2);
    });
}

TEST_F(TileFixture, EachLookHasOneMaterialInItsColours) {
    device.Run([&] {
        MaterialsDispenser& dispenser = *wall.dispenser;
        for (Type type : {Type::Default, Type::Hover, Type::Highlight, Type::Success, Type::Error,
                          Type::SoftHighlight, Type::SoftHighlightHover}) {
            SCOPED_TRACE(platform::EnumToString(type));
            // The pointers are compared, so a fresh copy on each call would fail even with the
            // same colours.
            EXPECT_EQ(dispenser.GetMaterial(type), dispenser.GetMaterial(type));
        }
        EXPECT_NE(dispenser.GetMaterial(Type::Default), dispenser.GetMaterial(Type::Hover));
        // Property names are written out here rather than taken from the dispenser's constants, so
        // a change to a constant shows up as a failure.
        EXPECT_EQ(dispenser.GetMaterial(Type::Error)->GetColor("_FaceColor"), dispenser._colorError);
        EXPECT_EQ(dispenser.GetMaterial(Type::Hover)->GetColor("_FrameColor"), dispenser._colorHighlight);
        EXPECT_EQ(dispenser.GetMaterial(Type::SoftHighlight)->GetFloat("_Highlight"), 1.0f);
        EXPECT_EQ(dispenser.GetMaterial(Type::Default)->ShaderName(), "MemoryWallTile");
    });
}

// --- Highlighter ---

TEST(MemoryWallHighlighterTest, ATimedHighlightGoesDarkAndEndsWhileDurationMinusOneStaysLit) {
    for (float duration : {0.5f, -1.0f}) {
        SCOPED_TRACE(duration);
        platform::Device device;
        Wall wall;
        // One shared list for both events, so their order is checked along with their number.
        std::vector<std::string> events;
        device.Run([&] {
            wall = Wall::Make();
            wall.grid->Generate(1, 3);
            wall.grid->Populate(nullptr);
        });
        device.Advance(2.0, 100.0);
        std::vector<Tile*> targets;
        device.Run([&] {
            // Both handlers are set before Highlight, since the start is raised before the
            // routine's first wait.
            wall.highlighter->HighlightStart = [&](GridHighlighter*) { events.push_back("start"); };
            wall.highlighter->HighlightEnd = [&](GridHighlighter*) { events.push_back("end"); };
            // Given out of order on purpose: the last check then shows that the indexes keep the
            // targets' order and are not sorted.
            targets = wall.grid->GetTiles({2, 0});
            wall.highlighter->Highlight(targets, duration);
            // No frame has passed yet; the routine lights its targets before it first waits.
            EXPECT_TRUE(targets[0]->HasMaterial(Type::Highlight));
        });
        device.Advance(1.0, 100.0);
        const bool timed = duration > 0;
        const std::vector<std::string> expected =
            timed ? std::vector<std::string>{"start", "end"} : std::vector<std::string>{"start"};
        EXPECT_EQ(events, expected);
        // After one second the half-second light is out and the tile looks default again, while
        // with -1 it must not, so one comparison serves both cases.
        EXPECT_EQ(targets[1]->HasMaterial(Type::Default), timed);
        // The indexes outlast the end of a timed highlight, so picks made in the dark can still be
        // checked against them.
        EXPECT_EQ(*wall.highlighter->HighlightedIndexes(), (std::vector<int32_t>{2, 0}));
    }
}

TEST(MemoryWallHighlighterTest, APickedTargetMovesToTheEndAndTheMissingOnesShowAsCorrectPicks) {
    platform::Device device;
    Wall wall;
    device.Run([&] {
        wall = Wall::Make();
        wall.grid->Generate(1, 4);
        wall.grid->Populate(nullptr);
    });
    device.Advance(2.0, 100.0);
    device.Run([&] {
        std::vector<Tile*> tiles = wall.grid->GetTiles({0, 1, 2, 3});
        // Three of the four tiles are targets, which leaves tile 3 as a wrong pick. No duration is
        // given, so they stay lit.
        wall.highlighter->Highlight({tiles[0], tiles[1], tiles[2]});
        EXPECT_FALSE(wall.highlighter->TileSelected(tiles[3]));
        // TileSelected does not set this flag; ShowMissingTiles later reads it to tell picked
        // targets from missed ones.
        tiles[0]->IsSelected = true;
        EXPECT_TRUE(wall.highlighter->TileSelected(tiles[0]));
        EXPECT_EQ(wall.highlighter->Tiles(), (std::vector<Tile*>{tiles[1], tiles[2], tiles[0]}));
        tiles[0]->Select(true);
        wall.highlighter->ShowMissingTiles();
        for (Tile* tile : {tiles[1], tiles[2]}) {
            EXPECT_TRUE(tile->HasMaterial(Type::Highlight));
        }
        // Unlike ShowMissingTiles, this takes in the picked target too.
        wall.highlighter->ShowAllTiles();
        EXPECT_TRUE(tiles[0]->HasMaterial(Type::Success));
        wall.highlighter->Reset();
        EXPECT_EQ(wall.highlighter->HighlightedTilesCount(), 0);
        // A former target is refused once Reset has dropped the indexes.
        EXPECT_FALSE(wall.highlighter->TileSelected(tiles[1]));
    });
}

}  // namespace
}  // namespace Mindloft::MiniGames::MemoryWall
