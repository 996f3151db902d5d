#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "training/minigames/robot/GameRobot.h"

namespace Mindloft {
class SubtitledAudio;
}

namespace Mindloft::MiniGames::HideAndSeek {

class GameManager;
class HideAndSeekRobotAnimator;

// Hide and Seek's hold on the guide robot: it hides the robot at a spot of the ring, where it beeps
// until it is found, reveals it with a found dance, and teleports it to fixed points for the tutorial.
// A teleport moves the guide robot with no duration, so it arrives at its next update.
class HideAndSeekRobot : public GameRobot {
public:
    using OnRobotAppeared = std::function<void(HideAndSeekRobot* sender)>;
    using Action = std::function<void()>;

    static constexpr float kGameplayMoveSeconds = 3.0f;

    OnRobotAppeared RobotAppeared;

    // Scene settings: the welcome point and the play point.
    glm::vec3 _initialPoint{0.0f};
    glm::vec3 _gameplayPoint{0.0f};
    platform::Ref<GameManager> gameManager;

    bool isHidding = false;
    bool found = false;
    float timeSinceLastHint = 0.0f;
    float timeToNextHint = 0.0f;
    bool spawnInLowerGround = false;
    bool spawnInHigherGround = false;
    bool spawnInMidGround = false;

    void InitGameRobot() override;

    void MoveToWelcomePoint(Action onArrived);
    void MoveToGameplayPosition(float duration, Action onArrived);
    void GoToInitialPosition() { MoveToGameplayPosition(kGameplayMoveSeconds, nullptr); }

    void SwitchPosition();
    void StopSwitchPosition();
    // Teleports to a point for the tutorial; unset quickTeleport counts as a normal teleport.
    platform::Routine GoToPosition(glm::vec3 target, bool appearWhenArrive, SubtitledAudio* soundWhenArrive,
                                   std::optional<bool> quickTeleport = std::nullopt);
    void Appear();
    void Reveal();

    void PlayContinuousSounds();
    void StopContinuousSounds();
    void PlayHintSound();

    HideAndSeekRobotAnimator* HideAndSeekAnimator() const { return m_HideAndSeekAnimator.Get(); }
    bool IsAppearancePending() const { return m_AppearancePending; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine AppearAt(glm::vec3 point);
    void Teleport(glm::vec3 point);
    void MoveKeepingAction(glm::vec3 point, float duration, Action onArrived);
    bool TutorialRuns() const;
    glm::vec3 GuideRobotPosition() const;

    static constexpr const char* kAppearRoutine = "AppearAt";

    platform::Ref<HideAndSeekRobotAnimator> m_HideAndSeekAnimator;
    Action m_OnArrived;
    bool m_AppearancePending = false;
};

}  // namespace Mindloft::MiniGames::HideAndSeek
