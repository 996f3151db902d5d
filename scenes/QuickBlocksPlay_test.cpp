/*
 * Plays the QuickBlocks template from its menu to the end of a game on a simulated device. The
 * fixture builds a sound holder, registers and instantiates the template, and keeps pointers to
 * its timer, scores and manager. The test then presses buttons, steps frames and reads those
 * objects, so each check depends on the presses and steps before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "braingames/frame/Timer.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/results/ScoreSystemMembers.h"
#include "braingames/puzzles/QB_GamePlayManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGameTemplates.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The QuickBlocks template played through its menu, with the games' sound holder in the room.
class QuickBlocksTemplateTest : public ::testing::Test {
protected:
    // The sound holder is in place before the game is instantiated, and the closing 0.1 seconds
    // give the new objects some frames to start up.
    void SetUp() override {
        Entity* sounds = Entity::Create("SoundManager");
        auto* holder = sounds->AddComponent<varnesse::SoundManager>();
        holder->bgAudio = Entity::Create("GameMusic", sounds)->AddComponent<platform::AudioSource>();
        holder->bgAudio->clip = std::make_shared<platform::AudioClip>("GameMusic1", 95.0f);
        holder->bgAudio->SetEnabled(false);
        holder->buttonAudioSource =
            Entity::Create("GameButtons", sounds)->AddComponent<platform::AudioSource>();
        holder->buttonClickClip = std::make_shared<platform::AudioClip>("GameClick", 0.1f);
        RegisterBrainGameTemplates();
        game = platform::Instantiate("BrainGame_QuickBlocks");
        ASSERT_NE(game, nullptr);
        timer = game->GetComponent<Timer>();
        scores = game->GetComponent<QB_ScoreSystem>();
        manager = game->GetComponentInChildren<QB_GamePlayManager>(true);
        ASSERT_NE(manager, nullptr);
        StepSeconds(0.1);
    }

    // Counts 72 frames to a second, rounded to the nearest frame: 0.1 seconds gives 7.2 and so 7
    // frames.
    void StepSeconds(double seconds) { device.StepFrames(static_cast<int>(seconds * 72.0 + 0.5)); }

    // A missing button ends this helper but not the calling test, since a fatal assertion returns
    // from its own function alone.
    void Press(const std::string& path) {
        Entity* button = game->FindChild("Menu/" + path);
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<platform::ui::Button>()->onClick.Invoke();
        device.StepFrames(1);
    }

    // The device must be declared before the scope that takes its address; members are destroyed
    // in reverse, so the scope ends first.
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* game = nullptr;
    Timer* timer = nullptr;
    QB_ScoreSystem* scores = nullptr;
    QB_GamePlayManager* manager = nullptr;
};

TEST_F(QuickBlocksTemplateTest, TheModeButtonsReachTheGameWhichStartsWithTheTimerAndIsScoredOnce) {
    EXPECT_FALSE(manager->maps.empty()) << "every layout has room for the longest walk";
    Press("MainMenuPanel/Play");
    Press("GameModePanel/Intermediate");
    // Intermediate is the second button, and modes count from 1. Play has not begun yet, as it
    // waits for the start delay.
    EXPECT_EQ(manager->gameMode, 2);
    EXPECT_FALSE(manager->isPlaying);
    StepSeconds(UIManager::kStartDelaySeconds + 0.1);
    ASSERT_TRUE(manager->isPlaying);
    EXPECT_EQ(manager->level, &manager->levelTwoCollection);
    EXPECT_EQ(static_cast<int32_t>(manager->Obstacles.size()), manager->currentMap->obstacleCount);

    auto* answer = game->FindChild("Menu/GamePanel/Answer1");
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->ActiveInHierarchy());
    answer->GetComponent<platform::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(manager->totalNumberClicked, 1);

    // Sets a known count, so the expected score does not depend on whether the answer pressed
    // above was right.
    manager->correct = 10;
    // At 72 frames a second, 0.05 seconds is under four frames, so time runs out early in the next
    // step.
    timer->timeRemaining = 0.05f;
    StepSeconds(1.0);
    EXPECT_TRUE(timer->timeUp);
    EXPECT_TRUE(manager->gameOver);
    EXPECT_FALSE(answer->ActiveSelf());
    EXPECT_EQ(scores->points, 2);
    // Changes the count after the end, so that a second scoring would work from a different
    // number.
    manager->correct = 30;
    StepSeconds(1.0);
    EXPECT_EQ(scores->points, 2) << "the game is scored once";
    EXPECT_FALSE(manager->mapHolder);
    EXPECT_EQ(game->FindChild("Menu/GamePanel")->LocalScale(), glm::vec3(0)) << "the play area shrinks away";
}

}  // namespace
}  // namespace tessel::scenes
