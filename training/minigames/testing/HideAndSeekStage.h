/*
 * Builds the whole hide-and-seek scene for a test and offers helpers that drive it without a real
 * player or real waiting. Setup builds the scene, looks up its main objects and lets it run
 * briefly; a test then starts a game or tutorial and steps frames until the state it needs
 * appears. Work on scene objects is mostly passed through `device.Run`, while time moves on only
 * through the stepping helpers.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "scenes/HideAndSeekScene.h"
#include "training/minigames/GameController.h"
#include "training/minigames/hideandseek/GameManager.h"
#include "training/minigames/hideandseek/HiddingSpotsGenerator.h"
#include "training/minigames/hideandseek/HideAndSeekRobot.h"
#include "training/minigames/hideandseek/RevealGun.h"
#include "training/minigames/hideandseek/Tutorial.h"
#include "training/minigames/kit/ScoreManager.h"
#include "training/minigames/kit/TutorialController.h"
#include "training/minigames/robot/Robot.h"
#include "training/minigames/testing/GameFrames.h"
#include "training/platform/audio/SFXInstance.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/scenes/SceneData.h"
#include "training/platform/testing/RigFixture.h"

namespace Mindloft::MiniGames::testing {

// The game's own scene built on a device with the player's rig, stepped in simulated time.
class HideAndSeekStage : public tessel::testing::RigFixture {
protected:
    static constexpr double kFrame = kGameFrame;

    void SetUp() override {
        RigFixture::SetUp();
        // The order matters: the locale and whatever Prepare sets are in place before the scene's
        // objects are built, and the lookups below can find the manager only after that.
        device.Run([&] {
            Localization::LocaleManager::SetDefaultLocale();
            Prepare();
            tessel::scenes::BuildHideAndSeekScene();
            player->entity()->SetPosition(tessel::scenes::kHideAndSeekPlace);
            manager = platform::FindFirst<HideAndSeek::GameManager>();
            controller = manager->GameController();
            robot = manager->robot.Get();
            tutorial = manager->TutorialManager();
            score = manager->ScoreManager();
        });
        ASSERT_NE(manager, nullptr);
        Step(1.5);  // the guide robot settles at its idle point
        device.Run([&] { guide = Mindloft::Robot::Instance(); });
        ASSERT_NE(guide, nullptr);
    }

    // Runs on the device before the scene is built.
    virtual void Prepare() {}

    void Step(double seconds) {
        // The small tolerance absorbs rounding from adding up frame times, which could otherwise
        // cost one frame too many. Step(1.5) runs 1.5 * 72 = 108 frames.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            device.Step(kFrame);
        }
    }
    // Frames until the condition holds, at most `seconds` of game time; whether it held.
    bool StepUntil(const std::function<bool()>& condition, double seconds) {
        return StepFramesUntil(device, condition, seconds);
    }

    // A run with the tutorial already finished: the countdown, then play at `level`.
    void StartGame(int32_t level = 0) {
        device.Run([&] {
            auto record = std::make_shared<tessel::SceneDataToGame>("HideAndSeek", "Test");
            record->TutorialFinished = true;
            record->LevelStart = level;
            // Must be set before the start so that no exit is missed; `result` stays null until
            // the controller reports one.
            controller->GameExit = [this](GameController*,
                                          const std::shared_ptr<tessel::SceneDataFromGame>& data) {
                result = data;
            };
            controller->StartGame(record);
        });
        ASSERT_TRUE(StepUntil([&] { return manager->gameStarted; }, 10.0));
    }
    // Leaves `TutorialFinished` at its default and returns without stepping a frame, so the test
    // has to step until the state it wants. No exit handler is set here, so `result` is not
    // filled.
    void StartTutorial() {
        device.Run([&] {
            auto record = std::make_shared<tessel::SceneDataToGame>("HideAndSeek", "Test");
            controller->StartGame(record);
        });
    }

    // Both flags are needed, because a robot that has been found does not count as hiding even
    // while `isHidding` is set. The result has to be checked, as a timeout only returns false.
    bool WaitUntilHiding(double seconds = 10.0) {
        return StepUntil([&] { return robot->isHidding && !robot->found; }, seconds);
    }
    // A find or a miss as the gun reports it.
    void Find(int32_t multiplier = 1) {
        device.Run([&] { manager->RobotFound(multiplier); });
    }
    void Miss() {
        device.Run([&] { manager->RobotMissed(); });
    }
    // How many sounds of that name play now.
    int Playing(const std::string& sound) {
        int count = 0;
        device.Run([&] {
            for (Audio::SFXInstance* instance : platform::FindAll<Audio::SFXInstance>(true)) {
                if (instance->entity()->Name() == sound && instance->Playing()) {
                    ++count;
                }
            }
        });
        return count;
    }
    // Gives 0 both before there is session data and when the data holds no moments.
    int MomentCount() {
        const auto& data = controller->SessionGameData();
        return data && data->GetMoments() ? static_cast<int>(data->GetMoments()->size()) : 0;
    }

    // Plain pointers to objects of the scene, filled by SetUp; the stage does not own or delete
    // them.
    HideAndSeek::GameManager* manager = nullptr;
    GameController* controller = nullptr;
    HideAndSeek::HideAndSeekRobot* robot = nullptr;
    HideAndSeek::Tutorial* tutorial = nullptr;
    tessel::ScoreManager* score = nullptr;
    Mindloft::Robot* guide = nullptr;
    std::shared_ptr<tessel::SceneDataFromGame> result;
};

}  // namespace Mindloft::MiniGames::testing
