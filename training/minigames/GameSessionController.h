#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/backend/Game.h"
#include "training/platform/backend/Request.h"
#include "training/platform/backend/Session.h"
#include "training/platform/backend/Wod.h"
#include "training/platform/scenes/SceneData.h"
#include "training/platform/scenes/SceneTypes.h"
#include "training/platform/shell/GameType.h"

namespace tessel {
class ISceneLoader;
}

namespace Mindloft::REST {
class RestService;
}

namespace Mindloft::MiniGames {

class GameController;

// Runs one training mini-game from the user's choice to the stored result, on the host scene: asks the
// data service for the game's details, lets the host confirm its requirements, asks whether the user has
// finished its tutorial and opens a game session; then starts the game-scene controller already present
// (in-room play) or loads the game's scene beside the host scene and starts the one found there. At the
// end of the run it records a finished tutorial, finishes or abandons the session, returns to the main
// scene when the game had its own and hands the result to the host.
//
// Every event slot holds one handler: assigning replaces the earlier one, and an empty slot is skipped.
// One flow runs at a time; the controller does not guard against a second PlayGame during a flow.
class GameSessionController : public platform::Behaviour {
public:
    using GamePtr = std::shared_ptr<REST::Data::Game>;
    using ResultPtr = std::shared_ptr<tessel::SceneDataFromGame>;

    using OnSessionHasRequirements = std::function<void(GameSessionController* sender, const GamePtr& game)>;
    using OnSessionStarted = std::function<void(GameSessionController* sender, const GamePtr& game,
                                                const REST::Data::Session& session)>;
    using OnSessionStartFailed = std::function<void(GameSessionController* sender, const std::string& error)>;
    using OnSessionWillEnd = std::function<void(GameSessionController* sender, const GamePtr& game,
                                                const REST::Data::Session& session, const ResultPtr& data)>;
    using OnSessionEnded = std::function<void(GameSessionController* sender, const GamePtr& game,
                                              const REST::Data::Session& session, const ResultPtr& data)>;
    using OnSessionEndFailed =
        std::function<void(GameSessionController* sender, const ResultPtr& data, const std::string& error)>;

    OnSessionHasRequirements SessionHasRequirements;
    // Raised once the game session was created, before the game starts.
    OnSessionStarted SessionStarted;
    OnSessionStartFailed SessionStartFailed;
    OnSessionWillEnd SessionWillEnd;
    OnSessionEnded SessionEnded;
    OnSessionEndFailed SessionEndFailed;

    // Starts the flow for a game id; wod is the workout of the day the game belongs to (none outside one).
    void PlayGame(int32_t gameId, bool forceTutorial, std::shared_ptr<REST::Data::Wod> wod);
    // The host's answer to SessionHasRequirements.
    void GameRequirementsConfirmed();
    // Both do nothing without a running game-scene controller.
    void Pause();
    void Resume(tessel::ResumeActionType actionType);
    // Ends the session with a run's result; a host calls it again with the same record after
    // SessionEndFailed.
    void ProcessGameEndData(ResultPtr data);

    // From the created session until the session has ended (still true inside SessionEnded).
    bool HasActiveSession() const { return _currentSession.has_value(); }
    tessel::SceneStatusType SessionStatus() const;
    Enums::GameType CurrentGameType() const;
    bool IsPauseAllowed() const;

protected:
    void OnDestroy() override;

private:
    using RequestPtr = std::shared_ptr<REST::Request>;

    static REST::RestService* Service();
    void OnGameDetail(int32_t gameId, const std::shared_ptr<REST::Data::Wod>& wod, const RequestPtr& request,
                      const GamePtr& game);
    void RequestTutorialStatus();
    void OnTutorialStatus(const RequestPtr& request, const std::optional<REST::Data::Tutorial>& tutorial);
    void CreateSession(bool tutorialFinished);
    void OnSessionCreated(const std::shared_ptr<tessel::SceneDataToGame>& startRecord,
                          const RequestPtr& request, const std::optional<REST::Data::Session>& session);
    void LoadGameScene();
    void SceneLoader_LoadEnd(tessel::ISceneLoader* loader, std::string currentScene, std::string lastScene);
    void StartGameController(GameController* controller);
    void FailStart(const std::string& error);
    void AbandonFailedStart(const std::string& error);

    void SendTutorialCompletion(const ResultPtr& data);
    void CloseSession(const ResultPtr& data);
    void OnSessionClosed(const ResultPtr& data, const RequestPtr& request);
    // By value: the caller may hand in the record the controller keeps while its scene closes.
    void EndSession(ResultPtr data);
    bool GameSceneIsCurrent() const;
    void ListenToLoadEnd(bool listen);
    std::string GameSceneName() const;

    GamePtr _selectedGame;
    std::shared_ptr<tessel::SceneDataToGame> _gameInputData;
    std::optional<REST::Data::Session> _currentSession;
    ResultPtr _gameSessionData;
    platform::Ref<GameController> _gameController;
    bool _forcePlayTutorial = false;
};

}  // namespace Mindloft::MiniGames
