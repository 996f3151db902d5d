/*
 * Runs a timed game of finding a hidden robot. The GameController's events drive it: a start arms
 * the light gun and begins StartLevel, which applies a row of levelsRules and hides the robot.
 * Each shot returns through OnShot; a find scores and starts EndLevel, which clears the
 * distractors, waits and starts StartLevel again on the same or the next level. Meanwhile Update
 * runs the streak and the session clock, and FinishGame tears everything down when time runs out
 * or the controller stops the game. While the tutorial runs, finds and misses go to it instead of
 * the score.
 */
#include "training/minigames/hideandseek/GameManager.h"

#include <algorithm>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/render/QualitySettings.h"
#include "platform/resources/Resources.h"
#include "training/minigames/GameController.h"
#include "training/minigames/GameHandControllers.h"
#include "training/minigames/hideandseek/Distractor.h"
#include "training/minigames/hideandseek/HiddingSpot.h"
#include "training/minigames/hideandseek/HiddingSpotsGenerator.h"
#include "training/minigames/hideandseek/HideAndSeekAudio.h"
#include "training/minigames/hideandseek/HideAndSeekRobot.h"
#include "training/minigames/hideandseek/HideAndSeekRobotAnimator.h"
#include "training/minigames/hideandseek/Moment.h"
#include "training/minigames/hideandseek/RevealGun.h"
#include "training/minigames/hideandseek/Tutorial.h"
#include "training/minigames/kit/ScoreManager.h"
#include "training/minigames/kit/TutorialController.h"
#include "training/minigames/robot/Robot.h"
#include "training/platform/backend/DateTimeUtils.h"
#include "training/platform/rig/Player.h"

namespace Mindloft::MiniGames::HideAndSeek {

namespace {

using SFX = HideAndSeekAudio::SFX;

// The points of a find float just above the robot's head.
constexpr glm::vec3 kPointsAboveRobot{0.0f, 0.85f, 0.0f};

}  // namespace

void GameManager::Awake() {
    if (!_gameController) {
        return;
    }
    // The controller keeps these handlers, so they hold a Ref and do nothing once the manager is
    // destroyed.
    platform::Ref<GameManager> self(this);
    _gameController->Loaded = [self](Mindloft::MiniGames::GameController*) {
        if (self) {
            self->OnLoaded();
        }
    };
    _gameController->WillUnload = [self](Mindloft::MiniGames::GameController*) {
        if (self) {
            self->OnWillUnload();
        }
    };
    _gameController->GameStart = [self](Mindloft::MiniGames::GameController*, int32_t level) {
        if (self) {
            self->OnGameStart(level);
        }
    };
    _gameController->GameStop = [self](Mindloft::MiniGames::GameController*) {
        if (self) {
            // A stop comes from the controller itself, so the game is torn down without reporting
            // a result back through GameEnded.
            self->FinishGame(false);
        }
    };
    _gameController->GamePaused = [self](Mindloft::MiniGames::GameController*, bool paused,
                                         tessel::SceneStatusType) {
        if (self) {
            self->OnGamePaused(paused);
        }
    };
}

void GameManager::Start() {
    if (_hiddingSpotsGenerator) {
        _hiddingSpotsGenerator->Generate(hidingSpotsCount, hidingSpotsDistance);
    }
    if (platform::Entity* effect = _hiddingSptosGenerator ? _hiddingSptosGenerator->Effect() : nullptr) {
        effect->SetLocalScale({hidingSpotsDistance, 1.0f, hidingSpotsDistance});
    }
}

const std::vector<platform::Ref<HiddingSpot>>& GameManager::HiddingSpots() const {
    // A reference is returned, so the empty list has to outlive the call.
    static const std::vector<platform::Ref<HiddingSpot>> none;
    return _hiddingSpotsGenerator ? _hiddingSpotsGenerator->HiddingSpots() : none;
}

bool GameManager::IsTutorialRunning() const {
    return _tutorialManager && _tutorialManager->tutorialManager &&
           _tutorialManager->tutorialManager->IsRunning();
}

// Opens the per-frame work that OnWillUnload closes again; one pixel light is allowed while the
// scene is loaded and none after it. The clock still waits for gameStarted.
void GameManager::OnLoaded() {
    m_PerFrameOn = true;
    platform::QualitySettings::Current().pixelLightCount = 1;
    if (Mindloft::Robot* guide = Mindloft::Robot::Instance()) {
        guide->MoveToPosition(_robotPosition, nullptr);
    }
}

void GameManager::OnWillUnload() {
    UnloadRobotLogic();
    platform::QualitySettings::Current().pixelLightCount = 0;
    m_PerFrameOn = false;
}

void GameManager::LoadRobotLogic() {
    if (!robot) {
        return;
    }
    // The handler keeps its own copy of the Ref, so a later change of _tutorialManager does not
    // reach it.
    platform::Ref<Tutorial> tutorial = _tutorialManager;
    robot->RobotAppeared = [tutorial](HideAndSeekRobot* sender) {
        if (tutorial) {
            tutorial->HideAndSeekRobot_RobotAppeared(sender);
        }
    };
}

// Undoes what play did to both robots: the hidden one falls silent, stops counting as hiding and
// goes idle, and the guide may move again after StartFirstLevel held it still. Used both by
// FinishGame and on unload.
void GameManager::UnloadRobotLogic() {
    if (robot) {
        robot->StopContinuousSounds();
        robot->isHidding = false;
    }
    if (Mindloft::Robot* guide = Mindloft::Robot::Instance()) {
        guide->SetCanMove(true);
    }
    if (HideAndSeekRobotAnimator* animator = robot ? robot->HideAndSeekAnimator() : nullptr) {
        animator->Idle();
    }
}

void GameManager::SpawnRevealGun() {
    if (!_handControllersManager) {
        return;
    }
    tessel::Player* player = tessel::Player::Instance();
    _handControllersManager->Attach(player ? player->ControllerManager() : nullptr);
    HideAndSeek::RevealGun* gun = nullptr;
    for (tessel::ControllerAttachment* attachment : _handControllersManager->Attachments()) {
        if ((gun = attachment->entity()->GetComponentInChildren<HideAndSeek::RevealGun>(true))) {
            break;
        }
    }
    // Assigned even when no gun was found, so a reference from an earlier game does not linger;
    // StartLevel gives up when this is empty.
    _revealGun = platform::Ref<HideAndSeek::RevealGun>(gun);
    if (!gun) {
        platform::Log::Warning("Hide and Seek: the hand-held models hold no light gun");
        return;
    }
    platform::Ref<GameManager> self(this);
    gun->Shot = [self](HideAndSeek::RevealGun*, bool hit, int32_t multiplier) {
        if (self) {
            self->OnShot(hit, multiplier);
        }
    };
    gun->SetPointerDistance(hidingSpotsDistance);
}

void GameManager::DestroyRevealGun() {
    if (_handControllersManager) {
        _handControllersManager->Remove();
    }
}

// The order matters: the robot's event is hooked before a level can make it appear, and the timer
// is set before the gun shows it. StartFirstLevel comes last because its routine needs the gun.
void GameManager::OnGameStart(int32_t startLevel) {
    LoadRobotLogic();
    if (_gameController) {
        _gameController->UpdateScore(0);
    }
    sessionTimerValue = gameSessionTime;
    SpawnRevealGun();
    if (_revealGun) {
        _revealGun->SetCountdownTime(tessel::DateTimeUtils::FormatTime(sessionTimerValue));
    }
    if (_hiddingSpotsGenerator) {
        _hiddingSpotsGenerator->ShowHideArea(true);
    }
    StartFirstLevel(startLevel);
}

// Resets streak, score, clock and finds, then lets the robot vanish and holds the guide still
// until UnloadRobotLogic frees it. Any level routine still running is stopped first, so two levels
// are not set up at once.
void GameManager::StartFirstLevel(int32_t level) {
    if (_scoreManager) {
        _scoreManager->SetStreak(1);
        _scoreManager->currentScore = 0;
    }
    sessionTimerValue = gameSessionTime;
    finds = 0;
    if (HideAndSeekRobotAnimator* animator = robot ? robot->HideAndSeekAnimator() : nullptr) {
        animator->Disappear();
    }
    if (robot) {
        HideAndSeekAudio::Play(SFX::RobotVanishing, robot->entity()->Position());
    }
    if (Mindloft::Robot* guide = Mindloft::Robot::Instance()) {
        guide->SetCanMove(false);
    }
    gameStarted = true;
    StopRoutine(kLevelRoutine);
    StartRoutine(kLevelRoutine, StartLevel(level));
}

platform::Routine GameManager::StartLevel(int32_t level) {
    co_await platform::NextFrame();
    // A level change that was waiting when the game finished finds the gun gone.
    if (!_revealGun) {
        co_return;
    }
    if (levelsRules.empty()) {
        platform::Log::Error("Hide and Seek: the level table is empty; the default rules apply");
    }
    // An empty table gives -1, raised to 0 because std::clamp needs its lower bound not to exceed
    // the upper. With five rows, level 7 becomes 4, so going past the last level repeats it.
    const int32_t last = std::max(static_cast<int32_t>(levelsRules.size()) - 1, 0);
    currentLevel = std::clamp(level, 0, last);
    ApplyLevelRules(levelsRules.empty() ? tessel::HideAndSeekLevelRules{}
                                        : levelsRules[static_cast<size_t>(currentLevel)]);
    if (currentNumDistractors > 0) {
        PlaceDistractors();
    }
    ShowHideArea(true);
    // The robot moves only after ApplyLevelRules has told it which heights this level allows.
    if (robot) {
        robot->SwitchPosition();
    }
    if (sessionTimerValue == -1.0f) {
        sessionTimerValue = gameSessionTime;
    }
}

void GameManager::ApplyLevelRules(const tessel::HideAndSeekLevelRules& rules) {
    if (_revealGun) {
        _revealGun->Scale(static_cast<float>(rules.flashlightConeSize));
    }
    if (_scoreManager) {
        _scoreManager->basePoints = rules.basePoints;
    }
    currentNumDistractors = rules.numDistractors;
    if (robot) {
        robot->spawnInLowerGround = rules.robotInLowerPlaces;
        robot->spawnInMidGround = rules.robotInMidPlaces;
        robot->spawnInHigherGround = rules.robotInHigherPlaces;
    }
    // The hint falls within a second either side of the rule: 10 gives a window from 9 to 11.
    minTimeToPlayHint = static_cast<float>(rules.secondsToHint - 1);
    maxTimeToPlayHint = static_cast<float>(rules.secondsToHint + 1);
    spawnPointDistanceVariation = rules.spawnPointsVariation;
}

// Templates are drawn among the first ones, as many as the level places (and no more than there are).
void GameManager::PlaceDistractors() {
    // With 2 distractors and 5 templates only the first two are drawn from, and both may turn out
    // the same. With 4 distractors and 3 templates all three are in play.
    const int32_t templates =
        std::min(currentNumDistractors, static_cast<int32_t>(distractorsPrefabs.size()));
    if (templates <= 0 || !_hiddingSpotsGenerator) {
        return;
    }
    for (int32_t i = 0; i < currentNumDistractors; ++i) {
        HiddingSpot* spot = _hiddingSpotsGenerator->GetRandomSpot();
        if (!spot) {
            return;
        }
        const std::string& path =
            distractorsPrefabs[static_cast<size_t>(platform::Random::Range(0, templates))];
        platform::Entity* distractor = platform::Resources::InstantiateTemplate(path);
        if (!distractor) {
            // A template that fails to load uses up its turn, so the level then has fewer
            // distractors than its rule asks for.
            continue;
        }
        distractor->SetPosition(spot->entity()->Position());
        distractor->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        _distractors.emplace_back(distractor);
    }
}

void GameManager::DestroyDistractors() {
    for (const platform::Ref<platform::Entity>& distractor : _distractors) {
        if (distractor) {
            platform::Destroy(distractor.Get());
        }
    }
    _distractors.clear();
}

void GameManager::ShowHideArea(bool show) {
    if (_hiddingSptosGenerator) {
        _hiddingSptosGenerator->ShowHideArea(show);
    }
}

void GameManager::OnShot(bool hit, int32_t multiplier) {
    if (hit) {
        RobotFound(multiplier);
    } else {
        RobotMissed();
    }
}

void GameManager::RobotFound(int32_t multiplier) {
    // Counts a find only once per hiding: `found` is set before anything else happens, so a second
    // hit on the same robot stops here.
    if (!robot || !robot->isHidding || robot->found) {
        return;
    }
    robot->found = true;
    ++finds;
    robot->Reveal();
    robot->StopContinuousSounds();
    if (IsTutorialRunning()) {
        _tutorialManager->RobotFound();
    } else if (_scoreManager) {
        Mindloft::Robot* guide = Mindloft::Robot::Instance();
        const glm::vec3 at =
            (guide ? guide->entity()->Position() : robot->entity()->Position()) + kPointsAboveRobot;
        // Points are added before the streak is raised, so a find is scored with the streak it was
        // made in. A multiplier of 2 on 50 base points passes 100 points.
        _scoreManager->AddPoints(multiplier * _scoreManager->basePoints, _scoreManager->currentStreak, at);
        _scoreManager->IncrementStreak();
        StartRoutine(kLevelEndRoutine, EndLevel());
    }
    // Still logs the level of the find, as EndLevel leaves currentLevel alone and StartLevel
    // changes it only after the pause.
    LogMoment(true);
}

void GameManager::RobotMissed() {
    // A miss counts only while the robot is hiding and not yet found, so shots between levels cost
    // nothing.
    if (!robot || robot->found || !robot->isHidding) {
        return;
    }
    if (IsTutorialRunning()) {
        _tutorialManager->RobotMissed();
    } else {
        lastWasMiss = true;
        if (_scoreManager) {
            _scoreManager->SetStreak(1);
        }
        if (_revealGun && !missFeedback.empty()) {
            platform::Entity* gun = _revealGun->entity();
            if (platform::Entity* marker = platform::Resources::InstantiateTemplate(missFeedback)) {
                // The marker appears straight ahead of the gun at the distance of the hiding
                // spots, the same length given to the gun's pointer.
                marker->SetPosition(gun->Position() + gun->Forward() * hidingSpotsDistance);
                marker->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            }
        }
    }
    HideAndSeekAudio::Play(SFX::RobotMiss, entity()->Position());
    LogMoment(false);
}

void GameManager::LogMoment(bool success) {
    if (_gameController) {
        _gameController->LogMoment(std::make_shared<Moment>(success, currentLevel));
    }
}

platform::Routine GameManager::EndLevel() {
    DestroyDistractors();
    int32_t next = currentLevel;
    // With findsToIncrementLevel at 3, the first two finds replay the same level and the third
    // moves on, with the count back at 0 and the streak at 1. StartLevel clamps the result, so no
    // upper check is needed here.
    if (finds == findsToIncrementLevel) {
        next = currentLevel + 1;
        finds = 0;
        if (_scoreManager) {
            _scoreManager->SetStreak(1);
        }
    }
    co_await platform::WaitForSeconds(timeBetweenLevels);
    StartRoutine(kLevelRoutine, StartLevel(next));
}

void GameManager::Update() {
    if (!m_PerFrameOn || !gameStarted) {
        return;
    }
    const float deltaTime = static_cast<float>(platform::Time::DeltaTime());
    UpdateStreak(deltaTime);
    UpdateTimer(deltaTime);
}

void GameManager::UpdateStreak(float deltaTime) {
    // Streak time passes only while the robot is hiding, so the pause between levels does not use
    // it up. A streak of 1 is the floor and has nothing to lose.
    if (!_scoreManager || !robot || _scoreManager->currentStreak <= 1 || !robot->isHidding) {
        return;
    }
    _scoreManager->timeInCurrentStreak += deltaTime;
    if (_scoreManager->timeInCurrentStreak >= _scoreManager->streakTime) {
        _scoreManager->SetStreak(1);
    }
}

void GameManager::UpdateTimer(float deltaTime) {
    // Checked before the time is taken off, so zero is shown for a frame: with 0.3 s left and a
    // frame of 0.5 s the clock is clamped to 0 and displayed, and the next update ends the game.
    if (sessionTimerValue <= 0.0f) {
        FinishGame(true);
        return;
    }
    sessionTimerValue = std::clamp(sessionTimerValue - deltaTime, 0.0f, gameSessionTime);
    if (_gameController) {
        _gameController->UpdateTime(sessionTimerValue);
    }
    if (_revealGun) {
        _revealGun->SetCountdownTime(tessel::DateTimeUtils::FormatTime(sessionTimerValue));
    }
}

// The flag drops first, so Update stops counting. Only the timer passes andExit as true; GameEnded
// comes last, when robot, gun and distractors have been dealt with, and carries the score, which
// stays until the next StartFirstLevel.
void GameManager::FinishGame(bool andExit) {
    gameStarted = false;
    StopRoutine(kLevelRoutine);
    if (robot) {
        robot->StopSwitchPosition();
    }
    UnloadRobotLogic();
    DestroyRevealGun();
    ShowHideArea(false);
    // Searches by component instead of going through _distractors, so it also reaches distractors
    // this class did not place.
    for (Distractor* distractor : platform::FindAll<Distractor>(true)) {
        platform::Destroy(distractor->entity());
    }
    _distractors.clear();
    if (andExit && _gameController) {
        const int32_t score = _scoreManager ? _scoreManager->currentScore : 0;
        _gameController->GameEnded(score, currentLevel, nullptr);
    }
}

void GameManager::OnGamePaused(bool paused) {
    if (robot) {
        if (paused) {
            robot->StopContinuousSounds();
        } else if (robot->isHidding) {
            robot->PlayContinuousSounds();
        }
    }
    for (const platform::Ref<platform::Entity>& distractor : _distractors) {
        if (distractor) {
            distractor->SetActive(!paused);
        }
    }
    if (_revealGun) {
        _revealGun->SwitchShooting(!paused);
    }
}

}  // namespace Mindloft::MiniGames::HideAndSeek
