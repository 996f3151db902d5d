/*
 * Plays the coin game on a simulated device with seeded random draws and checks placing, coin
 * counts, scoring and the handling of touches. `SetUp` builds the board by hand with the manager
 * switched off; `Play` sets the mode, switches it on and runs to the first pair. Time moves only
 * when a test steps frames, so the pause between pairs has to be stepped through before the next
 * answer can count.
 */
#include "braingames/frame/numbers/CS_GamePlayManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kCoinFrame = 1.0 / 50;

class CoinSolvingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes each run draw the same coins; the streak test needs this, as it
        // expects pairs of unequal money.
        platform::Random::InitState(9);
        for (const char* tag : {"1", "2", "5", "10", "gold", "silver"}) {
            const std::string name = std::string("CoinTest/") + tag;
            // `tag` is captured as a pointer, which stays valid after the loop because it points
            // to a string literal.
            platform::TemplateRegistry::Register(name, [tag] {
                Entity* coin = Entity::Create(std::string("Coin") + tag);
                coin->SetTag(tag);
                coin->SetLocalScale(glm::vec3(0.5f));
                return coin;
            });
        }
        root = Entity::Create("CoinSolving");
        root->SetLocalScale({2, 2, 2});
        manager = root->AddComponent<CS_GamePlayManager>();
        // Switched off before its fields are filled, so that `Start` doesn't run with the mode and
        // the places still unset.
        manager->SetEnabled(false);
        manager->coins = {"CoinTest/1", "CoinTest/2", "CoinTest/5", "CoinTest/10"};
        manager->mainGame = root;
        manager->game = Entity::Create("Board", root);
        manager->game->SetActive(false);
        // Sixteen places a box match the largest count the advanced mode can draw, so no draw is
        // cut short.
        for (int i = 0; i < 16; ++i) {
            Entity* left = Entity::Create("Left" + std::to_string(i), manager->game.Get());
            left->SetLocalPosition({-1, 0.1f * static_cast<float>(i), 0});
            manager->leftBoxPos.emplace_back(left);
            Entity* right = Entity::Create("Right" + std::to_string(i), manager->game.Get());
            right->SetLocalPosition({1, 0.1f * static_cast<float>(i), 0});
            manager->rightBoxPos.emplace_back(right);
        }
        manager->_Score = Entity::Create("Score", root)->AddComponent<platform::ui::Text>();
        manager->rightImg = Entity::Create("Right", root);
        manager->wrongImg = Entity::Create("Wrong", root);
    }
    void Play(int mode) {
        manager->gameMode = mode;
        manager->SetEnabled(true);
        // One frame lets `Start` run and schedule the first pair, and the half second after it
        // brings that pair.
        device.StepFrames(1, kCoinFrame);
        StepSeconds(CS_GamePlayManager::kFirstPairSeconds);
    }
    void StepSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame; 1.02 seconds should give 51 frames, and a
        // quotient just below that would otherwise be cut to 50.
        device.StepFrames(static_cast<int>(seconds / kCoinFrame + 0.5), kCoinFrame);
    }
    void Answer(bool right) {
        const bool leftHoldsMore = manager->leftBoxAns > manager->rightBoxAns;
        // Equal money counts as the left box not holding more, so `Answer(true)` then touches the
        // right box and is judged wrong. Tests that need a right answer first make sure the totals
        // differ.
        if (leftHoldsMore == right) {
            manager->LeftBoxAns();
        } else {
            manager->RightBoxAns();
        }
        StepSeconds(CS_GamePlayManager::kNextPairSeconds + 0.02);
    }
    size_t Coins() const { return manager->leftObj.size(); }

    // `scope` takes the address of `device`, so it is declared after it: built second and
    // destroyed first.
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    CS_GamePlayManager* manager = nullptr;
};

TEST_F(CoinSolvingTest, CoinsLieOnTheirPlacesTurnedAndAtTheGamesScaleAndAddUpToTheMoney) {
    Play(2);
    ASSERT_GE(Coins(), 4u);
    int money = 0;
    for (size_t i = 0; i < manager->leftObj.size(); ++i) {
        Entity* coin = manager->leftObj[i].Get();
        EXPECT_EQ(coin->Parent(), manager->leftBoxPos[i].Get());
        EXPECT_NEAR(glm::distance(coin->Position(), manager->leftBoxPos[i]->Position()), 0.0f, 1e-5f);
        // The template's half size kept in the room under the root of 2, then times the root's 2.
        EXPECT_NEAR(coin->LocalScale().x, 0.5f, 1e-5f);
        const glm::quat turn = glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 1, 0));
        // A quaternion and its negative describe the same turn, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(coin->LocalRotation(), turn)), 1.0f, 1e-5f);
        money += std::stoi(coin->Tag());
    }
    EXPECT_EQ(manager->leftBoxAns, money);
    EXPECT_GT(manager->rightBoxAns, 0);
}

TEST_F(CoinSolvingTest, TheBoxesFirstCoinsAreAlwaysOfDifferentKinds) {
    Play(3);
    int repeatsLater = 0;
    for (int pair = 0; pair < 300; ++pair) {
        // Calling `Clear` and `Starter` directly skips the pause and the judging, so 300 pairs
        // need no stepped time.
        manager->Clear();
        manager->Starter();
        ASSERT_FALSE(manager->leftObj.empty());
        ASSERT_FALSE(manager->rightObj.empty());
        EXPECT_NE(manager->leftObj[0]->Tag(), manager->rightObj[0]->Tag()) << "pair " << pair;
        // The second coin is sure to exist, since the advanced mode draws at least eight a box.
        repeatsLater += manager->rightObj[1]->Tag() == manager->leftObj[0]->Tag() ? 1 : 0;
    }
    EXPECT_GT(repeatsLater, 0) << "later coins may repeat the left box's first kind";
}

TEST_F(CoinSolvingTest, EqualMoneyIsWrongForEitherBox) {
    Play(1);
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        // The totals are overwritten to force a tie whatever coins were drawn, and the streak is
        // set to 40 so that its return to 25 shows.
        manager->leftBoxAns = 7;
        manager->rightBoxAns = 7;
        manager->rightAns = 40;
        left ? manager->LeftBoxAns() : manager->RightBoxAns();
        EXPECT_EQ(manager->correct, 0);
        EXPECT_EQ(manager->rightAns, 25);
        EXPECT_TRUE(manager->wrongImg->ActiveSelf());
        // The second box can only be judged once a new pair has opened the gate again.
        StepSeconds(CS_GamePlayManager::kNextPairSeconds + 0.02);
    }
    EXPECT_EQ(manager->totalNumberClicked, 2);
}

TEST_F(CoinSolvingTest, BeginnerHasTwoCoinsABoxUntilTheFirstRightAnswerThenThreeToSeven) {
    Play(1);
    for (int wrong = 0; wrong < 3; ++wrong) {
        EXPECT_EQ(Coins(), 2u);
        EXPECT_EQ(manager->rightObj.size(), 2u);
        Answer(false);
    }
    // Two-coin boxes can tie, for example 1 + 2 against 2 + 1. Passing over ties with wrong
    // answers keeps `level` at 0, so the answer after the loop is the first right one.
    while (manager->leftBoxAns == manager->rightBoxAns) {
        Answer(false);
    }
    Answer(true);
    // Wrong answers don't lower `level`, so the larger counts stay.
    for (int pair = 0; pair < 20; ++pair) {
        EXPECT_GE(Coins(), 3u);
        EXPECT_LE(Coins(), 7u);
        Answer(false);
    }
}

TEST_F(CoinSolvingTest, ThreeRightAnswersInARowBring65_70_75AndAWrongOneStartsTheStreakAgain) {
    Play(1);
    std::vector<int> earned;
    for (int answer = 0; answer < 3; ++answer) {
        ASSERT_NE(manager->leftBoxAns, manager->rightBoxAns) << "seeded pairs differ";
        const int before = manager->score;
        Answer(true);
        earned.push_back(manager->score - before);
    }
    // The beginner's 40 plus a streak of 25, 30 and 35, together 210.
    EXPECT_EQ(earned, (std::vector<int>{65, 70, 75}));
    EXPECT_EQ(manager->_Score->GetText(), "210");
    EXPECT_EQ(manager->correct, 3);
    Answer(false);
    ASSERT_NE(manager->leftBoxAns, manager->rightBoxAns);
    Answer(true);
    EXPECT_EQ(manager->score, 210 + 65);
}

TEST_F(CoinSolvingTest, OnlyTheFirstClickOnAPairCounts) {
    Play(2);
    // The left box may be right or wrong here; either way the first touch shuts the gate and the
    // other two aren't counted.
    manager->LeftBoxAns();
    manager->RightBoxAns();
    manager->LeftBoxAns();
    EXPECT_EQ(manager->totalNumberClicked, 1);
    EXPECT_TRUE(manager->leftObj.empty()) << "the coins go at once";
    StepSeconds(CS_GamePlayManager::kNextPairSeconds + 0.02);
    EXPECT_FALSE(manager->leftObj.empty());
    manager->RightBoxAns();
    EXPECT_EQ(manager->totalNumberClicked, 2);
}

TEST_F(CoinSolvingTest, ATagThatIsNoWholeNumberCountsNothing) {
    EXPECT_EQ(CS_GamePlayManager::CoinValue("10"), 10);
    EXPECT_EQ(CS_GamePlayManager::CoinValue("-2"), -2);
    // " 5" fails because `std::from_chars` skips no leading space, and the last tag doesn't fit 32
    // bits.
    for (const char* tag : {"gold", "", "5p", " 5", "99999999999"}) {
        EXPECT_EQ(CS_GamePlayManager::CoinValue(tag), 0) << tag;
    }
    manager->coins = {"CoinTest/gold", "CoinTest/silver"};
    Play(3);
    // Coins without a value are still placed; they just add nothing to the totals.
    EXPECT_GE(Coins(), 8u);
    EXPECT_EQ(manager->leftBoxAns, 0);
    EXPECT_EQ(manager->rightBoxAns, 0);
}

}  // namespace
}  // namespace tessel
