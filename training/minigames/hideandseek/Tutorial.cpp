/*
 * Runs the tutorial as reactions to a step controller: callbacks at the start and end of a step's
 * instructions prepare the scene, and PlayerActionPerformed reports the outcome back. Awake hooks
 * into the game controller's start, pause and stop events, and StartTutorial installs the step
 * callbacks before it starts the step controller. In the gaze steps the robot's appearance creates
 * a gaze detector, whose find ends the idle alerts and reports success. In the finding steps
 * RobotFound and RobotMissed report the shots. A finished and a stopped tutorial both go through
 * EndTutorial, which clears up the scene.
 */
#include "training/minigames/hideandseek/Tutorial.h"

#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"
#include "training/minigames/GameController.h"
#include "training/minigames/hideandseek/GameManager.h"
#include "training/minigames/hideandseek/GazeDetector.h"
#include "training/minigames/hideandseek/HiddingSpotsGenerator.h"
#include "training/minigames/hideandseek/HideAndSeekRobot.h"
#include "training/minigames/hideandseek/RevealGun.h"
#include "training/minigames/kit/TutorialController.h"
#include "training/minigames/robot/Robot.h"
#include "training/platform/audio/SubtitledAudioPlayer.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"

namespace Mindloft::MiniGames::HideAndSeek {

namespace {

// Step indices as plain integers, for comparison with the step controller's position. The gaze
// check is a range test, so the three gaze steps have to stay next to each other.
constexpr int32_t kFirstGazeStep = static_cast<int32_t>(Tutorial::Step::LookingAtRobotLeft);
constexpr int32_t kLastGazeStep = static_cast<int32_t>(Tutorial::Step::LookingAtRobotRight);
constexpr int32_t kFindingStep = static_cast<int32_t>(Tutorial::Step::FindingRobot);
constexpr int32_t kFindingAloneStep = static_cast<int32_t>(Tutorial::Step::FindingRobotWithoutHelp);

}  // namespace

std::string Tutorial::VoiceLinePath(const std::string& iso, const std::string& key) {
    return std::string(SPEECH_AUDIO_FILES_PATH_PREFIX) + "/" + iso + "/" + key;
}

void Tutorial::Awake() {
    if (_gameController) {
        // The callbacks capture a Ref and test it before use, so a call that finds the tutorial
        // gone does nothing.
        platform::Ref<Tutorial> self(this);
        _gameController->TutorialStart = [self](Mindloft::MiniGames::GameController*) {
            Mindloft::Robot* guide = Mindloft::Robot::Instance();
            if (!self) {
                return;
            }
            if (!guide) {
                self->StartTutorial();
                return;
            }
            // With a guide present, the first step waits for its arrival. The tutorial may be gone
            // by then, hence the second test of the Ref.
            guide->MoveToPosition(self->_initialPosition, [self](tessel::IGuideRobot*, glm::vec3) {
                if (self) {
                    self->StartTutorial();
                }
            });
        };
        _gameController->TutorialPaused = [self](Mindloft::MiniGames::GameController*, bool paused,
                                                 tessel::SceneStatusType) {
            if (self) {
                self->OnTutorialPaused(paused);
            }
        };
        _gameController->TutorialStop = [self](Mindloft::MiniGames::GameController*) {
            if (self) {
                self->EndTutorial(false);
            }
        };
    }
    // Outside the check above, so the voice lines get their paths even without a game controller.
    FillVoiceLines();
}

void Tutorial::FillVoiceLines() {
    // Read once, from Awake: the paths keep the language that was current at that moment.
    const std::string iso = Localization::LocaleManager::Current().Language.ISO();
    // Pairs each line with its key. A voice line added to the class needs an entry here to get its
    // path.
    const std::pair<SubtitledAudio*, const std::string*> lines[] = {
        {&teleportDemoMessage1, &teleportDemoMessage1Key},
        {&teleportDemoMessage2, &teleportDemoMessage2Key},
        {&teleportDemoMessage3, &teleportDemoMessage3Key},
        {&robotGazeCall1, &robotGazeCall1Key},
        {&robotGazeCall2, &robotGazeCall2Key},
        {&robotGazeCall3, &robotGazeCall3Key},
        {&robotGazeIdleAlert1, &robotGazeIdleAlert1Key},
        {&robotGazeIdleAlert2, &robotGazeIdleAlert2Key},
        {&robotGazeIdleAlert3, &robotGazeIdleAlert3Key}};
    for (const auto& [line, key] : lines) {
        // Audio and subtitles share one path; for "en" and the first gaze call it is
        // "Tutorials/HideAndSeek/en/gaze_call_1".
        const std::string path = VoiceLinePath(iso, *key);
        line->SetAudioFilePath(path);
        line->SetSubtitleFilePath(path);
    }
}

HideAndSeekRobot* Tutorial::GameRobot() const {
    return gameManager ? gameManager->robot.Get() : nullptr;
}

int32_t Tutorial::CurrentStepPosition() const {
    // -1 matches no Step, so without a step controller the gaze and finding checks both fail.
    return tutorialManager ? tutorialManager->CurrentStepIndex() : -1;
}

bool Tutorial::AtGazeStep() const {
    const int32_t position = CurrentStepPosition();
    return position >= kFirstGazeStep && position <= kLastGazeStep;
}

void Tutorial::StartTutorial() {
    if (gameManager) {
        gameManager->LoadRobotLogic();
    }
    if (HideAndSeekRobot* robot = GameRobot()) {
        robot->GoToInitialPosition();
        robot->StopContinuousSounds();
    }
    Mindloft::Robot* guide = Mindloft::Robot::Instance();
    if (_subtitleAudioPlayer && guide) {
        // Makes the voice lines sound from the guide robot.
        _subtitleAudioPlayer->SetAudioSource(guide->AudioSource());
    }
    if (!tutorialManager) {
        return;
    }
    // Installed before the step controller starts, so the first step's instructions already find
    // their callbacks.
    platform::Ref<Tutorial> self(this);
    tutorialManager->StepInstructionsStart = [self](TutorialController*, TutorialStep& step) {
        if (self) {
            self->OnStepInstructionsStart(step);
        }
    };
    tutorialManager->StepInstructionsEnd = [self](TutorialController*, TutorialStep& step) {
        if (self) {
            self->OnStepInstructionsEnd(step);
        }
    };
    tutorialManager->TutorialEnd = [self](TutorialController*) {
        if (self) {
            self->EndTutorial(true);
        }
    };
    tutorialManager->StartTutorial();
}

void Tutorial::OnStepInstructionsStart(const TutorialStep& step) {
    // The gun is spawned for the first finding step alone; nothing in this class removes it before
    // EndTutorial, so the step without help uses the same one. The hide area likewise stays shown
    // until EndTutorial.
    if (step._index == kFindingStep && gameManager) {
        gameManager->SpawnRevealGun();
    } else if (step._index == static_cast<int32_t>(Step::TeleportDemo) && gameManager &&
               gameManager->HiddingSpotsGenerator()) {
        gameManager->HiddingSpotsGenerator()->ShowHideArea(true);
    }
}

void Tutorial::OnStepInstructionsEnd(const TutorialStep& step) {
    // There is no default label, so a compiler can warn when a new Step value has no case. An
    // index outside the enum does nothing.
    switch (static_cast<Step>(step._index)) {
        case Step::Intro:
            if (Mindloft::Robot* guide = Mindloft::Robot::Instance()) {
                // The guide stays put from here until EndTutorial lets it move again.
                guide->SetCanMove(false);
            }
            break;
        case Step::TeleportDemo:
            StartRoutine(PlayTeleportDemo());
            break;
        // The first place allows 15 seconds before its one alert, which repeats the call itself.
        // The other two allow 4 seconds and draw from the second and third calls.
        case Step::LookingAtRobotLeft:
            TeleportToBeLookedAt(firstRobotGazePositiom, &robotGazeCall1, kGazeCallAlertSeconds,
                                 {&robotGazeCall1});
            break;
        case Step::LookingAtRobotBack:
            TeleportToBeLookedAt(secondRobotGazePosition, &robotGazeCall2, kLaterGazeAlertSeconds,
                                 {&robotGazeCall2, &robotGazeCall3});
            break;
        case Step::LookingAtRobotRight:
            TeleportToBeLookedAt(thirdRobotGazePosition, &robotGazeCall3, kLaterGazeAlertSeconds,
                                 {&robotGazeCall2, &robotGazeCall3});
            break;
        case Step::FindingRobot:
        case Step::FindingRobotWithoutHelp:
            if (HideAndSeekRobot* robot = GameRobot()) {
                robot->SwitchPosition();
            }
            if (HideAndSeek::RevealGun* gun = gameManager ? gameManager->RevealGun() : nullptr) {
                gun->SwitchShooting(true);
            }
            break;
        case Step::FindingRobotIntro:
        case Step::Outro:
            break;
    }
}

void Tutorial::TeleportToBeLookedAt(glm::vec3 point, SubtitledAudio* call, float alertSeconds,
                                    std::vector<SubtitledAudio*> alerts) {
    if (HideAndSeekRobot* robot = GameRobot()) {
        // The routine runs on the robot and is not awaited, so the idle time below starts with the
        // order to move, not with the arrival.
        robot->StartRoutine(robot->GoToPosition(point, true, call, std::nullopt));
    }
    idleTimeToAlert = alertSeconds;
    currentIdleAlerts = std::move(alerts);
    idleTime = 0.0f;
    idleAlert = true;
}

platform::Routine Tutorial::PlayTeleportDemo() {
    if (gameManager) {
        // At the default 3 seconds between stops this stores 1.5.
        gameManager->secondsToTeleportQuickly = timeBetweenTeleportsInDemo * 0.5f;
    }
    const std::pair<glm::vec3, SubtitledAudio*> stops[] = {
        {firstRobotTeleportPosition, &teleportDemoMessage1},
        {secondRobotTeleportPosition, &teleportDemoMessage2},
        {thirdRobotTeleportPosition, &teleportDemoMessage3}};
    for (size_t i = 0; i < std::size(stops); ++i) {
        // The first stop is made unchecked. After each wait the step controller may have been
        // stopped, and then the robot is not sent on.
        if (i > 0 && !(tutorialManager && tutorialManager->IsRunning())) {
            break;
        }
        if (HideAndSeekRobot* robot = GameRobot()) {
            robot->StartRoutine(robot->GoToPosition(stops[i].first, true, stops[i].second, true));
        }
        // The last stop is waited for too, so with the defaults the step is reported done 9
        // seconds after the demo began.
        co_await platform::WaitForSeconds(timeBetweenTeleportsInDemo);
    }
    if (tutorialManager) {
        tutorialManager->PlayerActionPerformed(true, 0, -1);
    }
}

void Tutorial::HideAndSeekRobot_RobotAppeared(HideAndSeekRobot*) {
    // Appearances outside the gaze steps, such as those of the finding steps, need no detector.
    if (!AtGazeStep()) {
        return;
    }
    // Removes the detector of an earlier appearance, so that two do not watch at once.
    DestroyGazeDetector();
    tessel::Player* player = tessel::Player::Instance();
    tessel::PlayerCamera* camera = player ? player->Camera() : nullptr;
    // As a child of the main camera's entity, the detector follows the player's head.
    platform::Entity* parent = camera && camera->MainCamera() ? camera->MainCamera()->entity() : nullptr;
    platform::Entity* object = platform::Resources::InstantiateTemplate(_robotGazeDetectorPrefab, parent);
    GazeDetector* detector = object ? object->GetComponent<GazeDetector>() : nullptr;
    if (!detector) {
        // A template without the component is of no use here, and is removed so it does not stay
        // under the camera.
        if (object) {
            platform::Destroy(object);
        }
        return;
    }
    if (Mindloft::Robot* guide = Mindloft::Robot::Instance()) {
        detector->SetTarget(guide->Renderer());
    }
    platform::Ref<Tutorial> self(this);
    detector->TargetFound = [self](GazeDetector* sender) {
        if (self) {
            self->RobotGazeDetector_RobotFound(sender);
        }
    };
    _robotGazeDetector = platform::Ref<GazeDetector>(detector);
}

void Tutorial::RobotGazeDetector_RobotFound(GazeDetector*) {
    // A find that comes in after the tutorial has moved on must not complete another step.
    if (!AtGazeStep()) {
        return;
    }
    // Detector and alerts go before the report: PlayerActionPerformed can bring on the next step,
    // and clearing afterwards could wipe out what that step had set up.
    DestroyGazeDetector();
    StopIdleAlerts();
    if (tutorialManager) {
        tutorialManager->PlayerActionPerformed(true, 0, -1);
    }
}

void Tutorial::Update() {
    if (!idleAlert) {
        return;
    }
    if (idleTime < idleTimeToAlert) {
        idleTime += static_cast<float>(platform::Time::DeltaTime());
    }
    // Resetting the time makes the alert recur: with 4 seconds, about every 4 seconds until
    // StopIdleAlerts. The random value is used as an index, so its upper bound has to be
    // exclusive: two alerts give 0 or 1.
    if (idleTime >= idleTimeToAlert && !currentIdleAlerts.empty()) {
        SubtitledAudio* line = currentIdleAlerts[static_cast<size_t>(
            platform::Random::Range(0, static_cast<int32_t>(currentIdleAlerts.size())))];
        if (tutorialManager) {
            tutorialManager->PlayInstruction(line);
        }
        idleTime = 0.0f;
    }
}

void Tutorial::RobotFound() {
    const int32_t position = CurrentStepPosition();
    if (position != kFindingStep && position != kFindingAloneStep) {
        return;
    }
    if (HideAndSeekRobot* robot = GameRobot()) {
        // Both flags change before the report, so until the robot hides again a further shot is
        // neither a find for the gun nor a miss in RobotMissed.
        robot->found = true;
        robot->isHidding = false;
    }
    if (Mindloft::Robot* guide = Mindloft::Robot::Instance()) {
        // Takes back the outline that an earlier miss may have switched on.
        guide->ShowOutline(false);
    }
    if (tutorialManager) {
        tutorialManager->PlayerActionPerformed(true, 0, -1);
    }
}

void Tutorial::RobotMissed() {
    HideAndSeekRobot* robot = GameRobot();
    // A shot made while the robot is not hiding, or is already found, is not held against the
    // player.
    if (!robot || !robot->isHidding || robot->found) {
        return;
    }
    // The outline is the help of the first finding step. In the step without help a miss is
    // reported but shows nothing.
    if (CurrentStepPosition() == kFindingStep) {
        if (Mindloft::Robot* guide = Mindloft::Robot::Instance()) {
            guide->ShowOutline(true);
        }
        missedRobot = true;
    }
    if (tutorialManager) {
        tutorialManager->PlayerActionPerformed(false, 0, -1);
    }
}

void Tutorial::OnTutorialPaused(bool paused) {
    if (HideAndSeekRobot* robot = GameRobot()) {
        if (paused) {
            // Resuming restarts the sounds just for a hiding robot; otherwise they stay off.
            robot->StopContinuousSounds();
        } else if (robot->isHidding) {
            robot->PlayContinuousSounds();
        }
    }
    if (HideAndSeek::RevealGun* gun = gameManager ? gameManager->RevealGun() : nullptr) {
        gun->SwitchShooting(!paused);
    }
    if (tutorialManager) {
        tutorialManager->PauseTutorial(paused);
    }
}

void Tutorial::StopIdleAlerts() {
    idleAlert = false;
    idleTime = 0.0f;
    // Drops the pointers too, so Update has no line to play until the next gaze call.
    currentIdleAlerts.clear();
}

void Tutorial::DestroyGazeDetector() {
    if (_robotGazeDetector) {
        platform::Destroy(_robotGazeDetector->entity());
    }
    // Cleared by hand, so RobotGazeDetector() returns null right after this call, whenever the
    // entity itself goes.
    _robotGazeDetector = nullptr;
}

void Tutorial::EndTutorial(bool andContinue) {
    if (Mindloft::Robot* guide = Mindloft::Robot::Instance()) {
        guide->SetCanMove(true);
    }
    if (gameManager) {
        gameManager->DestroyRevealGun();
        if (gameManager->HiddingSpotsGenerator()) {
            gameManager->HiddingSpotsGenerator()->ShowHideArea(false);
        }
    }
    StopIdleAlerts();
    DestroyGazeDetector();
    if (tutorialManager) {
        tutorialManager->StopTutorial();
    }
    // The handover comes last, when the tutorial's gun, alerts and detector have been dealt with.
    // A stop from outside passes false and leaves the game controller uninformed.
    if (andContinue && _gameController) {
        _gameController->TutorialEnded();
    }
}

}  // namespace Mindloft::MiniGames::HideAndSeek
