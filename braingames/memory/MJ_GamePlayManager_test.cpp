/*
 * Tests the tile manager by running a simulated device frame by frame: board sizes and templates,
 * score marks, late tiles, and the mean board time at time-up. The fixture registers its own tile
 * templates and keeps the manager switched off until Play has written mode and score, because the
 * manager deals in its first frame. Redeal swaps the board without playing it, while ClearBoard
 * turns the tiles through Card clicks, so tests that use it cover manager and cards together. Time
 * passes through StepFrames, which makes each delay a count of frames.
 */
#include "braingames/memory/MJ_GamePlayManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "braingames/frame/Timer.h"
#include "braingames/memory/Card.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kTileFrame = 1.0 / 72;

// Tiles of five families ("b3" is beginner card 3) that show their faces for 2 s, longer than the
// late tiles' delays, on points of the sizes the game asks for.
class MahjongTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::InitState(9);
        root = Entity::Create("MahjongMatch");
        timer = root->AddComponent<Timer>();
        timer->SetEnabled(false);
        manager = root->AddComponent<MJ_GamePlayManager>();
        manager->SetEnabled(false);
        root->AddComponent<platform::AudioSource>();
        manager->selectSound = std::make_shared<platform::AudioClip>("select", 0.2f);
        // Set before the point lists, since Points makes its entities children of this board.
        manager->game = Entity::Create("Board", root);
        manager->beginnercards = Family("b", 15);
        manager->intermediatecards = Family("i", 6);
        manager->advancecards = Family("a", 6);
        manager->advancecards2 = Family("x", 4);
        manager->advancecards3 = Family("s", 4);
        manager->spawnPoints = Points("free", 8);
        manager->spawnPoints2 = Points("third", 2);
        manager->spawnPoints3 = Points("fourth", 2);
        manager->intermediatespawnpoints = Points("late", 4);
        manager->advancespawnpoints = Points("advanced", 6);
        manager->spawnPoints4 = Points("fixed", 3);
        manager->spawnIndexscontroller = 3;
    }

    std::vector<std::string> Family(const std::string& prefix, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            const std::string face = prefix + std::to_string(i);
            // The factory runs after this loop step has ended, so it holds its own copy of face.
            // The entity is named without the prefix, so its first letter gives the family and the
            // rest the template index.
            platform::TemplateRegistry::Register("MahjongTest/" + face, [face] {
                Entity* tile = Entity::Create(face);
                tile->SetTag(Card::kTilesTag);
                tile->AddComponent<platform::BoxCollider>(glm::vec3(1, 1, 0.1f))->SetEnabled(false);
                tile->AddComponent<platform::MeshRenderer>();
                tile->AddComponent<Card>()->rottime = 2.0f;
                return tile;
            });
            names.push_back("MahjongTest/" + face);
        }
        return names;
    }
    std::vector<platform::Ref<Entity>> Points(const std::string& name, int count) {
        std::vector<platform::Ref<Entity>> points;
        for (int i = 0; i < count; ++i) {
            Entity* point = Entity::Create(name + std::to_string(i), manager->game.Get());
            // Point i of each list stands at (i, i, 0), so the lists overlap in space and OnPoints
            // has to go by the parent point, not by position.
            point->SetLocalPosition({static_cast<float>(i), static_cast<float>(points.size()), 0});
            points.emplace_back(point);
        }
        return points;
    }

    void Play(int mode, int score = 0) {
        manager->gameMode = mode;
        manager->score = score;
        // Mode and score come first: the single frame that follows already deals the board.
        manager->SetEnabled(true);
        device.StepFrames(1, kTileFrame);
    }
    void StepSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 1.45 s is 104.4 frames and becomes 104, 0.3 s is
        // 21.6 and becomes 22.
        device.StepFrames(static_cast<int>(seconds / kTileFrame + 0.5), kTileFrame);
    }
    std::vector<Entity*> Tiles() const { return platform::FindAllWithTag(Card::kTilesTag); }
    // Removes the board at once and lets the manager deal the next at the given score.
    void Redeal(int score) {
        for (Entity* tile : Tiles()) {
            platform::DestroyImmediate(tile);
        }
        // A late tile still pending from the removed board would otherwise land on the new one and
        // upset the counts.
        manager->StopAllRoutines();
        manager->score = score;
        device.StepFrames(1, kTileFrame);
    }
    int OnPoints(const std::vector<platform::Ref<Entity>>& points, char family) const {
        int tiles = 0;
        for (const auto& point : points) {
            for (Entity* child : point->Children()) {
                tiles += child->Name()[0] == family ? 1 : 0;  // "b3 (Clone)"
            }
        }
        return tiles;
    }
    void Turn(Entity* tile) {
        platform::events::PointerEventData data;
        tile->GetComponent<Card>()->OnPointerClick(data);
        device.StepFrames(19, kTileFrame);
    }
    // Turns every pair of the board once its tiles are face down.
    void ClearBoard() {
        // Tiles are grouped by name before the first is turned, and turned in list order, so tiles
        // 0 and 1 match, then 2 and 3. Each is clicked once, so no pointer is used again after its
        // pair is found. A failed ASSERT leaves this helper, not the calling test.
        std::map<std::string, std::vector<Entity*>> pairs;
        for (Entity* tile : Tiles()) {
            pairs[tile->Name()].push_back(tile);
        }
        // Two pairs of one template make four tiles that match in any two.
        for (auto& [name, tiles] : pairs) {
            ASSERT_EQ(tiles.size() % 2, 0u) << name;
            for (size_t i = 0; i < tiles.size(); ++i) {
                Turn(tiles[i]);
            }
        }
    }

    // Declared before the scope that points at it, so it is built first and destroyed last.
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    Timer* timer = nullptr;
    MJ_GamePlayManager* manager = nullptr;
};

TEST_F(MahjongTest, BeginnerBoardsGrowPastTheScoreMarks) {
    Play(1);
    ASSERT_EQ(Tiles().size(), 4u);
    EXPECT_EQ(OnPoints(manager->spawnPoints, 'b'), 4);
    for (Entity* tile : Tiles()) {
        EXPECT_LT(std::stoi(tile->Name().substr(1)), 6);  // stoi stops at the copy suffix
        EXPECT_EQ(tile->Position(), tile->Parent()->Position());
    }
    Redeal(510);
    EXPECT_EQ(Tiles().size(), 6u);
    ASSERT_EQ(manager->spawnPoints2[0]->ChildCount(), 1);
    const std::string third = manager->spawnPoints2[0]->GetChild(0)->Name();
    EXPECT_EQ(manager->spawnPoints2[1]->GetChild(0)->Name(), third);
    EXPECT_GE(std::stoi(third.substr(1)), 6);
    EXPECT_LT(std::stoi(third.substr(1)), 11);
    Redeal(1010);
    EXPECT_EQ(Tiles().size(), 8u);
    const std::string fourth = manager->spawnPoints3[0]->GetChild(0)->Name();
    EXPECT_GE(std::stoi(fourth.substr(1)), 11);
}

TEST_F(MahjongTest, TheMarksAreStrict) {
    struct Case {
        int mode;
        int score;
        size_t atOnce;
        size_t later;
    };
    // Each mark is tried at its value and one above. Mode 2 gains its extra pair after 1 s, so 501
    // shows 4 tiles and then 6; mode 3 opens with 5, gets the partner at 1.5 s for 6, and above
    // 300 two more for 8.
    const Case cases[] = {{1, 500, 4, 4}, {1, 501, 6, 6}, {1, 1000, 6, 6}, {1, 1001, 8, 8},
                          {2, 500, 4, 4}, {2, 501, 4, 6}, {3, 300, 5, 6},  {3, 301, 5, 8}};
    Play(cases[0].mode, cases[0].score);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " score " << c.score);
        manager->gameMode = c.mode;
        Redeal(c.score);
        EXPECT_EQ(Tiles().size(), c.atOnce);
        // Past both delays, 1 s and 1.5 s, and with no tile clicked no pair can leave the board.
        StepSeconds(1.6);
        EXPECT_EQ(Tiles().size(), c.later);
    }
}

TEST_F(MahjongTest, AnAdvancedBoardSplitsAPairAcrossOneAndAHalfSeconds) {
    Play(3);
    ASSERT_EQ(Tiles().size(), 5u);
    EXPECT_EQ(manager->spawnPoints4[0]->ChildCount(), 0);
    // 104 frames are about 1.44 s, still short of the 1.5 s delay; the 7 frames stepped below
    // bring it to about 1.54 s.
    StepSeconds(1.45);
    EXPECT_EQ(manager->spawnPoints4[0]->ChildCount(), 0);
    StepSeconds(0.1);
    ASSERT_EQ(manager->spawnPoints4[0]->ChildCount(), 1);
    Entity* partner = manager->spawnPoints4[0]->GetChild(0);
    EXPECT_EQ(partner->Name(), "s" + std::to_string(manager->z) + " (Clone)");
    EXPECT_FLOAT_EQ(partner->GetComponent<Card>()->rottime, 1.0f);
    EXPECT_EQ(OnPoints(manager->advancespawnpoints, 's'), 1);
}

TEST_F(MahjongTest, TwoClearedBoardsScoreTheirPairsAndBonusesAndTheNextFollows) {
    Play(1);
    for (int board = 0; board < 2; ++board) {
        SCOPED_TRACE(board);
        // Faces show for 2 s after the deal, so the tiles are face down before the first click.
        StepSeconds(2.5);
        ClearBoard();
        StepSeconds(0.3);
    }
    EXPECT_EQ(manager->score, 340);
    EXPECT_EQ(manager->correct, 4);
    EXPECT_EQ(manager->reactions.size(), 2u);
    EXPECT_EQ(Tiles().size(), 4u) << "the third board is up";
}

// With the tiles dealt at once showing their faces for 2 s, no pair can be found before the late
// tiles (1 s and 1.5 s) have started, so their start cannot wipe a pair from the shared count.
TEST_F(MahjongTest, EveryBoardWithLateTilesCanBeCleared) {
    for (const auto& [mode, score] : {std::pair{2, 600}, std::pair{3, 400}}) {
        SCOPED_TRACE(mode);
        // The first pass switches the manager on. The second finds it running with gameMode 0, and
        // needs the new mode before Redeal steps its frame.
        if (!manager->Enabled()) {
            Play(mode, score);
        } else {
            manager->gameMode = mode;
            Redeal(score);
        }
        StepSeconds(2.5);
        const int correct = manager->correct;
        // The late tiles have arrived by now, so this is 6 for mode 2 and 8 for mode 3, which
        // makes 3 and 4 pairs to find.
        const size_t tiles = Tiles().size();
        ClearBoard();
        EXPECT_EQ(manager->correct, correct + static_cast<int>(tiles / 2));
        manager->gameMode = 0;  // no next board
        StepSeconds(0.3);
        EXPECT_TRUE(Tiles().empty()) << "the board was cleared";
    }
}

// Frames of 1/64 s add up exactly, so a board's clock reads the very time it was cleared in.
TEST_F(MahjongTest, BoardsClearedInTwelveAndAHalfAndSeventeenAndAHalfSecondsGiveFifteenAtTimeUp) {
    constexpr double kFrame = 1.0 / 64;
    // Unlike Turn, this steps no frames, because the frame here is 1/64 s and not kTileFrame.
    auto click = [](Entity* tile) {
        platform::events::PointerEventData data;
        tile->GetComponent<Card>()->OnPointerClick(data);
    };
    auto frames = [&](int count) { device.StepFrames(count, kFrame); };
    Play(1);
    for (const float clearedIn : {12.5f, 17.5f}) {
        SCOPED_TRACE(clearedIn);
        while (!manager->calculateTime) {
            frames(1);
        }
        // Every tile but the last is turned; the last flip takes 19 frames and ends the board.
        std::map<std::string, std::vector<Entity*>> pairs;
        for (Entity* tile : Tiles()) {
            pairs[tile->Name()].push_back(tile);
        }
        std::vector<Entity*> order;
        for (auto& [name, tiles] : pairs) {
            order.insert(order.end(), tiles.begin(), tiles.end());
        }
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            click(order[i]);
            frames(19);
        }
        // The frames left until the target time, less the 19 of the last flip. With the clock at
        // 1.0 and a target of 12.5 that is 736 - 19 = 717.
        const int waitFrames = static_cast<int>((clearedIn - manager->timeTaken) * 64.0f) - 19;
        ASSERT_GT(waitFrames, 0);
        frames(waitFrames);
        const size_t cleared = manager->reactions.size();
        click(order.back());
        frames(19);
        ASSERT_EQ(manager->reactions.size(), cleared + 1) << "the last pair cleared the board";
        // Exact equality can be asked for since 12.5 and 17.5 are whole numbers of frames, 800 and
        // 1120.
        EXPECT_EQ(manager->reactions.back(), clearedIn);
        frames(20);  // the board goes, the next is dealt
    }

    timer->timeUp = true;
    frames(1);
    EXPECT_EQ(manager->totalNumberClicked, 15.0f);
    frames(120);
    EXPECT_EQ(manager->totalNumberClicked, 15.0f) << "the same mean every frame after time-up";
}

TEST_F(MahjongTest, AtTimeUpWithoutAClearedBoardTheMeanIsZeroAndNoBoardIsDealt) {
    Play(1);
    // With reactions empty Update skips the mean, so the field keeps its initial zero.
    timer->timeUp = true;
    device.StepFrames(1, kTileFrame);
    EXPECT_EQ(manager->totalNumberClicked, 0.0f) << "no board cleared";
    // Removing the tiles would bring a new board if timeUp did not block dealing.
    Redeal(0);
    device.StepFrames(5, kTileFrame);
    EXPECT_EQ(manager->totalNumberClicked, 0.0f);
    EXPECT_TRUE(Tiles().empty());
}

}  // namespace
}  // namespace tessel
