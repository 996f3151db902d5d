/*
 * Hides the guide robot, makes it beep and reveals it, while this component's own object is not
 * moved. In the game SwitchPosition picks a spot and starts the AppearAt routine, which waits,
 * teleports the guide, starts the beeping and sets isHidding; from then on Update counts towards
 * the next hint. The tutorial uses GoToPosition instead, which vanishes, waits, teleports and may
 * call Appear, without touching isHidding or the pending flag. InitGameRobot has to run with a
 * guide present before the vanish and reveal animations can play; without it those steps are
 * skipped.
 */
#include "training/minigames/hideandseek/HideAndSeekRobot.h"

#include <string>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/text/NumberFormat.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/hideandseek/GameManager.h"
#include "training/minigames/hideandseek/HiddingSpot.h"
#include "training/minigames/hideandseek/HideAndSeekAudio.h"
#include "training/minigames/hideandseek/HideAndSeekRobotAnimator.h"
#include "training/minigames/hideandseek/RevealGun.h"
#include "training/minigames/hideandseek/Tutorial.h"
#include "training/minigames/kit/ScoreManager.h"
#include "training/minigames/kit/TutorialController.h"
#include "training/minigames/robot/Robot.h"
#include "training/platform/shell/DebugLogger.h"

namespace Mindloft::MiniGames::HideAndSeek {

namespace {

using SFX = HideAndSeekAudio::SFX;

std::string SpotText(glm::vec3 p) {
    return "(" + platform::text::FormatNumber(p.x, "0.00") + ", " +
           platform::text::FormatNumber(p.y, "0.00") + ", " + platform::text::FormatNumber(p.z, "0.00") + ")";
}

}  // namespace

void HideAndSeekRobot::Start() {
    // A manager set in the scene is kept; the search runs only when none was set.
    if (!gameManager) {
        gameManager = platform::Ref<GameManager>(platform::FindFirst<GameManager>());
    }
}

void HideAndSeekRobot::InitGameRobot() {
    platform::Log::Info("Init hide and seek robot");
    Mindloft::Robot* guide = Robot();
    platform::Animator* guideAnimator = guide ? guide->Animator() : nullptr;
    // The component is added once and reused by a later init, so it keeps its memory of the last
    // found dance.
    if (guideAnimator && !m_HideAndSeekAnimator) {
        m_HideAndSeekAnimator = platform::Ref<HideAndSeekRobotAnimator>(
            guideAnimator->entity()->AddComponent<HideAndSeekRobotAnimator>());
    }
    if (guideAnimator) {
        m_HideAndSeekAnimator->SetRobotAnimator(guideAnimator);
        SetGameRobotAnimator(m_HideAndSeekAnimator.Get());
    }
    GameRobot::InitGameRobot();
}

bool HideAndSeekRobot::TutorialRuns() const {
    return gameManager && gameManager->IsTutorialRunning();
}

// The guide is what moves, so sounds are placed at it; this component's own position only stands
// in when there is no guide.
glm::vec3 HideAndSeekRobot::GuideRobotPosition() const {
    Mindloft::Robot* guide = Robot();
    return guide ? guide->entity()->Position() : entity()->Position();
}

// The action waits in m_OnArrived until the guide reports its arrival. A second move before then
// overwrites it, so the earlier action is never called. Without a guide no move starts and the
// action stays stored.
void HideAndSeekRobot::MoveKeepingAction(glm::vec3 point, float duration, Action onArrived) {
    m_OnArrived = std::move(onArrived);
    Mindloft::Robot* guide = Robot();
    if (!guide) {
        return;
    }
    // The callback can fire after this component is gone, so it holds a Ref and tests it instead
    // of using this directly.
    platform::Ref<HideAndSeekRobot> self(this);
    guide->MoveToPosition(point, duration, [self](tessel::IGuideRobot*, glm::vec3) {
        if (!self) {
            return;
        }
        // The member is emptied before the call, so an action that starts another move can store
        // its own follow-up without having it wiped afterwards.
        Action action = std::exchange(self->m_OnArrived, nullptr);
        if (action) {
            action();
        }
    });
}

void HideAndSeekRobot::MoveToWelcomePoint(Action onArrived) {
    Mindloft::Robot* guide = Robot();
    MoveKeepingAction(_initialPoint, guide ? guide->_movingSpeed : 1.0f, std::move(onArrived));
}

void HideAndSeekRobot::MoveToGameplayPosition(float duration, Action onArrived) {
    MoveKeepingAction(_gameplayPoint, duration, std::move(onArrived));
}

// Placed at once: the guide robot does not move by itself while it plays hide and seek, and the
// no-time move only replaces a glide that may still be under way.
void HideAndSeekRobot::Teleport(glm::vec3 point) {
    if (Mindloft::Robot* guide = Robot()) {
        guide->MoveToPosition(point, 0.0f, nullptr);
        guide->entity()->SetPosition(point);
    }
}

// Clears the hiding state first, which silences Update's hints during the change, then draws a
// spot and schedules AppearAt. Returning early, for want of spots, leaves the robot not hiding.
void HideAndSeekRobot::SwitchPosition() {
    HideAndSeekAudio::Stop(SFX::RobotBeepContinuous);
    isHidding = false;
    found = false;
    tessel::DebugLogger::Log("Go Away!");
    if (TutorialRuns()) {
        if (m_HideAndSeekAnimator) {
            m_HideAndSeekAnimator->Disappear();
        }
        HideAndSeekAudio::Play(SFX::RobotVanishing);
        HideAndSeekAudio::Play(SFX::RobotVanishing, entity()->Position());
    }
    // Both branches yield a vector by value, and the const reference keeps that temporary alive to
    // the end of the method.
    const auto& spots = gameManager ? gameManager->HiddingSpots() : std::vector<platform::Ref<HiddingSpot>>{};
    if (spots.empty()) {
        tessel::DebugLogger::Log("No hidding spot found for the robot!");
        return;
    }
    glm::vec3 candidate(0.0f);
    const size_t tries = spots.size();
    bool valid = false;
    // Draws are made with replacement and limited to the number of spots: with 8 spots there are
    // at most 8 draws, in which one spot may come up twice and another not at all. An empty
    // reference uses up a draw.
    for (size_t attempt = 0; attempt < tries && !valid; ++attempt) {
        const platform::Ref<HiddingSpot>& spot =
            spots[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(spots.size())))];
        if (!spot) {
            continue;
        }
        candidate = spot->entity()->Position();
        // Measured from this component's own object, which stays where the scene put it.
        const float distance = glm::distance(candidate, entity()->Position());
        tessel::DebugLogger::Log("*** New Spain Point Distance = " +
                                 platform::text::FormatNumber(distance, "0.00"));
        // The limit itself is not enough: with 3.5 a spot at 3.6 metres is taken and one at
        // exactly 3.5 is not. If no draw passes, candidate still holds the last spot tried, and
        // that one is used.
        valid = distance > gameManager->spawnPointDistanceVariation;
    }
    if (valid) {
        tessel::DebugLogger::Log("Selected spawn point is valid! " + SpotText(candidate));
    } else {
        tessel::DebugLogger::Log("Couldn't find a valid hidding spot. Tried " + std::to_string(tries) +
                                 " times...");
    }
    // The candidate is still zero when every draw met an empty reference, and then no appearance
    // is scheduled.
    if (candidate == glm::vec3(0.0f)) {
        return;
    }
    tessel::DebugLogger::Log(
        "Appear after " + platform::text::FormatNumber(gameManager->secondsToTeleport, "0.##") + " seconds!");
    // An appearance still waiting from an earlier call is dropped first, so that two of them
    // cannot teleport the robot one after the other.
    StopRoutine(kAppearRoutine);
    m_AppearancePending = true;
    StartRoutine(kAppearRoutine, AppearAt(candidate));
}

// Second half of SwitchPosition, run after the wait. The pending flag drops as soon as the wait
// ends, and isHidding is set only once the guide stands at its spot.
platform::Routine HideAndSeekRobot::AppearAt(glm::vec3 point) {
    co_await platform::WaitForSeconds(gameManager ? gameManager->secondsToTeleport : 0.0f);
    m_AppearancePending = false;
    Teleport(point);
    if (tessel::ScoreManager* score = gameManager ? gameManager->ScoreManager() : nullptr) {
        // The streak's clock restarts here, so the seconds the robot was away do not count.
        score->timeInCurrentStreak = 0.0f;
    }
    isHidding = true;
    found = false;
    // Has to follow Teleport, because the loop is given the guide's position as it is at this
    // call.
    PlayContinuousSounds();
    timeSinceLastHint = 0.0f;
    timeToNextHint =
        gameManager ? platform::Random::Range(gameManager->minTimeToPlayHint, gameManager->maxTimeToPlayHint)
                    : 0.0f;
    if (RevealGun* gun = gameManager ? gameManager->RevealGun() : nullptr) {
        gun->SwitchShooting(true);
    }
}

// Stopping the routine also skips its own reset of the pending flag, so the flag is cleared here.
// The guide stays where it was and isHidding stays false, as SwitchPosition left it.
void HideAndSeekRobot::StopSwitchPosition() {
    StopRoutine(kAppearRoutine);
    m_AppearancePending = false;
}

// The wait between vanishing and teleporting is secondsToTeleportQuickly or secondsToTeleport, or
// zero without a manager. soundWhenArrive is used only after that wait, so it must stay alive
// until then.
platform::Routine HideAndSeekRobot::GoToPosition(glm::vec3 target, bool appearWhenArrive,
                                                 SubtitledAudio* soundWhenArrive,
                                                 std::optional<bool> quickTeleport) {
    if (quickTeleport.value_or(false)) {
        if (m_HideAndSeekAnimator) {
            m_HideAndSeekAnimator->DisappearQuickly();
        }
        HideAndSeekAudio::Play(SFX::RobotVanishingQuicklyIn);
        co_await platform::WaitForSeconds(gameManager ? gameManager->secondsToTeleportQuickly : 0.0f);
    } else {
        if (m_HideAndSeekAnimator) {
            m_HideAndSeekAnimator->Disappear();
        }
        HideAndSeekAudio::Play(SFX::RobotVanishing);
        co_await platform::WaitForSeconds(gameManager ? gameManager->secondsToTeleport : 0.0f);
    }
    Teleport(target);
    if (appearWhenArrive) {
        Appear();
    }
    Tutorial* tutorial = gameManager ? gameManager->TutorialManager() : nullptr;
    if (soundWhenArrive && tutorial && tutorial->tutorialManager) {
        tutorial->tutorialManager->PlayInstruction(soundWhenArrive);
    }
}

void HideAndSeekRobot::Appear() {
    if (m_HideAndSeekAnimator) {
        m_HideAndSeekAnimator->Appear();
    }
    HideAndSeekAudio::Play(SFX::RobotVanishingQuicklyOut);
    if (Mindloft::Robot* guide = Robot()) {
        guide->LookAtPlayer();
    }
    // Raised last, so listeners find the animation started and the guide already told to face the
    // player.
    Raise(RobotAppeared, this);
}

void HideAndSeekRobot::Reveal() {
    const bool tutorial = TutorialRuns();
    // Zero means the plain appearing state was played or there is no animator; 1 to 4 is the
    // number of the found dance.
    const int32_t number = m_HideAndSeekAnimator ? m_HideAndSeekAnimator->Reveal(!tutorial) : 0;
    if (tutorial) {
        HideAndSeekAudio::Play(SFX::RobotFound, GuideRobotPosition());
    } else if (number > 0) {
        // Pairs each dance with its own sound, so the RobotFound values must follow one another in
        // the enum: dance 3 plays RobotFound1 + 2.
        HideAndSeekAudio::Play(static_cast<SFX>(static_cast<int32_t>(SFX::RobotFound1) + number - 1),
                               GuideRobotPosition());
    }
    if (Mindloft::Robot* guide = Robot()) {
        guide->LookAtPlayer();
    }
}

void HideAndSeekRobot::PlayContinuousSounds() {
    // The beeping loops until it is stopped: the player follows it for as long as the robot hides.
    HideAndSeekAudio::PlayLoop(SFX::RobotBeepContinuous, GuideRobotPosition());
}

void HideAndSeekRobot::StopContinuousSounds() {
    HideAndSeekAudio::StopAll(SFX::RobotBeepContinuous);
}

// Restarts the count and draws a new interval each time, so hints do not fall into a fixed rhythm.
// A call while the robot is not hiding changes nothing.
void HideAndSeekRobot::PlayHintSound() {
    if (!isHidding) {
        return;
    }
    HideAndSeekAudio::Play(SFX::RobotBeep, GuideRobotPosition());
    timeSinceLastHint = 0.0f;
    if (gameManager) {
        timeToNextHint =
            platform::Random::Range(gameManager->minTimeToPlayHint, gameManager->maxTimeToPlayHint);
    }
}

// Hints come at the level's interval while the robot waits to be found.
void HideAndSeekRobot::Update() {
    if (!isHidding || found) {
        return;
    }
    timeSinceLastHint += static_cast<float>(platform::Time::DeltaTime());
    if (timeSinceLastHint >= timeToNextHint) {
        PlayHintSound();
    }
}

}  // namespace Mindloft::MiniGames::HideAndSeek
