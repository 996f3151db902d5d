#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "training/minigames/GameSessionController.h"
#include "training/platform/backend/Game.h"
#include "training/platform/scenes/GameCanvas.h"
#include "training/platform/scenes/SceneTypes.h"
#include "training/platform/scenes/ScreenMain.h"
#include "training/platform/scenes/ScreenPause.h"
#include "training/platform/scenes/ScreenStats.h"
#include "training/platform/scenes/ScreenTutorial.h"
#include "training/platform/scenes/TesselGameConfig.h"
#include "training/platform/scenes/TesselQuitter.h"
#include "training/platform/shell/AppSessionController.h"

namespace Mindloft::Tessel {

// One training game offered inside the home room: a small menu with the game's title, its slide
// tutorial, the user's statistics and Close, the game itself run by the game session controller of
// the loaded scenes, a pause screen while it runs, and the way back to the home room.
class TesselSessionController : public tessel::AppSessionController {
public:
    // How long a quit from the pause screen waits for the game's session to close before leaving anyway.
    static constexpr double kQuitWaitSeconds = 5.0;

    // Set in the scene.
    platform::Ref<GameCanvas> _canvas;
    platform::Ref<ScreenMain> _screenMain;
    platform::Ref<ScreenTutorial> _screenTutorial;
    platform::Ref<ScreenStats> _screenStats;
    platform::Ref<ScreenPause> _screenPause;
    platform::Ref<TesselQuitter> _quitter;
    std::shared_ptr<TesselGameConfig> _gameConfig;

    void StartSession() override;
    void Pause(bool pause) override;
    void PauseGame(bool pause, tessel::ResumeActionType actionType);
    void QuitSession();
    void StartGameSession();

    // The offered game with the user's data, once known.
    const std::shared_ptr<REST::Data::Game>& Game() const { return _game; }

protected:
    void Awake() override;

private:
    using SessionController = MiniGames::GameSessionController;
    using GamePtr = SessionController::GamePtr;
    using ResultPtr = SessionController::ResultPtr;

    int32_t GameId() const;
    void ListenToGameSessions();
    void ListenToScreens();
    void Show(GameCanvas::ScreenType type);

    void OnMainAction(ScreenMain::ActionType action);
    void OnTutorialAction(ScreenTutorial::ActionType action);
    void OnStatsAction(ScreenStats::ActionType action);
    void OnPauseAction(ScreenPause::ActionType action);
    void ShowStatistics();
    void AskGameDetail();
    void PlayOnceTheRobotIsThere();

    void EndGameSession(const GamePtr& game, const REST::Data::Session& session, const ResultPtr& result);
    void OnSessionStartFailed(const std::string& error);
    void OnSessionEndFailed(const ResultPtr& result, const std::string& error);
    void BackToMenu();

    void QuitFromPause();
    void LeaveOnce();
    platform::Routine LeaveAfterWaiting();

    platform::Ref<SessionController> _gameSessionController;
    std::shared_ptr<REST::Data::Game> _game;
    bool m_AskingGameDetail = false;
    bool m_RetriedEnd = false;
    bool m_Quitting = false;
    bool m_Left = false;
};

}  // namespace Mindloft::Tessel
