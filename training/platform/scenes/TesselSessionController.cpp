/*
 * Runs one training game from a menu in the home room: button presses arrive as screen callbacks,
 * start a game through the game session controller, and that controller's callbacks decide which
 * screen comes next. A start passes two waits, the answer to the tutorial mark and then the
 * loading callback, before PlayGame is called. An ending puts loading up first, and the handler
 * for success or failure takes it down again. Once m_Quitting is set, those same handlers leave
 * for home and show no menu, while m_Left stops LeaveOnce from leaving a second time.
 */
#include "training/platform/scenes/TesselSessionController.h"

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/rig/Player.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/shell/DataManager.h"

namespace Mindloft::Tessel {

namespace {

void TellInRoom(const std::string& text) {
    platform::Log::Info("training in the room: " + text);
}

// Null without a manager or without its service. Both callers test for it: the statistics request
// is dropped with an error, while a game start goes on without the tutorial mark.
REST::RestService* DataService() {
    Mindloft::DataManager* manager = Mindloft::DataManager::Instance();
    return manager ? manager->Service() : nullptr;
}

// The tests run from left to right, so a request that never got a response counts as failed and is
// not dereferenced.
bool Succeeded(const REST::RestService::RequestPtr& request) {
    return request && request->Response && request->Response->Success();
}

const char* ScreenName(GameCanvas::ScreenType type) {
    switch (type) {
        case GameCanvas::ScreenType::Main:
            return "menu";
        case GameCanvas::ScreenType::Tutorial:
            return "slides";
        case GameCanvas::ScreenType::Statistics:
            return "statistics";
        default:
            return "pause screen";
    }
}

}  // namespace

void TesselSessionController::Awake() {
    AppSessionController::Awake();
    ListenToGameSessions();
    ListenToScreens();
}

void TesselSessionController::ListenToGameSessions() {
    // Stays empty when the loaded scenes hold no session controller, so later uses test the
    // reference before calling through it.
    _gameSessionController = platform::Ref<SessionController>(platform::FindFirst<SessionController>());
    SessionController* games = _gameSessionController.Get();
    if (!games) {
        platform::Log::Error("TesselSessionController: no game session controller in the loaded scenes");
        return;
    }
    // Requirements are confirmed on the spot, with no screen in between. The controller comes in
    // as the sender, so nothing needs capturing.
    games->SessionHasRequirements = [](SessionController* sender, const GamePtr&) {
        sender->GameRequirementsConfirmed();
    };
    // Loading goes up before the result is sent and stays until EndGameSession or BackToMenu takes
    // it down.
    games->SessionWillEnd = [this](SessionController*, const GamePtr&, const REST::Data::Session&,
                                   const ResultPtr&) { Loading(true, nullptr); };
    games->SessionEnded = [this](SessionController*, const GamePtr& game, const REST::Data::Session& session,
                                 const ResultPtr& result) { EndGameSession(game, session, result); };
    games->SessionStartFailed = [this](SessionController*, const std::string& error) {
        OnSessionStartFailed(error);
    };
    games->SessionEndFailed = [this](SessionController*, const ResultPtr& result, const std::string& error) {
        OnSessionEndFailed(result, error);
    };
}

void TesselSessionController::ListenToScreens() {
    if (_screenMain) {
        _screenMain->Action = [this](ScreenMain*, ScreenMain::ActionType action) { OnMainAction(action); };
    }
    if (_screenTutorial) {
        _screenTutorial->Action = [this](ScreenTutorial*, ScreenTutorial::ActionType action) {
            OnTutorialAction(action);
        };
    }
    if (_screenStats) {
        _screenStats->Action = [this](ScreenStats*, ScreenStats::ActionType action) {
            OnStatsAction(action);
        };
    }
    if (_screenPause) {
        _screenPause->Action = [this](ScreenPause*, ScreenPause::ActionType action) {
            OnPauseAction(action);
        };
    }
}

// Without a config the id is the one that belongs to NotDefined, so callers get a number in either
// case.
int32_t TesselSessionController::GameId() const {
    return Enums::GameTypeHelper::ToGameId(_gameConfig ? _gameConfig->GameType()
                                                       : Enums::GameType::NotDefined);
}

void TesselSessionController::Show(GameCanvas::ScreenType type) {
    if (_canvas) {
        _canvas->EnableScreen(type);
    }
    TellInRoom(std::string(ScreenName(type)) + " shown");
}

void TesselSessionController::StartSession() {
    AppSessionController::StartSession();
    if (_screenMain && _gameConfig) {
        _screenMain->SetTitle(_gameConfig->GameTitle());
    }
    // The slides are filled here, once, before the menu can open them. Without a config, a
    // tutorial or a slide screen, the menu's tutorial button is turned off instead, so no press
    // leads to empty slides.
    if (_gameConfig && _gameConfig->HasTutorial() && _screenTutorial) {
        _screenTutorial->Setup(*_gameConfig);
    } else if (_screenMain) {
        _screenMain->EnableTutorialButton(false);
    }
    Show(GameCanvas::ScreenType::Main);
}

// Menu

void TesselSessionController::OnMainAction(ScreenMain::ActionType action) {
    switch (action) {
        case ScreenMain::ActionType::Game:
            StartGameSession();
            break;
        case ScreenMain::ActionType::Tutorial:
            Show(GameCanvas::ScreenType::Tutorial);
            break;
        case ScreenMain::ActionType::Profile:
            // _game is filled by a successful detail request or by an ended game. From then on the
            // statistics open without another request.
            if (_game) {
                ShowStatistics();
            } else {
                AskGameDetail();
            }
            break;
        case ScreenMain::ActionType::Close:
            QuitSession();
            break;
    }
}

void TesselSessionController::ShowStatistics() {
    Show(GameCanvas::ScreenType::Statistics);
    if (_screenStats && _game) {
        // Null because no session has just been played; EndGameSession passes the finished one
        // here.
        _screenStats->SetData(*_game, nullptr);
    }
}

void TesselSessionController::AskGameDetail() {
    REST::RestService* service = DataService();
    // A second press while the first request is under way does nothing; otherwise two answers
    // would each open the statistics.
    if (m_AskingGameDetail) {
        return;
    }
    if (!service) {
        platform::Log::Error("TesselSessionController: no data service to read the game's statistics from");
        return;
    }
    m_AskingGameDetail = true;
    platform::Ref<TesselSessionController> self(this);
    service->GetGameDetail(
        GameId(), [self](const REST::RestService::RequestPtr& request, const GamePtr& game) {
            if (!self) {
                return;
            }
            // Cleared before the answer is judged, so that a failed request leaves the next press
            // free to ask again.
            self->m_AskingGameDetail = false;
            if (!Succeeded(request) || !game) {
                platform::Log::Warning(
                    "TesselSessionController: the game's statistics could not be read; the menu stays");
                return;
            }
            self->_game = game;
            self->ShowStatistics();
        });
}

void TesselSessionController::OnTutorialAction(ScreenTutorial::ActionType action) {
    if (action == ScreenTutorial::ActionType::Game) {
        StartGameSession();
    } else {
        Show(GameCanvas::ScreenType::Main);
    }
}

void TesselSessionController::OnStatsAction(ScreenStats::ActionType action) {
    if (action == ScreenStats::ActionType::Game) {
        StartGameSession();
    } else {
        Show(GameCanvas::ScreenType::Main);
    }
}

// Game

void TesselSessionController::StartGameSession() {
    if (_canvas) {
        _canvas->Disable();
    }
    EnablePlayerInteraction(false);
    // The single resend of a result is granted per game, so it is restored at every start.
    m_RetriedEnd = false;
    TellInRoom("game " + std::to_string(GameId()) + " starting");
    REST::RestService* service = DataService();
    // With no service there is no answer to wait for, so the game goes straight on to loading.
    if (!service) {
        PlayOnceTheRobotIsThere();
        return;
    }
    // The menu's slides stand in for the game's own tutorial: it is marked done, and the game only
    // starts once the mark is answered, so the game reads the mark whatever the order of the answers.
    platform::Ref<TesselSessionController> self(this);
    // The request's outcome is not looked at: a failed mark still starts the game.
    service->SetTutorialCompleted(GameId(), [self](const REST::RestService::RequestPtr&, auto) {
        if (self) {
            self->PlayOnceTheRobotIsThere();
        }
    });
}

// The game starts from the loading callback, not after the call. By then the scene may be gone, so
// both this controller and the session controller are tested again.
void TesselSessionController::PlayOnceTheRobotIsThere() {
    platform::Ref<TesselSessionController> self(this);
    Loading(true, [self](tessel::IGuideRobot*, glm::vec3) {
        if (self && self->_gameSessionController) {
            self->_gameSessionController->PlayGame(self->GameId(), false, nullptr);
        }
    });
}

void TesselSessionController::EndGameSession(const GamePtr& game, const REST::Data::Session& session,
                                             const ResultPtr& result) {
    // Comes first, so that a session closed by quitting goes home without music, a menu or the
    // player's interaction coming back.
    if (m_Quitting) {
        LeaveOnce();
        return;
    }
    if (tessel::IMusicPlayer* music = tessel::TrainingSeams::Music.Get()) {
        music->PlayMusic("Onboarding");
    }
    Loading(false, nullptr);
    EnablePlayerInteraction(true);
    // An ending without a game keeps the one known before, so the statistics stay available.
    if (game) {
        _game = game;
    }
    // Statistics need a completed run and a known game. A run left unfinished, or one with no
    // result, falls through to the menu.
    if (result && result->GameCompleted && _game) {
        Show(GameCanvas::ScreenType::Statistics);
        if (_screenStats) {
            _screenStats->SetData(*_game, &session);
        }
        return;
    }
    Show(GameCanvas::ScreenType::Main);
}

void TesselSessionController::OnSessionStartFailed(const std::string& error) {
    platform::Log::Warning("TesselSessionController: the game did not start: " + error);
    if (m_Quitting) {
        LeaveOnce();
        return;
    }
    BackToMenu();
}

void TesselSessionController::OnSessionEndFailed(const ResultPtr& result, const std::string& error) {
    if (m_Quitting) {
        LeaveOnce();
        return;
    }
    // The first failure sends the same result again and leaves loading up; the second finds
    // m_RetriedEnd set and goes to the menu. One game therefore sends its result at most twice
    // from here.
    if (!m_RetriedEnd && _gameSessionController) {
        m_RetriedEnd = true;
        platform::Log::Warning("TesselSessionController: the game's result was not sent (" + error +
                               "); sending it once more");
        _gameSessionController->ProcessGameEndData(result);
        return;
    }
    platform::Log::Warning("TesselSessionController: the game's result was not sent: " + error);
    BackToMenu();
}

// Undoes what StartGameSession and loading changed, for a start or an end that failed.
void TesselSessionController::BackToMenu() {
    Loading(false, nullptr);
    EnablePlayerInteraction(true);
    Show(GameCanvas::ScreenType::Main);
}

// Pause and leaving

void TesselSessionController::Pause(bool pause) {
    AppSessionController::Pause(pause);
    SessionController* games = _gameSessionController.Get();
    if (!games || !games->HasActiveSession()) {
        // With no running session there is nothing to pause, so the flag is put back to false
        // whatever the base call left in it. Otherwise the menu would count as paused.
        _isPaused = false;
        return;
    }
    PauseGame(pause, tessel::ResumeActionType::Resume);
}

// actionType matters only when resuming: Resume carries on with the game, while Exit is what
// QuitFromPause passes to end it.
void TesselSessionController::PauseGame(bool pause, tessel::ResumeActionType actionType) {
    if (tessel::Player* player = tessel::Player::Instance()) {
        player->Pause(pause);
    }
    SessionController* games = _gameSessionController.Get();
    if (pause) {
        if (games) {
            games->Pause();
        }
        Show(GameCanvas::ScreenType::Pause);
        return;
    }
    if (_canvas) {
        _canvas->Disable();
    }
    if (games) {
        games->Resume(actionType);
    }
}

void TesselSessionController::OnPauseAction(ScreenPause::ActionType action) {
    if (action == ScreenPause::ActionType::Resume) {
        // This path calls PauseGame directly and not Pause, so the flag has to be cleared here.
        _isPaused = false;
        PauseGame(false, tessel::ResumeActionType::Resume);
        return;
    }
    QuitFromPause();
}

// The game is ended as left unfinished, so that its backend session is abandoned rather than left open;
// the user goes home once it has closed, or after a while if the service does not answer.
void TesselSessionController::QuitFromPause() {
    _isPaused = false;
    // Time may still be stopped by the pause, and it must run normally again whichever way the
    // user leaves.
    platform::Time::SetTimeScale(1);
    SessionController* games = _gameSessionController.Get();
    if (!games || !games->HasActiveSession()) {
        LeaveOnce();
        return;
    }
    // Set before the game is resumed with Exit, because the callbacks of the ending session read
    // it to choose between home and the menu.
    m_Quitting = true;
    TellInRoom("quitting the game");
    // Started before the exit is asked for, so the wait has an upper limit even if no callback
    // ever comes.
    StartRoutine(LeaveAfterWaiting());
    PauseGame(false, tessel::ResumeActionType::Exit);
}

platform::Routine TesselSessionController::LeaveAfterWaiting() {
    // Counted in real time, so a time scale of 0 cannot hold the user here.
    co_await platform::WaitForSecondsRealtime(kQuitWaitSeconds);
    if (!m_Left) {
        platform::Log::Warning("TesselSessionController: the game's session did not close in time; leaving");
    }
    LeaveOnce();
}

// The session's callbacks and the timer both end here. If the session closes after 1 second, that
// callback leaves; at 5 seconds the timer finds m_Left set and does nothing.
void TesselSessionController::LeaveOnce() {
    if (m_Left) {
        return;
    }
    m_Left = true;
    QuitSession();
}

void TesselSessionController::QuitSession() {
    // Set here too because the menu's Close calls this directly, and a later LeaveOnce must then
    // do nothing.
    m_Left = true;
    if (_quitter) {
        _quitter->Quit();
    } else {
        TesselQuitter::ReturnHome();
    }
}

}  // namespace Mindloft::Tessel
