/*
 * Plays the sorting game frame by frame, pressing the side buttons through the manager's public
 * methods. The fixture builds tagged kinds, bin points, slots and a sound holder, and Play sets
 * the mode before switching the manager on. FrontGoesLeft works out the right side from the bins'
 * tags, so tests can sort correctly or wrongly without knowing the random draw. Frame counts
 * matter throughout, because an accepted press takes effect on the queue only when its flight
 * lands.
 */
#include "braingames/memory/SS_GamePlayManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "braingames/frame/hub/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

using platform::Entity;

// At speed 1 a flight gains 0.05 per frame and lands after 20 frames; the half-second wait between
// rounds is 40.
constexpr double kSortFrame = 1.0 / 80;

// Fourteen kinds tagged "k0" to "k13", four bin points, thirteen queue slots and the brain games'
// sound holder, for a manager that is switched on by the test.
class SpeedSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The same seed gives the same kinds and queues in each run.
        platform::Random::InitState(11);
        for (int kind = 0; kind < SS_GamePlayManager::kKinds; ++kind) {
            const std::string tag = "k" + std::to_string(kind);
            platform::TemplateRegistry::Register("SpeedSortTest/" + tag, [tag] {
                Entity* object = Entity::Create(tag);
                object->SetTag(tag);
                return object;
            });
        }
        Entity* sounds = Entity::Create("SoundManager");
        holder = sounds->AddComponent<varnesse::SoundManager>();
        holder->buttonAudioSource = sounds->AddComponent<platform::AudioSource>();
        // Long enough for each click of a test to be still playing when Clicks counts them.
        holder->buttonClickClip = std::make_shared<platform::AudioClip>("GameClick", 5.0f);

        root = Entity::Create("SpeedSort");
        // Kind templates have scale 1, so dealt objects are expected at 1 x 2 = 2.
        root->SetLocalScale(glm::vec3(2.0f));
        manager = root->AddComponent<SS_GamePlayManager>();
        manager->SetEnabled(false);
        manager->mainGame = root;
        manager->game = Entity::Create("Board", root);
        manager->game->SetActive(false);
        for (int kind = 0; kind < SS_GamePlayManager::kKinds; ++kind) {
            manager->gameObj.push_back("SpeedSortTest/k" + std::to_string(kind));
        }
        for (size_t point = 0; point < 4; ++point) {
            Entity* bin = Entity::Create("Bin" + std::to_string(point), manager->game.Get());
            // Points 0 and 3 lie left and 1 and 2 right, the order in which the manager places its
            // bins.
            bin->SetLocalPosition({point == 0 || point == 3 ? -3.0f : 3.0f, point < 2 ? 1.0f : -1.0f, 0});
            manager->spawnPos[point] = bin;
        }
        // Thirteen slots hold the longest queue in the manager's table.
        for (int slot = 0; slot < 13; ++slot) {
            Entity* at = Entity::Create("Slot" + std::to_string(slot), manager->game.Get());
            at->SetLocalPosition({0, -2.0f + 0.1f * static_cast<float>(slot), 0});
            manager->objList.emplace_back(at);
        }
        manager->rightImg = Entity::Create("Right", root);
        manager->wrongImg = Entity::Create("Wrong", root);
        manager->speed = 1.0f;
    }

    void Play(int mode) {
        manager->gameMode = mode;
        manager->SetEnabled(true);
        device.StepFrames(1, kSortFrame);
    }
    // Valid while countingNumber lies inside the queue, so not after its last object has landed
    // and before the next deal.
    Entity* Front() const { return manager->x[static_cast<size_t>(manager->countingNumber)].Get(); }
    bool Is(const platform::Ref<Entity>& bin, const Entity* object) const {
        return bin && object && bin->Tag() == object->Tag();
    }
    // The side whose bins hold the front object's kind.
    bool FrontGoesLeft() const {
        // The extra left bin is empty in some rounds; Is then returns false, and the main left bin
        // alone decides.
        const Entity* front = Front();
        return Is(manager->aa, front) || Is(manager->dd, front);
    }
    void Press(bool left) { left ? manager->CheckLeft() : manager->CheckRight(); }
    // Sorts the front object right and waits for its flight and the queue shift.
    void SortFront() {
        Press(FrontGoesLeft());
        // Ten frames more than the 20 of a flight at speed 1, yet too few for the next round to be
        // dealt after the last landing.
        device.StepFrames(30, kSortFrame);
    }
    void ClearQueue() {
        // Kept in a local because count switches to the next queue's length when the last object
        // lands.
        const int length = manager->count;
        for (int i = 0; i < length; ++i) {
            SortFront();
        }
        device.StepFrames(41, kSortFrame);  // the next round, half a second later
    }
    size_t Clicks() const { return holder->buttonAudioSource->PlayingOneShots().size(); }

    platform::Device device;
    // Takes the device's address, so it is declared after the device and destroyed before it.
    platform::DeviceScope scope{&device};
    varnesse::SoundManager* holder = nullptr;
    Entity* root = nullptr;
    SS_GamePlayManager* manager = nullptr;
};

TEST_F(SpeedSortTest, TheFirstRoundOfEachModeDealsItsBinsAndQueue) {
    struct Case {
        int mode;
        size_t queue;
        size_t kinds;
    };
    for (const Case c : {Case{1, 2, 2}, Case{2, 6, 3}, Case{3, 4, 4}}) {
        SCOPED_TRACE(c.mode);
        platform::DestroyImmediate(root);
        // The sound holder is not a child of the root, so it needs its own removal before SetUp
        // makes another.
        platform::DestroyImmediate(holder->entity());
        SetUp();
        Play(c.mode);
        EXPECT_TRUE(manager->game->ActiveSelf());
        ASSERT_EQ(manager->x.size(), c.queue);
        EXPECT_EQ(manager->instantiatedObj.size(), c.kinds);
        std::set<std::string> kinds(manager->instantiatedObj.begin(), manager->instantiatedObj.end());
        // A set drops duplicates, so equal sizes prove that no kind has two bins.
        EXPECT_EQ(kinds.size(), c.kinds) << "distinct kinds";
        for (size_t i = 0; i < c.queue; ++i) {
            Entity* object = manager->x[i].Get();
            EXPECT_EQ(object->Parent(), manager->objList[i].Get());
            EXPECT_TRUE(kinds.count("SpeedSortTest/" + object->Tag()));
            EXPECT_FLOAT_EQ(object->LocalScale().x, 2.0f);
        }
        EXPECT_EQ(manager->aa->Parent(), manager->spawnPos[0].Get());
        EXPECT_EQ(manager->bb->Parent(), manager->spawnPos[1].Get());
        if (c.mode == 2) {
            EXPECT_TRUE(manager->randPosC == 2 || manager->randPosC == 3);
            EXPECT_EQ(manager->isLeft, manager->randPosC == 3);
            const auto& third = manager->isLeft ? manager->dd : manager->cc;
            // In mode 2 the extra bin is on one side alone, so the reference read here has to
            // match isLeft.
            ASSERT_TRUE(third);
            EXPECT_EQ(third->Parent(), manager->spawnPos[static_cast<size_t>(manager->randPosC)].Get());
            EXPECT_EQ(third->Tag(), "k" + std::to_string(manager->c));
        }
        // Every object goes to the side of its bin, the third kind included.
        const int length = manager->count;
        // The third and fourth kinds have to be accepted on their side too, or correct falls short
        // of the length and the level stays 1.
        for (int i = 0; i < length; ++i) {
            SortFront();
        }
        EXPECT_EQ(manager->correct, length);
        EXPECT_EQ(manager->level, 2);
    }
}

TEST_F(SpeedSortTest, AWrongPressOnTheLastObjectDealsTheSameLengthAgain) {
    Play(1);
    SortFront();
    const int score = manager->score;
    // One of two objects is sorted, so this wrong press falls on the last: the score stays at 15,
    // and both presses have been judged.
    Press(!FrontGoesLeft());
    EXPECT_TRUE(manager->wrongImg->ActiveSelf());
    EXPECT_EQ(manager->score, score) << "no queue bonus";
    device.StepFrames(41, kSortFrame);
    EXPECT_EQ(manager->level, 1);
    EXPECT_EQ(manager->count, 2);
    EXPECT_EQ(manager->add5, 0);
    EXPECT_EQ(manager->x.size(), 2u);
    EXPECT_EQ(manager->totalNumberClicked, 2);
    EXPECT_EQ(manager->countingNumber, 0);
}

TEST_F(SpeedSortTest, ClearedQueuesGrowByTheTableAndBringRisingBonuses) {
    Play(1);
    // Lengths for levels 1 to 6; the loop clears the first five, and the sixth is the length left
    // afterwards.
    const int beginner[] = {2, 3, 4, 5, 7, 7};
    int score = 0;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(manager->count, beginner[round]);
        ClearQueue();
        // Round 0 adds 15 x 2 + 50 = 80, and round 1 adds 15 x 3 + 55 = 100, for 180 so far.
        score += 15 * beginner[round] + 50 + 5 * round;
        EXPECT_EQ(manager->score, score);
    }
    EXPECT_EQ(manager->count, 7) << "5 at level 4, 7 at level 5";
    for (int mode = 1; mode <= 3; ++mode) {
        // Each row is one mode and each column a level, the manager's table turned on its side.
        const int expected[3][13] = {{2, 3, 4, 5, 7, 7, 8, 8, 8, 9, 9, 9, 10},
                                     {6, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 10, 10},
                                     {4, 4, 5, 6, 8, 8, 10, 10, 11, 11, 12, 12, 13}};
        for (int level = 1; level <= 13; ++level) {
            EXPECT_EQ(SS_GamePlayManager::QueueLength(mode, level), expected[mode - 1][level - 1]);
        }
        // Levels past 13 keep the last length.
        EXPECT_EQ(SS_GamePlayManager::QueueLength(mode, 40), expected[mode - 1][12]);
    }
}

TEST_F(SpeedSortTest, PressesClickAlwaysButAreJudgedOnlyOutsideFlights) {
    Play(3);
    const size_t clicks = Clicks();
    Press(FrontGoesLeft());
    // Pressed in the same frame as the accepted press, while the one after the step falls in
    // mid-flight; both click without being judged.
    Press(true);
    device.StepFrames(1, kSortFrame);
    Press(false);
    EXPECT_EQ(Clicks(), clicks + 3);
    EXPECT_EQ(manager->totalNumberClicked, 1) << "a press during the flight is not judged";
    EXPECT_EQ(manager->correct, 1);
    device.StepFrames(30, kSortFrame);
    EXPECT_FALSE(manager->Flying());
    // Set by hand to stand for the pause between rounds: the fourth press clicks but is not
    // counted.
    manager->isReadyToCheck = false;
    Press(true);
    EXPECT_EQ(manager->totalNumberClicked, 1);
    EXPECT_EQ(Clicks(), clicks + 4);
}

// At speed 2 a flight takes 1 / 8 s: eight frames of 1/64 s after the press.
TEST_F(SpeedSortTest, AFlightLastsAQuarterOverTheSpeedAndEndsOnTheBin) {
    // A power of two adds up without rounding: each frame gives 1/64 x 2 x 4 = 1/8, so the share
    // reaches exactly 1 on the eighth.
    constexpr double kExactFrame = 1.0 / 64;
    manager->speed = 2.0f;
    Play(1);
    platform::Ref<Entity> flying = Front();
    const bool left = FrontGoesLeft();
    const glm::vec3 bin = (left ? manager->aa : manager->bb)->Position();
    Press(left);
    device.StepFrames(7, kExactFrame);
    ASSERT_TRUE(flying);
    // After seven frames 7/8 x 6/8 x ... x 1/8, about 0.0024 of the distance, is left, still well
    // above the limit.
    EXPECT_GT(glm::distance(flying->Position(), bin), 1e-4f);
    EXPECT_EQ(manager->countingNumber, 0);
    device.StepFrames(1, kExactFrame);
    EXPECT_FALSE(flying) << "landed and removed";
    EXPECT_EQ(manager->countingNumber, 1);
    // The shift runs on the first frame after the press, so it is long done when the object lands.
    EXPECT_EQ(manager->x[1]->Position(), manager->objList[0]->Position()) << "the queue moved up";
}

TEST_F(SpeedSortTest, AFlightWhoseObjectIsGoneEndsWithoutEffect) {
    Play(2);
    platform::Ref<Entity> flying = Front();
    Press(FrontGoesLeft());
    device.StepFrames(3, kSortFrame);
    // Three frames bring the share to 0.15, so the object vanishes in mid-flight. The flight count
    // must still return to zero, or later presses would stay blocked.
    platform::DestroyImmediate(flying.Get());
    device.StepFrames(30, kSortFrame);
    EXPECT_EQ(manager->countingNumber, 0);
    EXPECT_FALSE(manager->Flying());
    EXPECT_EQ(manager->level, 1);
}

}  // namespace
}  // namespace tessel
