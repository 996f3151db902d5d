/*
 * Plays whole GravityBlocks levels through the real manager, level and block components, with
 * levels built from lists of block tags. Play sets the mode and starts the manager, Press clicks a
 * block, and Solve and Fail click and then step time past the delayed judgement and the next deal.
 * Tests that need a special stack replace a mode's list before Play, because the manager copies
 * the list when it starts.
 */
#include "braingames/puzzles/GB_GamePlayManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "braingames/puzzles/GB_LevelManager.h"
#include "braingames/puzzles/GB_ObjectAction.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::Entity;

// Gives a part what the level code touches: a renderer with a material, since parts without one
// are not coloured, a collider to turn into a trigger and a body whose gravity can be switched
// off.
Entity* GravityTestCube(const std::string& name, Entity* parent, glm::vec3 position) {
    Entity* cube = Entity::Create(name, parent);
    cube->SetLocalPosition(position);
    cube->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
    cube->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(std::make_shared<platform::Material>());
    cube->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    cube->AddComponent<platform::Rigidbody>();
    return cube;
}

// A level: a figure of two pieces up on the left, and a stack of blocks with the given tags.
std::string GravityLevelTemplate(const std::string& name, std::vector<std::string> tags) {
    // SetUp asks for the same names before each test, so a name already registered is kept. Its
    // first tags stay in force, and a different stack needs a new name.
    if (!platform::TemplateRegistry::Has(name)) {
        platform::TemplateRegistry::Register(name, [name, tags] {
            Entity* level = Entity::Create(name);
            // The figure must be created before the stack, because GB_LevelManager takes the
            // level's first child as the figure.
            Entity* figure = Entity::Create("Figure", level);
            figure->SetLocalPosition({-3, 4, 0});
            GravityTestCube("Piece0", figure, {0, 0, 0});
            GravityTestCube("Piece1", figure, {0, 1, 0});
            Entity* stack = Entity::Create(GB_LevelManager::kStackName, level);
            stack->SetLocalPosition({2, 0, 1});
            for (size_t i = 0; i < tags.size(); ++i) {
                Entity* block =
                    GravityTestCube("Block" + std::to_string(i), stack, {0, static_cast<float>(i), 0});
                block->SetTag(tags[i]);
                block->AddComponent<GB_ObjectAction>();
            }
            stack->AddComponent<GB_LevelManager>();
            return level;
        });
    }
    return name;
}

class GravityBlocksTest : public ::testing::Test {
protected:
    platform::Device device;
    Entity* root = Entity::Create("GravityBlocks");
    GB_GamePlayManager* gb = nullptr;
    double frame = 1.0 / 72;

    void SetUp() override {
        platform::Random::InitState(56);
        Entity* board = Entity::Create("Board", root);
        board->SetActive(false);
        gb = root->AddComponent<GB_GamePlayManager>();
        // Kept off until Play has set gameMode; the manager picks its list in Start and would
        // otherwise read mode 0.
        gb->SetEnabled(false);
        gb->game = board;
        gb->spawnPos = Entity::Create("SpawnPos", board);
        gb->rightImg = Entity::Create("Right", board);
        gb->wrongImg = Entity::Create("Wrong", board);
        const std::string simple =
            GravityLevelTemplate("GravityTestSimple", {"Untagged", "Correct", "Correct"});
        gb->beginer = {simple, GravityLevelTemplate("GravityTestB1", {"Untagged", "Correct"}),
                       GravityLevelTemplate("GravityTestB2", {"Correct", "Untagged"}),
                       GravityLevelTemplate("GravityTestB3", {"Untagged", "Untagged", "Correct"})};
        gb->intermediate = {simple};
        gb->advanced = {simple};
    }

    void Play(int32_t mode) {
        gb->gameMode = mode;
        gb->SetEnabled(true);
        // The first step starts the manager, which deals a level; the second gives the new level's
        // own components a frame before a test clicks.
        device.Step(frame);
        ASSERT_TRUE(gb->currentLoaded);
        device.Step(frame);
    }

    void StepFor(double seconds) {
        // Steps whole frames, so it can run slightly over: 0.6 s is 43.2 frames and takes 44
        // steps.
        for (double t = 0; t < seconds; t += frame) {
            device.Step(frame);
        }
    }

    Entity* Stack() const { return gb->currentLoaded->FindChild(GB_LevelManager::kStackName); }

    // Presses the first block still standing with the tag.
    void Press(const std::string& tag) {
        for (Entity* block : Stack()->Children()) {
            if (block->ActiveSelf() && block->CompareTag(tag)) {
                block->GetComponent<GB_ObjectAction>()->Press();
                return;
            }
        }
        FAIL() << "no standing block tagged " << tag;
    }

    // Solves the level on show and plays on to the next one; the points it gave.
    int32_t Solve() {
        const int32_t before = gb->score;
        // Pressing the Untagged blocks is enough where the stack has no pair. The loop runs over a
        // copy of the child list.
        for (Entity* block : std::vector<Entity*>(Stack()->Children())) {
            if (block->ActiveSelf() && block->CompareTag("Untagged")) {
                block->GetComponent<GB_ObjectAction>()->Press();
            }
        }
        // Covers the 0.6 s that Fail allows for the judgement plus the 0.7 s before the next level
        // is dealt.
        StepFor(1.3);
        return gb->score - before;
    }

    void Fail() {
        // A Correct block fails the level only while something is left to remove, which holds for
        // a fresh stack here.
        Press("Correct");
        StepFor(0.6);
    }
};

TEST_F(GravityBlocksTest, SolvedLevelsScoreABonusPerLevelInARowThatAFailureResets) {
    // Mode 2 gives 180 + 10 * combo, so combos 0, 1 and 2 give 180, 190 and 200, and the failure
    // brings back 180. The count of 5 is four solved levels and one failed one: judged levels are
    // counted, not single presses.
    Play(2);
    EXPECT_EQ(Solve(), 180);
    EXPECT_EQ(Solve(), 190);
    EXPECT_EQ(Solve(), 200);
    Fail();
    EXPECT_EQ(gb->comboCounter, 0);
    EXPECT_EQ(Solve(), 180);
    EXPECT_EQ(gb->correct, 4);
    EXPECT_FLOAT_EQ(gb->totalNumberClicked, 5.0f);
}

TEST_F(GravityBlocksTest, TheFifthAdvancedLevelInARowScores285) {
    Play(3);
    std::vector<int32_t> points;
    for (int32_t i = 0; i < 5; ++i) {
        points.push_back(Solve());
    }
    // Mode 3 gives 205 + 20 * combo; the fifth level has combo 4, so 205 + 80 = 285.
    EXPECT_THAT(points, ::testing::ElementsAre(205, 225, 245, 265, 285));
}

TEST_F(GravityBlocksTest, ThePairStandsAsOneObligationUntilOneOfItIsRemoved) {
    gb->intermediate = {GravityLevelTemplate("GravityTestPair", {"Untagged", "RemOne", "RemTwo", "Correct"})};
    platform::testing::LogCapture log(false);
    Play(2);
    // With the Untagged block gone the standing pair still counts as one, so the level is not
    // solved. Pressing RemTwo breaks the pair and the count falls to 0. The log line comes with
    // that press, but the right answer is counted only after the delay.
    Press("Untagged");
    StepFor(0.6);
    EXPECT_FALSE(log.Contains("asdf"));
    EXPECT_EQ(gb->correct, 0);
    Press("RemTwo");
    EXPECT_TRUE(log.Contains("asdf"));
    for (Entity* block : Stack()->Children()) {
        EXPECT_FALSE(block->GetComponent<GB_ObjectAction>()->Enabled());
    }
    StepFor(0.6);
    EXPECT_EQ(gb->correct, 1);
    EXPECT_EQ(gb->score, 180);
}

TEST_F(GravityBlocksTest, ALevelFailsOnceHoweverManyFailingClicksFollow) {
    gb->intermediate = {
        GravityLevelTemplate("GravityTestTwoLeft", {"Untagged", "Untagged", "RemOne", "RemTwo", "Correct"})};
    platform::testing::LogCapture log(false);
    Play(2);
    const Entity* failed = gb->currentLoaded.Get();
    // RemOne alone does not fail the level. RemTwo completes the pair while two Untagged blocks
    // stand, and that is the failure; the next two presses return early, so child 4, the Correct
    // block, stays up.
    Press("RemOne");
    Press("RemTwo");  // both of the pair gone with two blocks still to remove
    Press("Correct");
    Press("Untagged");
    EXPECT_TRUE(Stack()->GetChild(4)->ActiveSelf()) << "clicks after the failure are not taken";
    StepFor(0.6);
    const auto texts = log.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "qwer"), 1);
    EXPECT_FLOAT_EQ(gb->totalNumberClicked, 1.0f);
    EXPECT_EQ(gb->correct, 0);
    EXPECT_NE(gb->currentLoaded.Get(), failed);
    EXPECT_EQ(gb->lastLoaded, "GravityTestTwoLeft");
    // A second wait would bring out another judgement if one were still pending.
    StepFor(0.6);
    EXPECT_FLOAT_EQ(gb->totalNumberClicked, 1.0f);
    for (Entity* block : Stack()->Children()) {
        EXPECT_TRUE(block->ActiveSelf()) << "a fresh stack";
    }
}

TEST_F(GravityBlocksTest, EveryTemplateIsDealtOnceBeforeThePoolRefills) {
    Play(1);
    std::set<std::string> dealt{gb->lastLoaded};
    for (int32_t i = 0; i < 3; ++i) {
        Solve();
        dealt.insert(gb->lastLoaded);
    }
    EXPECT_EQ(dealt.size(), 4u);
    // Play draws one of the four templates and three solved levels draw the rest. The fifth draw
    // refills the pool to 4 and takes one, leaving 3.
    EXPECT_TRUE(gb->Pool().empty());
    Solve();
    EXPECT_EQ(gb->Pool().size(), 3u);
    EXPECT_EQ(gb->totalLevel, 3);
}

TEST_F(GravityBlocksTest, AFailedLevelComesBackAsTheSameTemplateWithoutADraw) {
    Play(1);
    const std::string shown = gb->lastLoaded;
    const auto pool = gb->Pool();
    Fail();
    EXPECT_EQ(gb->lastLoaded, shown);
    EXPECT_EQ(gb->Pool(), pool);
    EXPECT_EQ(gb->currentLoaded->Name(), shown + " (Clone)");
}

TEST_F(GravityBlocksTest, StackBlocksTakeColoursByPlaceAndTheFigureOneColour) {
    std::vector<std::string> tags(12, "Untagged");
    gb->intermediate = {GravityLevelTemplate("GravityTestTwelve", tags)};
    Play(2);
    auto colourOf = [](Entity* part) {
        return part->GetComponent<platform::Renderer>()->GetMaterial()->GetColor();
    };
    const auto& blocks = Stack()->Children();
    EXPECT_EQ(colourOf(blocks[0]), platform::Color::Blue());
    // There are nine colours, so index 8 is the last, 9 starts again at the first and 11 takes the
    // third.
    EXPECT_EQ(colourOf(blocks[8]), platform::Color::Black());
    EXPECT_EQ(colourOf(blocks[9]), platform::Color::Blue());
    EXPECT_EQ(colourOf(blocks[11]), platform::Color::Green());
    Entity* figure = gb->currentLoaded->GetChild(0);
    // The figure's colour is drawn at random, so its pieces are compared with each other and not
    // with a fixed colour.
    EXPECT_EQ(colourOf(figure->GetChild(0)), colourOf(figure->GetChild(1)));
}

TEST_F(GravityBlocksTest, ASolvedLevelSlidesTogetherWithoutGravityAndHidesItsFigure) {
    gb->intermediate = {GravityLevelTemplate("GravityTestSlide", {"Untagged", "Correct"})};
    Play(2);
    Entity* level = gb->currentLoaded.Get();
    Press("Untagged");
    // Long enough for the delayed judgement to have started the slide. Together with the 0.5 s
    // below it must end before the next deal, 0.7 s after CorrectAnimation, because figure and
    // stack point into this level.
    StepFor(0.55);
    Entity* figure = level->GetChild(0);
    Entity* stack = level->GetChild(1);
    EXPECT_TRUE(stack->GetComponent<GB_LevelManager>()->bo);
    EXPECT_FALSE(stack->GetChild(1)->GetComponent<platform::Rigidbody>()->UseGravity());
    EXPECT_TRUE(stack->GetChild(1)->GetComponent<platform::BoxCollider>()->IsTrigger());
    EXPECT_FALSE(figure->GetChild(0)->GetComponent<platform::Rigidbody>()->UseGravity());
    StepFor(0.5);
    EXPECT_FALSE(figure->ActiveSelf());
    // The stack started at z = 1; the slide also brings it to the plane z = 0.
    EXPECT_NEAR(stack->LocalPosition().z, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace tessel
