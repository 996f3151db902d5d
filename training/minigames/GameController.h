#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "training/minigames/MiniGameSeams.h"
#include "training/platform/scenes/SceneData.h"
#include "training/platform/scenes/SceneTypes.h"

namespace platform {
class AnimatorController;
}

namespace tessel {
class Countdown;
class IGameMoment;
}  // namespace tessel

namespace Mindloft::MiniGames {

class GameHandControllers;

// The game-scene controller of a training game. The session controller starts it with the start record;
// from then on it owns the run: the tutorial or the start countdown, the game's start, pause, stop and
// unload (told through its event slots), the stand's score, time and round texts, and the result record
// it reports at the end.
//
// Every event slot holds one handler: assigning replaces the earlier one, and an empty slot is skipped.
class GameController : public platform::Behaviour {
public:
    using OnLoaded = std::function<void(GameController* sender)>;
    using OnWillUnload = std::function<void(GameController* sender)>;
    using OnGameWillStart = std::function<void(GameController* sender)>;
    using OnGameStart = std::function<void(GameController* sender, int32_t startLevel)>;
    using OnGameStop = std::function<void(GameController* sender)>;
    using OnTutorialStart = std::function<void(GameController* sender)>;
    using OnTutorialStop = std::function<void(GameController* sender)>;
    using OnPaused =
        std::function<void(GameController* sender, bool paused, tessel::SceneStatusType statusType)>;
    using OnGameExit = std::function<void(GameController* sender,
                                          const std::shared_ptr<tessel::SceneDataFromGame>& gameEndData)>;
    // A game's own ending, played to its end before the scene unloads.
    using GameEndSequence = std::function<platform::Routine()>;

    // Scene settings; the controller never changes them.
    platform::Ref<GameHandControllers> _controllers;
    platform::Ref<tessel::Countdown> _countdown;
    // A component that is an IGameRobot, or none.
    platform::Ref<platform::Component> _gameRobot;
    // Installed on the guide robot while this game runs; none keeps the robot's own.
    std::shared_ptr<const platform::AnimatorController> _robotAnimator;
    bool _attachControllersOnPlay = false;
    // Seconds of game time between the start of a game and its countdown.
    float _initialCountdownDelay = 0.0f;
    bool _enablePlayerStandPanels = true;

    OnLoaded Loaded;
    OnWillUnload WillUnload;
    OnGameWillStart GameWillStart;
    OnGameStart GameStart;
    OnGameStop GameStop;
    OnTutorialStart TutorialStart;
    OnTutorialStop TutorialStop;
    OnPaused GamePaused;
    OnPaused TutorialPaused;
    OnGameExit GameExit;

    // Starts the run: the tutorial, or a game when the record says the tutorial is finished. Without a
    // record the tutorial runs and a game later starts at level 0.
    void StartGame(std::shared_ptr<tessel::SceneDataToGame> dataInput);
    // Pauses (time scale 0) or un-pauses (time scale 1). Listeners hear of it only when paused or
    // andResume is set.
    void Pause(bool paused, bool andResume);
    void Resume(tessel::ResumeActionType actionType);
    // Ends the run's scene state: lights, hand-held models, panels, time scale, the game robot; then
    // WillUnload.
    void EndGame();
    // The tutorial was completed: a game starts.
    void TutorialEnded();
    // The game reports a completed run; the result goes out once the end sequence (if any) has run.
    void GameEnded(int32_t score, int32_t endLevel, GameEndSequence endSequence);
    void LogMoment(std::shared_ptr<tessel::IGameMoment> moment);

    void UpdateScore(int32_t score);
    void UpdateTime(float time);
    void UpdateRound(int32_t round);
    // Opens the stand's two front panels, or closes the open ones.
    void EnablePanels(bool enable);

    GameHandControllers* HandObjects() const { return _controllers.Get(); }
    tessel::Countdown* Countdown() const { return _countdown.Get(); }
    bool IsPaused() const { return m_IsPaused; }
    bool Started() const { return m_Started; }
    tessel::SceneStatusType SessionGameStatus() const { return m_SessionGameStatus; }
    bool IsPauseAllowed() const { return m_IsPauseAllowed; }
    // The run's result record; none before StartGame.
    const std::shared_ptr<tessel::SceneDataFromGame>& SessionGameData() const { return _sessionGameData; }

private:
    void StartTutorial();
    void StartGame();
    void BeginCountdown();
    void BeginPlay();
    void StopGame();
    void Exit();
    void FinishRun();
    platform::Routine PlayEndSequence(GameEndSequence endSequence);
    void ResetGameAnimator();
    IGameRobot* GameRobot() const;
    void SetStandText(Rooms::Void::PositionType position, const char* formatKey, const std::string& value);

    std::shared_ptr<tessel::SceneDataToGame> _gameInputData;
    std::shared_ptr<tessel::SceneDataFromGame> _sessionGameData;
    bool m_IsPaused = false;
    bool m_Started = false;
    tessel::SceneStatusType m_SessionGameStatus = tessel::SceneStatusType::Default;
    bool m_IsPauseAllowed = false;
};

}  // namespace Mindloft::MiniGames
