/*
 * Takes a mini-game through one run: set-up, tutorial or game, countdown, play, and the hand-over
 * of the session data at the end. The game itself hooks into the event slots raised here and
 * reports back through calls such as TutorialEnded and GameEnded. The current status, tutorial or
 * game, decides which pause and stop events are raised. Finished and abandoned runs meet in
 * FinishRun, which cleans up first and then raises GameExit with the collected data. Arena, robot,
 * controllers and countdown are optional, and a missing one is skipped.
 */
#include "training/minigames/GameController.h"

#include "platform/core/Clock.h"
#include "platform/text/Format.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/GameHandControllers.h"
#include "training/platform/Waiter.h"
#include "training/platform/backend/DateTimeUtils.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/rig/Player.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::MiniGames {

using tessel::ResumeActionType;
using tessel::SceneStatusType;
using PositionType = Rooms::Void::PositionType;

namespace {

// Looked up anew on each call and null when no arena is set, so callers test the result.
Rooms::Void::IArenaRoom* Arena() {
    return MiniGameSeams::Arena.Get();
}

}  // namespace

// Loaded is raised only after the input, session data, controllers and robot are set up, so its
// handlers can use them. Without input data the run begins with the tutorial, as it does when the
// tutorial is not finished.
void GameController::StartGame(std::shared_ptr<tessel::SceneDataToGame> dataInput) {
    _gameInputData = std::move(dataInput);
    // A controller in the host's room runs one session after another: the last run's end leaves it started.
    m_Started = false;
    m_IsPaused = false;
    if (_attachControllersOnPlay && _controllers) {
        tessel::Player* player = tessel::Player::Instance();
        _controllers->Attach(player ? player->ControllerManager() : nullptr);
    }
    // A new object for each run: GameExit handed out a shared pointer to the previous one, and a
    // handler may still hold it.
    _sessionGameData = std::make_shared<tessel::SceneDataFromGame>();
    if (Rooms::Void::IArenaRoom* arena = Arena()) {
        // EndGame turns these lights on again.
        arena->EnableFrontColumnLights(false);
    }
    if (tessel::IGuideRobot* robot = tessel::TrainingSeams::Robot.Get()) {
        if (_robotAnimator) {
            robot->SetAnimatorController(_robotAnimator);
        } else {
            robot->Loading(false);
        }
    }
    if (IGameRobot* gameRobot = GameRobot()) {
        gameRobot->InitGameRobot();
    }
    Raise(Loaded, this);
    if (_gameInputData && _gameInputData->TutorialFinished) {
        StartGame();
    } else {
        StartTutorial();
    }
}

// Does nothing once the game has started, so a running game must go through StopGame first.
// Restarts count as plays: a tutorial restarted once and then finished gives a play count of 2 and
// a finish count of 1.
void GameController::StartTutorial() {
    if (m_Started || !_sessionGameData) {
        return;
    }
    m_SessionGameStatus = SceneStatusType::Tutorial;
    m_IsPauseAllowed = true;
    ++_sessionGameData->TutorialPlayCount;
    ResetGameAnimator();
    Raise(TutorialStart, this);
}

void GameController::TutorialEnded() {
    if (_sessionGameData) {
        ++_sessionGameData->TutorialFinishCount;
    }
    StartGame();
}

// GameWillStart comes before the initial delay and the countdown, GameStart after them. Without a
// countdown both are raised within this call.
void GameController::StartGame() {
    m_SessionGameStatus = SceneStatusType::Game;
    m_IsPaused = false;
    m_Started = true;
    m_IsPauseAllowed = true;
    ResetGameAnimator();
    Raise(GameWillStart, this);
    if (!_countdown) {
        BeginPlay();
        return;
    }
    // The callback can run long after this call, so it tests its Ref before using the controller.
    // StopGame kills the wait if the run is stopped first.
    platform::Ref<GameController> self(this);
    tessel::Waiter::GetInstance()->Wait(_initialCountdownDelay, [self](tessel::Waiter*) {
        if (self) {
            self->BeginCountdown();
        }
    });
}

void GameController::BeginCountdown() {
    if (!_countdown) {
        BeginPlay();
        return;
    }
    // Cancelled before it is started again, so one start of play is pending and not two.
    if (_countdown->IsRunning()) {
        _countdown->Cancel();
    }
    platform::Ref<GameController> self(this);
    _countdown->StartCountdown([self](tessel::Countdown*) {
        if (self) {
            self->BeginPlay();
        }
    });
}

void GameController::BeginPlay() {
    if (_enablePlayerStandPanels) {
        EnablePanels(true);
    }
    // Without input data the game starts at level 0.
    Raise(GameStart, this, _gameInputData ? _gameInputData->LevelStart : 0);
}

// Controllers and time scale change on every call, but the flag and the event do not: Pause(false,
// false) quietly gets time running again, as EndGame needs, while Pause(false, true) also tells
// the game. When pausing, andResume makes no difference.
void GameController::Pause(bool paused, bool andResume) {
    if (_controllers) {
        _controllers->Enable(!paused);
    }
    platform::Time::SetTimeScale(paused ? 0.0 : 1.0);
    if (!paused && !andResume) {
        return;
    }
    m_IsPaused = paused;
    if (m_SessionGameStatus == SceneStatusType::Tutorial) {
        Raise(TutorialPaused, this, paused, m_SessionGameStatus);
    } else if (m_SessionGameStatus == SceneStatusType::Game) {
        Raise(GamePaused, this, paused, m_SessionGameStatus);
    }
}

// A plain resume leaves a running countdown alone. The other actions cancel it and lift the pause
// first, so the game hears that it is no longer paused before it hears that it is stopped.
void GameController::Resume(ResumeActionType actionType) {
    if (actionType == ResumeActionType::Resume) {
        Pause(false, true);
        return;
    }
    if (_countdown && _countdown->IsRunning()) {
        _countdown->Cancel();
    }
    Pause(false, true);
    switch (actionType) {
        case ResumeActionType::Restart:
            if (m_SessionGameStatus == SceneStatusType::Tutorial) {
                m_IsPauseAllowed = false;
                Raise(TutorialStop, this);
                StartTutorial();
            } else if (m_SessionGameStatus == SceneStatusType::Game) {
                // Counted in the same session data that the retry goes on using, so retries add up
                // over the run.
                if (_sessionGameData) {
                    ++_sessionGameData->GameRetries;
                }
                StopGame();
                StartGame();
            }
            break;
        case ResumeActionType::HowToPlay:
            // Clears m_Started, without which StartTutorial would return at once.
            StopGame();
            StartTutorial();
            break;
        case ResumeActionType::SkipHowToPlay:
            // Goes straight to the game without TutorialEnded, so a skipped tutorial is not
            // counted as finished.
            m_IsPauseAllowed = false;
            Raise(TutorialStop, this);
            StartGame();
            break;
        case ResumeActionType::Exit:
            Exit();
            break;
        case ResumeActionType::Resume:
            break;
    }
}

void GameController::StopGame() {
    if (Arena()) {
        EnablePanels(false);
    }
    if (_countdown) {
        _countdown->Cancel();
    }
    // Every pooled timer of the application: only the mini-games use the pool.
    tessel::Waiter::KillAll();
    m_IsPauseAllowed = false;
    m_Started = false;
    // Raised last, so handlers find the game marked as stopped, and a pooled timer they start here
    // is not caught by KillAll.
    Raise(GameStop, this);
}

// Abandons the run: unlike GameEnded it does not set GameCompleted, a score or a level.
void GameController::Exit() {
    if (m_SessionGameStatus == SceneStatusType::Tutorial) {
        m_IsPauseAllowed = false;
        Raise(TutorialStop, this);
    } else if (m_SessionGameStatus == SceneStatusType::Game) {
        StopGame();
    }
    FinishRun();
}

// Undoes the set-up of StartGame. It raises no stop event; Exit has done that before it gets here.
void GameController::EndGame() {
    Rooms::Void::IArenaRoom* arena = Arena();
    if (arena) {
        arena->EnableFrontColumnLights(true);
    }
    if (_controllers) {
        _controllers->Remove();
    }
    if (arena) {
        EnablePanels(false);
    }
    if (_sessionGameData) {
        // An abandoned run is ended here; after GameEnded this is the second call to End.
        _sessionGameData->End();
    }
    Pause(false, false);
    if (IGameRobot* gameRobot = GameRobot()) {
        gameRobot->UnloadGameRobot();
    }
    Raise(WillUnload, this);
}

// The results are stored before the end sequence plays, so they are complete whatever its length.
// Without a sequence the run finishes within this call.
void GameController::GameEnded(int32_t score, int32_t endLevel, GameEndSequence endSequence) {
    m_IsPauseAllowed = false;
    if (_sessionGameData) {
        _sessionGameData->End();
        _sessionGameData->GameCompleted = true;
        _sessionGameData->SetCurrentLevel(endLevel);
        _sessionGameData->Score = static_cast<float>(score);
    }
    if (endSequence) {
        StartRoutine(PlayEndSequence(std::move(endSequence)));
        return;
    }
    FinishRun();
}

// Takes the sequence by value so that the coroutine owns it while it waits; a reference would
// dangle once GameEnded has returned.
platform::Routine GameController::PlayEndSequence(GameEndSequence endSequence) {
    co_await endSequence();
    FinishRun();
}

// WillUnload is raised inside EndGame, so it comes before GameExit.
void GameController::FinishRun() {
    EndGame();
    Raise(GameExit, this, _sessionGameData);
}

// A moment logged before the first run has session data is dropped.
void GameController::LogMoment(std::shared_ptr<tessel::IGameMoment> moment) {
    if (_sessionGameData) {
        _sessionGameData->AddMoment(std::move(moment));
    }
}

void GameController::UpdateScore(int32_t score) {
    SetStandText(PositionType::FrontRight, LocalizationKeys::PANEL_GAME_SCORE_FORMAT, std::to_string(score));
}

void GameController::UpdateTime(float time) {
    SetStandText(PositionType::FrontLeft, LocalizationKeys::PANEL_GAME_TIME_FORMAT,
                 tessel::DateTimeUtils::FormatTime(time));
}

// Shares the front left panel with UpdateTime, so whichever is called last is what the player
// sees.
void GameController::UpdateRound(int32_t round) {
    SetStandText(PositionType::FrontLeft, LocalizationKeys::PANEL_GAME_ROUND_FORMAT, std::to_string(round));
}

// Arena, stand and panel may each be missing, and the text is then dropped. The format is
// localized on each call, so the value goes into the current wording.
void GameController::SetStandText(PositionType position, const char* formatKey, const std::string& value) {
    Rooms::Void::IArenaRoom* arena = Arena();
    Rooms::Void::IPlayerStand* stand = arena ? arena->PlayerStand() : nullptr;
    Rooms::Void::IPlayerStandPanel* panel = stand ? stand->GetPanel(position) : nullptr;
    if (!panel) {
        return;
    }
    std::string format = Localization::LocaleManager::Localize(formatKey);
    panel->SetText(platform::text::Format(format, value));
}

void GameController::EnablePanels(bool enable) {
    Rooms::Void::IArenaRoom* arena = Arena();
    Rooms::Void::IPlayerStand* stand = arena ? arena->PlayerStand() : nullptr;
    if (!stand) {
        return;
    }
    if (enable) {
        stand->Enable({PositionType::FrontLeft, PositionType::FrontRight});
    } else {
        stand->Disable();
    }
}

void GameController::ResetGameAnimator() {
    IGameRobot* gameRobot = GameRobot();
    if (IGameRobotAnimator* animator = gameRobot ? gameRobot->GameAnimator() : nullptr) {
        animator->ResetAnimator();
    }
}

// Null when the component is unset or does not implement IGameRobot, so callers check before use.
IGameRobot* GameController::GameRobot() const {
    return dynamic_cast<IGameRobot*>(_gameRobot.Get());
}

}  // namespace Mindloft::MiniGames
