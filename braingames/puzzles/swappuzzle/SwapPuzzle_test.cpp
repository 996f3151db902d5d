/*
 * Plays swap puzzles on a stepped device and checks the shuffle tables, the timing of a round,
 * picking, scoring and the end of the game. The fixture's clock t counts from the building of the
 * round's board, and the tests wait for moments on it: homes recorded at 1.5 s, the shuffle after
 * 2 s, a picture counted from 3 s and picking from 4 s. Solve swaps tiles home through planeMove,
 * and PlayRound joins waiting, solving and the change to the next board.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "braingames/frame/UIManager.h"
#include "braingames/puzzles/SwapPuzzle_GamePlayManager.h"
#include "braingames/puzzles/swappuzzle/ST_PuzzleTile.h"
#include "braingames/puzzles/swappuzzle/Swapuzzle_Tilecollider.h"
#include "braingames/puzzles/swappuzzle/planeMove.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
using Manager = SwapPuzzle_GamePlayManager;

std::string SwapTestTile() {
    const std::string name = "SwapPuzzleTestTile";
    if (!platform::TemplateRegistry::Has(name)) {
        platform::TemplateRegistry::Register(name, [name] {
            Entity* tile = Entity::Create(name);
            tile->SetTag(Manager::kTilesTag);
            auto mesh = platform::Mesh::CreateQuad();
            tile->AddComponent<platform::MeshFilter>()->SetSharedMesh(mesh);
            tile->AddComponent<platform::MeshRenderer>();
            // The collider starts disabled, so a test can see when the game switches picking on.
            tile->AddComponent<platform::MeshCollider>(mesh)->SetEnabled(false);
            tile->AddComponent<ST_PuzzleTile>();
            return tile;
        });
    }
    return name;
}

class SwapPuzzleTest : public ::testing::Test {
protected:
    platform::Device device;
    Entity* root = Entity::Create("SwapPuzzles");
    Manager* sp = nullptr;
    planeMove* pm = nullptr;
    double frame = 1.0 / 72;
    double t = 0;  // since the round's board was built

    void SetUp() override {
        platform::Random::InitState(44);
        // Static and so shared between tests; a game finished earlier would otherwise still be
        // signalled here.
        UIManager::nonTimerGameOver = false;
        Entity* board = Entity::Create("Board", root);
        board->SetActive(false);
        board->SetLocalScale(glm::vec3(0.002f));
        sp = root->AddComponent<Manager>();
        // Keeps the manager idle until Play has set the mode, and lets a test change the size or
        // round first.
        sp->SetEnabled(false);
        sp->game = board;
        sp->SpawnPoint = Entity::Create("SpawnPoint", board);
        sp->Tile = SwapTestTile();
        sp->Height = sp->Width = 2;
        pm = Entity::Create("Picker", root)->AddComponent<planeMove>();
        sp->pm = pm;
        sp->ttimes = Entity::Create("Rounds", root)->AddComponent<platform::ui::Text>();
    }

    // Advances the device and t together; stepping the device alone would put the waits written as
    // a time minus t out of place.
    void Step() {
        device.Step(frame);
        t += frame;
    }
    void StepFor(double seconds) {
        // A zero or negative time steps nothing, so waiting for a moment already past does no
        // harm.
        for (double s = 0; s < seconds; s += frame) {
            Step();
        }
    }

    void Play(int32_t mode) {
        sp->gameMode = mode;
        sp->SetEnabled(true);
        t = 0;
        // One frame is enough to build the board, and tests read its tiles directly after Play.
        Step();
    }

    std::vector<ST_PuzzleTile*> Tiles() const {
        std::vector<ST_PuzzleTile*> tiles;
        for (const auto& column : sp->TileDisplayArray) {
            for (const auto& tile : column) {
                tiles.push_back(tile->GetComponent<ST_PuzzleTile>());
            }
        }
        return tiles;
    }

    // Compares places, not the CorrectLocation flag. It means something only once the homes are
    // recorded at 1.5 s, as winposition is zero until then.
    bool Whole() const {
        for (ST_PuzzleTile* tile : Tiles()) {
            if (!ST_PuzzleTile::SamePlace(tile->entity()->LocalPosition(), tile->winposition)) {
                return false;
            }
        }
        return true;
    }

    void PickPair(Entity* a, Entity* b) {
        pm->Pick(a);
        pm->Pick(b);
        // Gives both tiles time to reach their new places before the next pair is picked.
        StepFor(0.15);
    }

    // Swaps each tile away from home with the tile standing on its home, until the picture is whole.
    void Solve() {
        // One pass is enough: each swap brings one tile home, and later swaps leave it there,
        // since they involve only a tile away from home and the one standing on that tile's home.
        for (ST_PuzzleTile* tile : Tiles()) {
            if (ST_PuzzleTile::SamePlace(tile->entity()->LocalPosition(), tile->winposition)) {
                continue;
            }
            for (ST_PuzzleTile* other : Tiles()) {
                if (ST_PuzzleTile::SamePlace(other->entity()->LocalPosition(), tile->winposition)) {
                    PickPair(tile->entity(), other->entity());
                    break;
                }
            }
        }
        ASSERT_TRUE(Whole());
    }

    // Plays one round from its board to the next board (or the end): shuffle, picking, solve.
    void PlayRound() {
        const int32_t before = sp->correct;
        StepFor(4.1 - t);
        Solve();
        for (int i = 0; i < 10 && sp->correct == before; ++i) {
            Step();
        }
        ASSERT_EQ(sp->correct, before + 1);
        const int32_t round = sp->times;
        for (double s = 0; s < 4 && sp->times == round && sp->gameon; s += frame) {
            Step();
        }
        t = 0;
    }
};

TEST_F(SwapPuzzleTest, EveryShuffleTableIsAPermutationOfTheEntriesItUses) {
    auto permutes = [](auto targetOf, size_t from, size_t to) {
        std::set<int32_t> targets;
        for (size_t entry = from; entry < to; ++entry) {
            targets.insert(targetOf(entry));
        }
        // As many different targets as entries, with the lowest and highest at the ends of the
        // range, means each number occurs exactly once. A repeated target would make the set
        // smaller.
        return targets.size() == to - from && *targets.begin() == static_cast<int32_t>(from) &&
               *targets.rbegin() == static_cast<int32_t>(to - 1);
    };
    for (size_t pattern = 0; pattern < 3; ++pattern) {
        auto beginner = [&](size_t e) { return Manager::BeginnerShuffle()[e][pattern].target; };
        // Entries 0 to 3 must stay among themselves, because some boards use only those; entries 4
        // to 8 then form a closed group of their own.
        EXPECT_TRUE(permutes(beginner, 0, 4)) << pattern;
        EXPECT_TRUE(permutes(beginner, 4, 9)) << pattern;
        EXPECT_TRUE(permutes([&](size_t e) { return Manager::AdvancedShuffle()[e][pattern].target; }, 0, 16));
    }
    auto intermediate = [](size_t e) { return Manager::IntermediateShuffle()[e].target; };
    EXPECT_TRUE(permutes(intermediate, 0, 9));
    EXPECT_TRUE(permutes(intermediate, 9, 16));
}

// Which beginner patterns the shuffle of the board on show followed over the entries it used.
std::vector<size_t> BeginnerPatternsFollowed(const Manager& sp, size_t used) {
    std::vector<size_t> followed;
    for (size_t pattern = 0; pattern < 3; ++pattern) {
        // A board with fewer tiles than the entries asked for follows no pattern, and the check
        // also keeps the index inside gb.
        bool all = sp.gb.size() >= used;
        for (size_t k = 0; all && k < used; ++k) {
            const auto target = static_cast<size_t>(Manager::BeginnerShuffle()[k][pattern].target);
            all = glm::length(sp.gb[k]->Position() - sp.tile[target]) < 1e-4f;
        }
        if (all) {
            followed.push_back(pattern);
        }
    }
    return followed;
}

TEST_F(SwapPuzzleTest, BeginnerBoardsTakeTheRowsOfTheTableTheirRoundAllows) {
    struct Case {
        int32_t size;
        int32_t roundBefore;
        size_t used;
    };
    // A 3 x 3 board uses all nine entries in round 4 but only the first four in round 1, where the
    // other five tiles must stay home.
    for (const Case& c : {Case{2, 0, 4}, Case{3, 3, 9}, Case{3, 0, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.size << " x " << c.size << " in round " << c.roundBefore + 1);
        // The fixture is set up once per test, so each case destroys the old game, steps a frame
        // and runs SetUp again by hand.
        platform::Destroy(root);
        Step();
        root = Entity::Create("SwapPuzzles");
        SetUp();
        sp->Height = sp->Width = c.size;
        sp->times = c.roundBefore;
        Play(1);
        // Late enough for the shuffled tiles to have arrived, and still before picking opens.
        StepFor(3.8 - t);
        EXPECT_FALSE(BeginnerPatternsFollowed(*sp, c.used).empty());
        for (size_t k = c.used; k < sp->gb.size(); ++k) {
            EXPECT_TRUE(sp->gb[k]->GetComponent<ST_PuzzleTile>()->CorrectLocation)
                << "entry " << k << " stays home";
        }
    }
}

TEST_F(SwapPuzzleTest, TheBoardIsLaidOutCutAndShuffledAfterTwoSeconds) {
    Play(1);
    ASSERT_EQ(Tiles().size(), 4u);
    EXPECT_EQ(sp->SpawnPoint->LocalScale(), glm::vec3(50.0f));
    // The homes are recorded by now and the shuffle has not begun, so the picture is whole and
    // winposition can be copied.
    StepFor(1.9 - t);
    EXPECT_TRUE(Whole());
    const std::vector<glm::vec3> homes = [&] {
        std::vector<glm::vec3> at;
        for (ST_PuzzleTile* tile : Tiles()) {
            at.push_back(tile->winposition);
        }
        return at;
    }();
    // The expected value is -2.625, half a column's width of 5.25 to the left.
    EXPECT_NEAR(homes[0].x, -(10.5f / 2) / 2, 1e-4f) << "column 0 left of the centre";
    StepFor(3.9 - t);
    EXPECT_FALSE(Whole());
    for (ST_PuzzleTile* tile : Tiles()) {
        EXPECT_FALSE(tile->entity()->GetComponent<platform::MeshCollider>()->Enabled())
            << "no pick before 4 s";
        const glm::vec3 at = tile->entity()->LocalPosition();
        // Exactly one match per tile shows that the glides have ended on homes and not between
        // them.
        EXPECT_EQ(std::count_if(homes.begin(), homes.end(),
                                [&](const glm::vec3& home) { return ST_PuzzleTile::SamePlace(home, at); }),
                  1)
            << "every tile on one of the homes";
    }
    StepFor(4.1 - t);
    for (ST_PuzzleTile* tile : Tiles()) {
        EXPECT_TRUE(tile->entity()->GetComponent<platform::MeshCollider>()->Enabled());
    }
}

TEST_F(SwapPuzzleTest, PickingATileTwiceLiftsItAndPutsItBack) {
    Play(1);
    StepFor(4.1 - t);
    Entity* tile = Tiles()[0]->entity();
    const glm::vec3 before = tile->LocalPosition();
    pm->Pick(tile);
    EXPECT_EQ(pm->click, 1);
    StepFor(0.15);
    // The first pick only lifts the tile by 0.5; the second pick of the same tile lowers it, and
    // both count in click.
    EXPECT_NEAR(tile->LocalPosition().y, before.y + 0.5f, 1e-4f);
    pm->Pick(tile);
    StepFor(0.15);
    EXPECT_TRUE(ST_PuzzleTile::SamePlace(tile->LocalPosition(), before));
    EXPECT_EQ(pm->click, 2);
}

TEST_F(SwapPuzzleTest, ALiftedTileKeepsAWholePictureFromCounting) {
    sp->Height = sp->Width = 1;  // never shuffled: whole from the start
    Play(1);
    StepFor(2.5 - t);
    pm->Pick(Tiles()[0]->entity());
    // Past the 3 s from which a whole picture counts, so only the lifted tile can be holding the
    // count back.
    StepFor(3.5 - t);
    EXPECT_EQ(sp->correct, 0) << "a lifted tile is away from home";
    pm->Pick(Tiles()[0]->entity());
    StepFor(0.3);
    EXPECT_EQ(sp->correct, 1);
}

TEST_F(SwapPuzzleTest, ARayThatHitsNoTileChangesNothingNotEvenTheClicks) {
    Play(1);
    StepFor(4.1 - t);
    pm->PickAlongRay();
    EXPECT_EQ(pm->click, 0);
    // Without a camera the pointer's ray runs from the origin along +z: an untagged box on it.
    Entity* box = Entity::Create("Box");
    box->SetPosition({0, 0, 3});
    box->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    Step();
    pm->PickAlongRay();
    EXPECT_EQ(pm->click, 0);
    // The box is hit but has no tile tag, so click and targetTile stay as they were while click1
    // stands at 1.
    EXPECT_EQ(pm->click1, 1);
    EXPECT_FALSE(pm->targetTile);
    // Nothing but the tag changes, which shows that the tag decides whether a hit is a pick.
    box->SetTag(Manager::kTilesTag);
    pm->PickAlongRay();
    EXPECT_EQ(pm->click, 1) << "the same ray picks a tile";
    EXPECT_EQ(pm->targetTile.Get(), box);
}

TEST_F(SwapPuzzleTest, NoPictureCountsBeforeThreeSeconds) {
    sp->Height = sp->Width = 1;  // no entry of the shuffle has a partner: the picture stays whole
    Play(1);
    // The two waits lie on either side of 3 s, each several frames of 1/72 s away from it.
    StepFor(2.95 - t);
    EXPECT_EQ(sp->correct, 0);
    StepFor(3.1 - t);
    EXPECT_EQ(sp->correct, 1);
}

TEST_F(SwapPuzzleTest, PerfectGamesScoreFivePicturesAndEndTwoSecondsAfterTheLast) {
    struct Case {
        int32_t mode;
        int32_t total;
        int32_t firstSize;
    };
    // The totals are for five pictures: 1560 in mode 2 is five times the 312 points that the test
    // of leaving early expects for each.
    for (const Case& c : {Case{1, 1340, 2}, Case{2, 1560, 3}, Case{3, 1625, 4}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        platform::Destroy(root);
        Step();
        root = Entity::Create("SwapPuzzles");
        SetUp();
        Play(c.mode);
        std::vector<std::string> rounds;
        std::vector<int32_t> sizes;
        for (int32_t round = 1; round <= 5; ++round) {
            // The round's text and size are read one frame after the new board begins.
            Step();
            rounds.push_back(sp->ttimes->GetText());
            sizes.push_back(sp->Width);
            // Round 4 of mode 3 is the first 5 x 5 board. The advanced table has entries for 16
            // tiles, so the other nine must still be home after the shuffle.
            if (round == 4 && c.mode == 3) {
                StepFor(3.8 - t);
                const auto tiles = Tiles();
                ASSERT_EQ(tiles.size(), 25u);
                for (size_t k = 16; k < sp->gb.size(); ++k) {
                    EXPECT_TRUE(sp->gb[k]->GetComponent<ST_PuzzleTile>()->CorrectLocation) << "entry " << k;
                }
            }
            // Stays zero while rounds are still to come; the mean reaction is expected only after
            // the last.
            EXPECT_EQ(sp->totalNumberClicked, 0.0f);
            PlayRound();
        }
        EXPECT_THAT(rounds, ::testing::ElementsAre("1/ 5", "2/ 5", "3/ 5", "4/ 5", "5/ 5"));
        EXPECT_THAT(sizes, ::testing::ElementsAre(c.firstSize, c.firstSize, c.firstSize, c.firstSize + 1,
                                                  c.firstSize + 1));
        EXPECT_EQ(sp->score, c.total);
        EXPECT_EQ(sp->correct, 5);
        ASSERT_EQ(sp->reactions.size(), 5u);
        // Five reactions are recorded, but the mean takes in the first four and leaves out the
        // last.
        const float meanOfFour =
            (sp->reactions[0] + sp->reactions[1] + sp->reactions[2] + sp->reactions[3]) / 4.0f;
        EXPECT_FLOAT_EQ(sp->totalNumberClicked, meanOfFour);
        // The set drops repeats, so a size of five means that no picture was shown twice.
        std::set<std::string> pictures(sp->Randomlistcollector.begin(), sp->Randomlistcollector.end());
        EXPECT_EQ(pictures.size(), 5u);
        // The last picture does not signal the end at once; the flag has to follow within the next
        // 2.1 s.
        EXPECT_FALSE(*UIManager::nonTimerGameOver);
        StepFor(2.1);
        EXPECT_TRUE(*UIManager::nonTimerGameOver);
        StepFor(3.0);
        EXPECT_EQ(sp->ttimes->GetText(), "5/ 5") << "no sixth round";
        // Picking opens only at 4 s, so a reaction measured from the board's building must be
        // longer than that.
        EXPECT_GT(meanOfFour, 4.0f) << "from the board's building to its last swap";
    }
}

TEST_F(SwapPuzzleTest, LeavingAfterThreePicturesSignalsNoEnd) {
    Play(2);
    for (int32_t round = 0; round < 3; ++round) {
        PlayRound();
    }
    EXPECT_EQ(sp->correct, 3);
    EXPECT_EQ(sp->score, 3 * 312);
    // The game goes away after three of five pictures, and the 3 s that follow exceed the 2 s
    // after which a finished game signals its end.
    platform::Destroy(root);
    StepFor(3.0);
    EXPECT_FALSE(*UIManager::nonTimerGameOver);
}

TEST_F(SwapPuzzleTest, TheColliderSwitchLogsAndSwitchesOnAfterThreeSeconds) {
    platform::testing::LogCapture log;
    Entity* tile = platform::Instantiate(SwapTestTile());
    tile->AddComponent<Swapuzzle_Tilecollider>();
    Step();
    EXPECT_TRUE(log.Contains("coroutineA created"));
    // With the first frame this makes a little over 2.9 s, so the collider is still off; the next
    // 0.2 s cross the 3 s mark. The tile is not on the manager's board, which leaves
    // Swapuzzle_Tilecollider to switch it on.
    StepFor(2.9);
    EXPECT_FALSE(tile->GetComponent<platform::MeshCollider>()->Enabled());
    StepFor(0.2);
    EXPECT_TRUE(tile->GetComponent<platform::MeshCollider>()->Enabled());
}

}  // namespace
}  // namespace tessel
