/*
 * Declares the tutorial behaviour with its step numbers, scene settings and running state. The
 * game controller starts, pauses and stops it, while the step controller leads it from step to
 * step. The public handlers bring in what happens in the room: the robot appearing, being looked
 * at, being found or being missed. Awake builds the voice lines' paths from their keys, so the
 * keys have to be set before it runs.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "training/platform/audio/SubtitledAudio.h"

namespace Mindloft {
class SubtitledAudioPlayer;
}

namespace Mindloft::MiniGames {
class GameController;
class TutorialController;
struct TutorialStep;
}  // namespace Mindloft::MiniGames

namespace Mindloft::MiniGames::HideAndSeek {

class GameManager;
class GazeDetector;
class HideAndSeekRobot;

// Hide and Seek's voiced tutorial in nine steps: the robot introduces itself, shows how it teleports,
// asks to be looked at in three places and then lets the player find it with the light gun, first with
// help and then without.
class Tutorial : public platform::Behaviour {
public:
    // The values are compared with the step controller's indices, so their order and numbers must
    // match the order of its steps.
    enum class Step : int32_t {
        Intro = 0,
        TeleportDemo = 1,
        LookingAtRobotLeft = 2,
        LookingAtRobotBack = 3,
        LookingAtRobotRight = 4,
        FindingRobotIntro = 5,
        FindingRobot = 6,
        FindingRobotWithoutHelp = 7,
        Outro = 8
    };

    static constexpr const char* SPEECH_AUDIO_FILES_PATH_PREFIX = "Tutorials/HideAndSeek";
    // How long the player may take to look at the robot before an alert: this one for the left
    // place, the next for back and right.
    static constexpr float kGazeCallAlertSeconds = 15.0f;
    static constexpr float kLaterGazeAlertSeconds = 4.0f;

    // Scene settings.
    platform::Ref<GameManager> gameManager;
    // Without it no step runs: StartTutorial returns early and the current position reads -1.
    platform::Ref<TutorialController> tutorialManager;
    platform::Ref<SubtitledAudioPlayer> _subtitleAudioPlayer;
    platform::Ref<Mindloft::MiniGames::GameController> _gameController;
    // Where the guide is sent before the first step begins.
    glm::vec3 _initialPosition{0.0f};
    glm::vec3 firstRobotTeleportPosition{0.0f};
    glm::vec3 secondRobotTeleportPosition{0.0f};
    glm::vec3 thirdRobotTeleportPosition{0.0f};
    glm::vec3 firstRobotGazePositiom{0.0f};
    glm::vec3 secondRobotGazePosition{0.0f};
    glm::vec3 thirdRobotGazePosition{0.0f};
    // Each key is the last part of its voice line's path.
    std::string teleportDemoMessage1Key = "teleport_demo_1";
    std::string teleportDemoMessage2Key = "teleport_demo_2";
    std::string teleportDemoMessage3Key = "teleport_demo_3";
    std::string robotGazeCall1Key = "gaze_call_1";
    std::string robotGazeCall2Key = "gaze_call_2";
    std::string robotGazeCall3Key = "gaze_call_3";
    std::string robotGazeIdleAlert1Key = "gaze_idle_alert_1";
    std::string robotGazeIdleAlert2Key = "gaze_idle_alert_2";
    std::string robotGazeIdleAlert3Key = "gaze_idle_alert_3";
    std::string _robotGazeDetectorPrefab;
    // A starting value; each gaze call replaces it with 15 or 4 seconds.
    float idleTimeToAlert = 5.0f;
    // Also the wait after the last stop; half of it goes to the game manager as its quick teleport
    // time.
    float timeBetweenTeleportsInDemo = 3.0f;

    SubtitledAudio teleportDemoMessage1;
    SubtitledAudio teleportDemoMessage2;
    SubtitledAudio teleportDemoMessage3;
    SubtitledAudio robotGazeCall1;
    SubtitledAudio robotGazeCall2;
    SubtitledAudio robotGazeCall3;
    SubtitledAudio robotGazeIdleAlert1;
    SubtitledAudio robotGazeIdleAlert2;
    SubtitledAudio robotGazeIdleAlert3;

    // State.
    bool idleAlert = false;
    // Seconds since the last gaze call or alert, counted while idleAlert is set.
    float idleTime = 0.0f;
    // Points at this object's own SubtitledAudio members and does not own them.
    std::vector<SubtitledAudio*> currentIdleAlerts;
    // Set by a miss in FindingRobot; a miss in the step without help leaves it unchanged.
    bool missedRobot = false;

    void StartTutorial();
    // Ends without going on to the game.
    void StopTutorial() { EndTutorial(false); }
    void RobotFound();
    void RobotMissed();
    void HideAndSeekRobot_RobotAppeared(HideAndSeekRobot* robot);
    void RobotGazeDetector_RobotFound(GazeDetector* detector);
    platform::Routine PlayTeleportDemo();
    // True hands over to the game through the game controller; false just clears up.
    void EndTutorial(bool andContinue);

    GazeDetector* RobotGazeDetector() const { return _robotGazeDetector.Get(); }
    // "Tutorials/HideAndSeek/{iso}/{key}".
    static std::string VoiceLinePath(const std::string& iso, const std::string& key);

protected:
    void Awake() override;
    void Update() override;

private:
    void FillVoiceLines();
    void OnTutorialPaused(bool paused);
    void OnStepInstructionsStart(const TutorialStep& step);
    void OnStepInstructionsEnd(const TutorialStep& step);
    // Sends the robot to the point with its spoken call and restarts the idle time with the given
    // alerts.
    void TeleportToBeLookedAt(glm::vec3 point, SubtitledAudio* call, float alertSeconds,
                              std::vector<SubtitledAudio*> alerts);
    void StopIdleAlerts();
    void DestroyGazeDetector();
    int32_t CurrentStepPosition() const;
    bool AtGazeStep() const;
    HideAndSeekRobot* GameRobot() const;

    // The detector of the current gaze step; null before the robot appears and again once it has
    // been looked at.
    platform::Ref<GazeDetector> _robotGazeDetector;
};

}  // namespace Mindloft::MiniGames::HideAndSeek
