/*
 * Drives one mini-game run as a chain of service requests in which each answer starts the next
 * step: game details, confirmation by the host if needed, tutorial status, session creation, then
 * a game controller already present or one found in a loaded scene. The way out runs alike,
 * through tutorial completion and finishing or abandoning the session. _selectedGame,
 * _currentSession and _gameInputData carry the state between the steps. A failed start ends in
 * FailStart; a failed end raises SessionEndFailed and keeps the session for another attempt.
 */
#include "training/minigames/GameSessionController.h"

#include <cmath>
#include <limits>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneRegistry.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/GameController.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/scenes/SceneLoader.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/shell/DataManager.h"

namespace Mindloft::MiniGames {

namespace Data = REST::Data;
using Enums::GameTypeHelper;
using tessel::SceneLoader;

namespace {

bool Succeeded(const std::shared_ptr<REST::Request>& request) {
    return request && request->Response && request->Response->Success();
}

// Tells a 404 apart from other failures, because OnTutorialStatus takes it as an ordinary answer.
bool IsNotFound(const std::shared_ptr<REST::Request>& request) {
    return request && request->Response &&
           request->Response->Code() == REST::ResponseCodeType::ClientError_NotFound;
}

std::string ContentOf(const std::shared_ptr<REST::Request>& request) {
    return request && request->Response ? request->Response->content.value_or("") : "";
}

// The run's score as the session stores it: cut toward zero, within the range of a session score.
int32_t WholeScore(float score) {
    if (!std::isfinite(score)) {
        return 0;
    }
    // The limits are applied in double, which holds both int32_t bounds exactly; float would round
    // 2147483647 up to 2147483648, which no longer fits the cast. 1234.9 becomes 1234, -3.7
    // becomes -3 and 3e9 becomes 2147483647.
    double whole = std::trunc(static_cast<double>(score));
    whole = std::max(whole, static_cast<double>(std::numeric_limits<int32_t>::min()));
    whole = std::min(whole, static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(whole);
}

}  // namespace

// Looked up anew by each step that needs it, so callers must handle null, for instance when there
// is no DataManager.
REST::RestService* GameSessionController::Service() {
    DataManager* manager = DataManager::Instance();
    return manager ? manager->Service() : nullptr;
}

// The loader's LoadEnd list refers to this object, so the handler has to be off it before the
// object goes away.
void GameSessionController::OnDestroy() {
    ListenToLoadEnd(false);
}

// Start of a game.

void GameSessionController::PlayGame(int32_t gameId, bool forceTutorial, std::shared_ptr<Data::Wod> wod) {
    _forcePlayTutorial = forceTutorial;
    REST::RestService* service = Service();
    if (!service) {
        FailStart("There is no data service to ask for game " + std::to_string(gameId));
        return;
    }
    // The answer may come after this controller is gone, so the callback holds a platform::Ref and
    // tests it before use. The other service callbacks here do the same.
    platform::Ref<GameSessionController> self(this);
    service->GetGameDetail(gameId, [self, gameId, wod](const RequestPtr& request, const GamePtr& game) {
        if (self) {
            self->OnGameDetail(gameId, wod, request, game);
        }
    });
}

void GameSessionController::OnGameDetail(int32_t gameId, const std::shared_ptr<Data::Wod>& wod,
                                         const RequestPtr& request, const GamePtr& game) {
    if (!Succeeded(request)) {
        FailStart(ContentOf(request));
        return;
    }
    if (!game) {
        FailStart("The details of game " + GameTypeHelper::ToSceneName(GameTypeHelper::ToGameType(gameId)) +
                  " could not be read");
        return;
    }
    _selectedGame = game;
    _selectedGame->Wod = wod;
    // The flow rests here until the host calls GameRequirementsConfirmed, which goes on with the
    // same step as a game without requirements.
    if (_selectedGame->Requirements()) {
        Raise(SessionHasRequirements, this, _selectedGame);
        return;
    }
    RequestTutorialStatus();
}

void GameSessionController::GameRequirementsConfirmed() {
    if (!_selectedGame) {
        platform::Log::Warning("GameSessionController: requirements confirmed without a selected game");
        return;
    }
    RequestTutorialStatus();
}

void GameSessionController::RequestTutorialStatus() {
    // With the flag set the status request is skipped and the session is created with
    // TutorialFinished true.
    if (_forcePlayTutorial) {
        CreateSession(true);
        return;
    }
    REST::RestService* service = Service();
    if (!service) {
        FailStart("There is no data service to ask for the tutorial of " + GameSceneName());
        return;
    }
    platform::Ref<GameSessionController> self(this);
    service->GetTutorial(_selectedGame->id,
                         [self](const RequestPtr& request, const std::optional<Data::Tutorial>& tutorial) {
                             if (self) {
                                 self->OnTutorialStatus(request, tutorial);
                             }
                         });
}

void GameSessionController::OnTutorialStatus(const RequestPtr& request,
                                             const std::optional<Data::Tutorial>& tutorial) {
    // Not found: the user has not finished the tutorial yet.
    if (!Succeeded(request) && !IsNotFound(request)) {
        FailStart(ContentOf(request));
        return;
    }
    // The presence of a record decides, not its content. A success without a record gives false
    // just as a 404 without one does, and the game then begins with its tutorial.
    CreateSession(tutorial.has_value());
}

void GameSessionController::CreateSession(bool tutorialFinished) {
    REST::RestService* service = Service();
    if (!service || !_selectedGame) {
        FailStart("There is no data service to open a session of " + GameSceneName());
        return;
    }
    // Complete before the request: a service may answer inside the call.
    auto startRecord = std::make_shared<tessel::SceneDataToGame>(GameSceneName(), entity()->Name());
    startRecord->TutorialFinished = tutorialFinished;
    // The start record and the request share this level, so the game and the service agree on it.
    // A stored level 3 gives 2, a stored level 1 gives 0 and no stored level gives -1.
    startRecord->LevelStart = _selectedGame->Level();
    const int32_t wodId = _selectedGame->Wod ? _selectedGame->Wod->id : -1;
    platform::Ref<GameSessionController> self(this);
    service->CreateGameSession(
        _selectedGame->id, startRecord->LevelStart, wodId,
        [self, startRecord](const RequestPtr& request, const std::optional<Data::Session>& session) {
            if (self) {
                self->OnSessionCreated(startRecord, request, session);
            }
        });
}

void GameSessionController::OnSessionCreated(const std::shared_ptr<tessel::SceneDataToGame>& startRecord,
                                             const RequestPtr& request,
                                             const std::optional<Data::Session>& session) {
    if (!Succeeded(request)) {
        FailStart(ContentOf(request));
        return;
    }
    if (!session) {
        FailStart("The game session of " + GameSceneName() + " could not be read");
        return;
    }
    // Both members are set before SessionStarted is raised, so its handler already sees
    // HasActiveSession() as true.
    _currentSession = session;
    _gameInputData = startRecord;
    Raise(SessionStarted, this, _selectedGame, *_currentSession);
    if (GameController* present = platform::FindFirst<GameController>()) {
        StartGameController(present);
        return;
    }
    LoadGameScene();
}

void GameSessionController::LoadGameScene() {
    const std::string sceneName = _gameInputData->GameSceneName;
    SceneLoader* loader = SceneLoader::Instance();
    if (!loader) {
        AbandonFailedStart("There is no scene loader for the game scene '" + sceneName + "'");
        return;
    }
    // The loader announces no load end for a scene the build does not have.
    if (!platform::SceneRegistry::FindByName(sceneName)) {
        AbandonFailedStart("The game scene '" + sceneName + "' does not exist");
        return;
    }
    // Listening starts before Load, so that a load end announced early is not missed.
    ListenToLoadEnd(true);
    loader->Load(sceneName, false, _gameInputData);
}

void GameSessionController::SceneLoader_LoadEnd(tessel::ISceneLoader*, std::string currentScene,
                                                std::string lastScene) {
    const std::string gameScene = GameSceneName();
    if (gameScene.empty()) {
        return;
    }
    // Only the game scene's own load and unload concern the session; the handler stays for them while
    // other scenes come and go.
    if (currentScene == gameScene) {
        // Removed before the controller is looked up. If there is none, the way back reports this
        // scene as lastScene, and a handler still listening would take that for the end of a
        // played session.
        ListenToLoadEnd(false);
        SceneLoader* loader = SceneLoader::Instance();
        SceneController* scene = loader ? loader->GetLoadedScene(currentScene) : nullptr;
        GameController* controller =
            scene ? scene->entity()->GetComponentInChildren<GameController>() : nullptr;
        if (!controller) {
            if (loader) {
                loader->BackToMainScene(nullptr);
            }
            AbandonFailedStart("The game scene '" + currentScene + "' has no GameController");
            return;
        }
        StartGameController(controller);
    } else if (lastScene == gameScene) {
        ListenToLoadEnd(false);
        // The game scene has been left, so EndSession now runs its second half with the result
        // kept since the first.
        EndSession(_gameSessionData);
    }
}

void GameSessionController::StartGameController(GameController* controller) {
    if (tessel::IMusicPlayer* music = tessel::TrainingSeams::Music.Get()) {
        music->PlayMusic(_gameInputData->GameSceneName);
    }
    _gameController = platform::Ref<GameController>(controller);
    platform::Ref<GameSessionController> self(this);
    // Set before StartGame, so that even an early exit reaches this object. The result goes
    // through ProcessGameEndData, the method a host also calls for a retry.
    controller->GameExit = [self](GameController*, const ResultPtr& data) {
        if (self) {
            self->ProcessGameEndData(data);
        }
    };
    controller->StartGame(_gameInputData);
}

void GameSessionController::FailStart(const std::string& error) {
    platform::Log::Warning("GameSessionController: the game did not start: " + error);
    Raise(SessionStartFailed, this, error);
}

// Closes a session that was created but got no running game. The host hears the original error
// once the abandon request is answered, whether or not that request succeeded; without a service
// or session it hears it at once.
void GameSessionController::AbandonFailedStart(const std::string& error) {
    REST::RestService* service = Service();
    if (!service || !_selectedGame || !_currentSession) {
        _currentSession.reset();
        FailStart(error);
        return;
    }
    platform::Ref<GameSessionController> self(this);
    service->AbandonGameSession(
        *_selectedGame, *_currentSession,
        [self, error](const RequestPtr& request, const std::optional<Data::Session>&) {
            if (!self) {
                return;
            }
            if (!Succeeded(request)) {
                platform::Log::Warning("GameSessionController: the session of a failed start stays open: " +
                                       ContentOf(request));
            }
            self->_currentSession.reset();
            self->_gameInputData.reset();
            self->FailStart(error);
        });
}

// End of a session.

void GameSessionController::ProcessGameEndData(ResultPtr data) {
    if (!data || !_selectedGame || !_currentSession) {
        platform::Log::Warning("GameSessionController: a game result arrived without an open session");
        return;
    }
    Raise(SessionWillEnd, this, _selectedGame, *_currentSession, data);
    if (!data->TutorialFinished()) {
        CloseSession(data);
        return;
    }
    REST::RestService* service = Service();
    if (!service) {
        Raise(SessionEndFailed, this, data, std::string("There is no data service"));
        return;
    }
    platform::Ref<GameSessionController> self(this);
    // The session is closed only after the completion was accepted. On failure it stays open, and
    // the host can hand in the record again.
    service->SetTutorialCompleted(
        _selectedGame->id, [self, data](const RequestPtr& request, const std::optional<Data::Tutorial>&) {
            if (!self) {
                return;
            }
            if (!Succeeded(request)) {
                Raise(self->SessionEndFailed, self.Get(), data, ContentOf(request));
                return;
            }
            self->CloseSession(data);
        });
}

void GameSessionController::CloseSession(const ResultPtr& data) {
    REST::RestService* service = Service();
    if (!service || !_selectedGame || !_currentSession) {
        Raise(SessionEndFailed, this, data, std::string("There is no data service or open session"));
        return;
    }
    platform::Ref<GameSessionController> self(this);
    auto answered = [self, data](const RequestPtr& request, const std::optional<Data::Session>&) {
        if (self) {
            self->OnSessionClosed(data, request);
        }
    };
    // A run left early is abandoned without writing a score. A completed run first puts its score
    // into _currentSession, so SessionEnded later passes the session with that score.
    if (!data->GameCompleted) {
        service->AbandonGameSession(*_selectedGame, *_currentSession, answered);
        return;
    }
    _currentSession->score = WholeScore(data->Score);
    service->EndGameSession(*_selectedGame, *_currentSession, *data, answered);
}

void GameSessionController::OnSessionClosed(const ResultPtr& data, const RequestPtr& request) {
    if (!Succeeded(request)) {
        Raise(SessionEndFailed, this, data, ContentOf(request));
        return;
    }
    EndSession(data);
}

// Runs twice for a game with its own scene. The first pass stores the result and starts the way
// back; SceneLoader_LoadEnd then calls it again, and with the game scene no longer current it
// clears the state and raises SessionEnded. In-room play goes straight to that second part.
void GameSessionController::EndSession(ResultPtr data) {
    if (GameSceneIsCurrent()) {
        _gameSessionData = data;
        ListenToLoadEnd(true);
        // A true GameSceneIsCurrent() implies a loader, so Instance() is not tested here.
        SceneLoader::Instance()->BackToMainScene(data);
        return;
    }
    // Cleared before SessionEnded, so a PlayGame call from inside its handler keeps the flag and
    // records it sets.
    _gameInputData.reset();
    _forcePlayTutorial = false;
    _gameController = nullptr;
    _gameSessionData.reset();
    if (!_selectedGame || !_currentSession) {
        return;
    }
    // Copies, because a handler that starts the next game may replace both members while the event
    // still uses its arguments.
    const GamePtr endedGame = _selectedGame;
    const Data::Session endedSession = *_currentSession;
    Raise(SessionEnded, this, endedGame, endedSession, data);
    // A host may start the next game from inside the handler; its records stay.
    if (_selectedGame == endedGame) {
        // Reached when the handler started nothing or the next game's details are still on their
        // way. Details answered inside the call have already put another pointer into
        // _selectedGame, and that flow is left alone.
        _currentSession.reset();
        _selectedGame.reset();
    }
}

// False for in-room play, where the host's scene stays current, and false without a loader or a
// current scene.
bool GameSessionController::GameSceneIsCurrent() const {
    SceneLoader* loader = SceneLoader::Instance();
    SceneController* current = loader ? loader->CurrentScene() : nullptr;
    return current && !GameSceneName().empty() && current->Name == GameSceneName();
}

void GameSessionController::ListenToLoadEnd(bool listen) {
    SceneLoader* loader = SceneLoader::Instance();
    if (!loader) {
        return;
    }
    // Removing first keeps the handler on the list at most once, however often listening is
    // switched on; a second entry would handle one load end twice.
    loader->LoadEnd().Remove(this, &GameSessionController::SceneLoader_LoadEnd);
    if (listen) {
        loader->LoadEnd().Add(this, &GameSessionController::SceneLoader_LoadEnd);
    }
}

std::string GameSessionController::GameSceneName() const {
    return _selectedGame ? GameTypeHelper::ToSceneName(_selectedGame->GameType()) : std::string();
}

// State.

tessel::SceneStatusType GameSessionController::SessionStatus() const {
    return _gameController ? _gameController->SessionGameStatus() : tessel::SceneStatusType::Default;
}

Enums::GameType GameSessionController::CurrentGameType() const {
    return _selectedGame ? _selectedGame->GameType() : Enums::GameType::NotDefined;
}

bool GameSessionController::IsPauseAllowed() const {
    return _gameController && _gameController->IsPauseAllowed();
}

void GameSessionController::Pause() {
    if (_gameController) {
        _gameController->Pause(true, false);
    }
}

void GameSessionController::Resume(tessel::ResumeActionType actionType) {
    if (_gameController) {
        _gameController->Resume(actionType);
    }
}

}  // namespace Mindloft::MiniGames
