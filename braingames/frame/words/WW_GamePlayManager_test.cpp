/*
 * Plays rounds of the word game in simulated frames and checks cube choice, scoring, refilling,
 * fading and the ending without a dictionary. The fixture builds the board with the manager
 * disabled; Play sets the mode, enables the manager and steps time until the first round is up.
 * From there a test clicks cubes, often through Answer, or calls NewRound to redraw the board
 * without scoring. A level has to be set before NewRound, since Starter reads it to choose the
 * round's settings.
 */
#include "braingames/frame/words/WW_GamePlayManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "braingames/frame/Timer.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/words/WW_GameObject.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kWordFrame = 1.0 / 50;

// The game on the real dictionary, with six slots and cubes that carry a word and a flag.
class WorldlyWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::InitState(33);
        UIManager::nonTimerGameOver = false;
        platform::TemplateRegistry::Register("WorldlyWordsTest/Cube", [] {
            Entity* cube = Entity::Create("Cube");
            cube->AddComponent<platform::MeshRenderer>();
            // The order matters: the word has to be child 0 and the flag child 1, because the game
            // finds them by position.
            Entity::Create("Word", cube)->AddComponent<platform::TextMesh>();
            Entity::Create("Flag", cube)->AddComponent<platform::SpriteRenderer>();
            cube->AddComponent<WW_GameObject>();
            return cube;
        });
        root = Entity::Create("WorldlyWords");
        manager = root->AddComponent<WW_GamePlayManager>();
        // Held back until Play, so that the references and the mode are in place before Start uses
        // them.
        manager->SetEnabled(false);
        manager->game = Entity::Create("Board", root);
        manager->mainGame = root;
        manager->cubePrefab = "WorldlyWordsTest/Cube";
        for (int i = 0; i < WW_GamePlayManager::kSlots; ++i) {
            Entity* slot = Entity::Create("Slot" + std::to_string(i), manager->game.Get());
            slot->SetLocalPosition({static_cast<float>(i), 0, 0});
            manager->postions.emplace_back(slot);
        }
        for (size_t i = 0; i < manager->mats.size(); ++i) {
            manager->mats[i] = std::make_shared<platform::Material>("Language" + std::to_string(i));
        }
        manager->rightImg = Entity::Create("Right", root);
        manager->wrongImg = Entity::Create("Wrong", root);
    }
    void Play(int mode) {
        manager->gameMode = mode;
        manager->SetEnabled(true);
        device.StepFrames(1, kWordFrame);
        StepSeconds(WW_GamePlayManager::kFirstRoundSeconds);
    }
    void StepSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame; 0.5 seconds at 0.02 each gives 25 frames.
        device.StepFrames(static_cast<int>(seconds / kWordFrame + 0.5), kWordFrame);
    }
    std::vector<Entity*> Cubes() const {
        std::vector<Entity*> cubes;
        for (const auto& slot : manager->postions) {
            for (Entity* cube : slot->Children()) {
                if (!cube->IsDestroyPending()) {
                    cubes.push_back(cube);
                }
            }
        }
        return cubes;
    }
    static std::string Word(Entity* cube) {
        return cube->GetChild(0)->GetComponent<platform::TextMesh>()->Text();
    }
    static bool Right(Entity* cube) { return cube->GetComponent<WW_GameObject>()->isGameAns; }
    std::string Translation(Country language, int position) const {
        return manager->words[static_cast<size_t>(language)].values[static_cast<size_t>(position)];
    }
    // Answers the round: every right cube, or one wrong one.
    void Answer(bool right) {
        // Cubes returns a snapshot, so clicks that destroy cubes do not affect this loop. One
        // wrong click already ends the round, hence the break.
        for (Entity* cube : Cubes()) {
            if (Right(cube) == right) {
                cube->GetComponent<WW_GameObject>()->Check();
                if (!right) {
                    break;
                }
            }
        }
        StepSeconds(WW_GamePlayManager::kNextRoundSeconds + 0.05);
    }
    void NewRound() {
        manager->Cleaner();
        device.StepFrames(1, kWordFrame);
        manager->Starter();
        device.StepFrames(1, kWordFrame);
    }

    platform::Device device;
    // Declared after device, so it is built later and destroyed earlier than the device it points
    // to.
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    WW_GamePlayManager* manager = nullptr;
};

TEST_F(WorldlyWordsTest, BeginnerStartsWithTwoFrenchCubesTheWrongOneTheNextWordOrTheFirst) {
    Play(1);
    ASSERT_EQ(manager->english.size(), 60u);
    EXPECT_EQ(manager->english.front(), "house");
    bool sawLast = false;
    // Rounds are redrawn until the last word, index 59, has been asked, since only there does the
    // wrong cube wrap to word 0. Nothing is answered, so the list stays at 60 words and the level
    // at 0. With 600 draws a miss is very unlikely, and the bound keeps the loop finite.
    for (int round = 0; round < 600 && !sawLast; ++round) {
        std::vector<Entity*> cubes = Cubes();
        ASSERT_EQ(cubes.size(), 2u);
        const int asked = manager->answer;
        const int next = asked + 1 < 60 ? asked + 1 : 0;
        for (Entity* cube : cubes) {
            EXPECT_EQ(Word(cube), Translation(Country::french, Right(cube) ? asked : next));
            EXPECT_EQ(cube->Name(), std::to_string(Right(cube) ? asked : next));
            // The pointers match because a cube swaps in its own copy only after its 2.1 second
            // wait.
            EXPECT_EQ(cube->GetComponent<platform::MeshRenderer>()->SharedMaterial(), manager->mats[0]);
        }
        sawLast = asked == 59;
        NewRound();
    }
    EXPECT_TRUE(sawLast);
}

TEST_F(WorldlyWordsTest, IntermediateFirstRoundsHaveOneItalianAndOneSpanishRightCube) {
    Play(2);
    for (int level : {0, 1}) {
        manager->level = level;
        NewRound();
        std::multiset<std::string> right;
        for (Entity* cube : Cubes()) {
            if (Right(cube)) {
                right.insert(Word(cube));
            }
        }
        // Right cubes of a round never repeat a language, so two of them with two languages give
        // one each; a multiset ignores which slot each took.
        EXPECT_EQ(right, (std::multiset<std::string>{Translation(Country::italian, manager->answer),
                                                     Translation(Country::spanish, manager->answer)}));
        EXPECT_EQ(Cubes().size(), 3u);
    }
}

TEST_F(WorldlyWordsTest, RoundsInARowScoreByMode) {
    struct Case {
        int mode;
        std::vector<int> earned;
    };
    // In mode 3 two right cubes earn 60 + 110 = 170. After round two correct is 4, so the bonus of
    // 100 counts from round three: 270. Round five is played at level 4 with three right cubes: 90
    // + 110 + 100 = 300.
    for (const Case& c :
         {Case{1, {80, 85, 90}}, Case{2, {150, 160, 170}}, Case{3, {170, 170, 270, 270, 300}}}) {
        SCOPED_TRACE(c.mode);
        platform::DestroyImmediate(root);
        SetUp();
        Play(c.mode);
        std::vector<int> earned;
        for (size_t round = 0; round < c.earned.size(); ++round) {
            const int before = manager->score;
            Answer(true);
            earned.push_back(manager->score - before);
        }
        EXPECT_EQ(earned, c.earned);
        EXPECT_EQ(manager->level, static_cast<int>(c.earned.size()));
        const size_t words = manager->english.size();
        Answer(false);
        EXPECT_EQ(manager->addx, 0);
        EXPECT_EQ(manager->english.size(), words) << "a word answered wrong stays";
    }
}

TEST_F(WorldlyWordsTest, AnsweredWordsAreNeverAskedAgainAndClicksBetweenRoundsAreIgnored) {
    Play(1);
    const std::string asked = manager->english[static_cast<size_t>(manager->answer)];
    Entity* right = nullptr;
    for (Entity* cube : Cubes()) {
        right = Right(cube) ? cube : right;
    }
    right->GetComponent<WW_GameObject>()->Check();
    const int clicks = manager->totalNumberClicked;
    // No frame has passed since the round was completed, so Starter has not run and the manager
    // still refuses clicks.
    manager->Check(right);
    EXPECT_EQ(manager->totalNumberClicked, clicks) << "between rounds";
    EXPECT_EQ(std::count(manager->english.begin(), manager->english.end(), asked), 0);
    EXPECT_EQ(manager->words[0].values.size(), manager->english.size());
}

TEST_F(WorldlyWordsTest, AWrongCubeThatFallsBackOnTheAskedWordCountsRightAndAllWordsAnsweredRefill) {
    Play(1);
    // With one word left the wrong cube has no following word and falls back on index 0, the asked
    // word. The lists must be cut alike, or their positions would no longer match.
    manager->english = {"house"};
    for (WorldWordsList& list : manager->words) {
        list.values.resize(1);
    }
    NewRound();
    std::vector<Entity*> cubes = Cubes();
    ASSERT_EQ(cubes.size(), 2u);
    Entity* wrong = Right(cubes[0]) ? cubes[1] : cubes[0];
    EXPECT_EQ(Word(wrong), "maison");
    wrong->GetComponent<WW_GameObject>()->Check();
    // Only a completed round raises the level, so this shows the click was accepted although
    // isGameAns is false on the cube.
    EXPECT_EQ(manager->level, 1) << "the fallback shows the asked word";
    StepSeconds(WW_GamePlayManager::kNextRoundSeconds + 0.05);
    EXPECT_EQ(manager->english.size(), 60u) << "every word answered: the list again";
    EXPECT_FALSE(Cubes().empty());
}

TEST_F(WorldlyWordsTest, WrongCubesFadeOneAtATimeAndRightCubesStay) {
    Play(1);
    manager->level = 5;  // four cubes, one right, a wait of 2.1 s
    // The opening round's wrong cube may already have claimed the shared flag; the new cubes clear
    // it when enabled, so their timing starts afresh.
    NewRound();
    ASSERT_EQ(Cubes().size(), 4u);
    auto wrongCubes = [&] {
        const std::vector<Entity*> cubes = Cubes();
        return std::count_if(cubes.begin(), cubes.end(), [](Entity* cube) { return !Right(cube); });
    };
    std::vector<double> gone;
    double elapsed = 0;
    long wrong = wrongCubes();
    while (elapsed < 20 && wrong > 0) {
        device.StepFrames(1, kWordFrame);
        elapsed += kWordFrame;
        if (wrongCubes() < wrong) {
            wrong = wrongCubes();
            gone.push_back(elapsed);
        }
    }
    ASSERT_EQ(gone.size(), 3u);
    // Each wrong cube takes 2.1 seconds of waiting and 1 / 0.3, about 3.33, of fading. The next
    // starts only when the last is gone, so they vanish near 5.4, 10.9 and 16.3 seconds, inside
    // the limit of 20.
    EXPECT_NEAR(gone[0], 2.1 + 1 / 0.3, 0.1);
    EXPECT_NEAR(gone[1] - gone[0], 2.1 + 1 / 0.3, 0.1);
    EXPECT_NEAR(gone[2] - gone[1], 2.1 + 1 / 0.3, 0.1);
    EXPECT_EQ(Cubes().size(), 1u);
    EXPECT_TRUE(Right(Cubes().front()));
}

TEST_F(WorldlyWordsTest, AMissingDictionaryLogsItsNameAndEndsTheGame) {
    // EndGame only logs if it finds no Timer, so the test adds one to see the game end.
    auto* timer = root->AddComponent<Timer>();
    manager->dictionaryName = "no_such_dictionary";
    platform::testing::LogCapture log;
    Play(1);
    EXPECT_TRUE(log.ContainsPrefix("WorldlyWords: the dictionary \"no_such_dictionary\""));
    timer->TimeCalculation();
    EXPECT_TRUE(timer->timeUp) << "the timed game ends at its next count";
    EXPECT_TRUE(Cubes().empty());
}

}  // namespace
}  // namespace tessel
