#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Ref.h"
#include "training/minigames/GameSessionController.h"
#include "training/platform/backend/Game.h"
#include "training/platform/backend/Wod.h"
#include "training/platform/screens/DailyWorkoutTab.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/GameLibraryTab.h"
#include "training/platform/screens/GameStatsScreen.h"
#include "training/platform/screens/HomeScreen.h"
#include "training/platform/screens/LandingScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/screens/MoodScreen.h"
#include "training/platform/screens/PauseMenu.h"
#include "training/platform/screens/RegistrationScreen.h"
#include "training/platform/screens/SettingsTab.h"
#include "training/platform/screens/WelcomeScreen.h"
#include "training/platform/shell/AppSessionController.h"
#include "training/platform/shell/UserSessionManager.h"

namespace tessel {

// The stand-alone programme's path through its screens: whether the user is still signed in, then the
// landing, login and registration screens or the welcome, the daily sleep and mood question, the home
// screen, a game started through the game session controller with its results, the workout of the
// day's progress, and signing out. Offline there is no sign-in: the game library opens at once.
// Each screen shown or hidden writes one short log line, so that a run reads as the user's path.
class QuendaSessionController : public AppSessionController {
public:
    // Set in the scene.
    platform::Ref<Dialog> _dialog;
    platform::Ref<MoodScreen> _moodScreen;
    platform::Ref<HomeScreen> _homeScreen;
    platform::Ref<GameLibraryTab> _gameLibraryTab;
    platform::Ref<DailyWorkoutTab> _dailyWorkoutTab;
    platform::Ref<SettingsTab> _settingsTab;
    platform::Ref<GameStatsScreen> _gameStatsScreen;
    platform::Ref<PauseMenu> _pauseMenu;
    platform::Ref<LandingScreen> _landingScreen;
    platform::Ref<LoginScreen> _loginScreen;
    platform::Ref<WelcomeScreen> _welcomeScreen;
    platform::Ref<RegistrationScreen> _registrationScreen;
    platform::Ref<Onboarding::LoadingScreen> _loadingScreen;

    void StartSession() override;
    void Pause(bool pause) override;

    // What the flow holds, for tests and the runner.
    int32_t GameId() const { return _gameId; }
    const std::shared_ptr<Mindloft::REST::Data::Wod>& Wod() const { return _wod; }

protected:
    void Awake() override;

private:
    using SessionController = Mindloft::MiniGames::GameSessionController;
    using GamePtr = SessionController::GamePtr;
    using ResultPtr = SessionController::ResultPtr;
    using RequestPtr = Mindloft::REST::RestService::RequestPtr;

    Mindloft::REST::RestService* Service() const;
    void ListenToGameSessions();
    void ListenToScreens();

    void OnAuthSuccess(bool signedIn);
    void ShowWelcome();
    void OnWelcomeAction(WelcomeScreen::ActionType action);
    void ShowScreen(platform::Component* screen, bool shown, const char* name);

    void CheckMood();
    void OnMoodLog(const RequestPtr& request,
                   const std::optional<std::vector<Mindloft::REST::Data::Mood>>& moods);
    void AskMood();
    void PostMood(int32_t sleepLevel, int32_t moodLevel);
    void ShowRetry(std::function<void()> retry);
    void OpenHome(TabBar::TabType tab);
    void OnSessionEnded();

    void ShowMainUI(bool show);
    void ForgetGame();
    void ResetGameSession();
    void StartGameSession(int32_t gameId, bool playTutorial, std::shared_ptr<Mindloft::REST::Data::Wod> wod);
    void OnSessionHasRequirements(const GamePtr& game);
    void OnSessionStartFailed();
    void OnSessionEnded(const GamePtr& game, const Mindloft::REST::Data::Session& session,
                        const ResultPtr& data);
    void OnSessionEndFailed(const ResultPtr& data);
    void OnResultsAction(GameStatsScreen::ActionType action);
    void OnPauseMenuAction(ResumeActionType action);

    platform::Ref<UserSessionManager> _sessionManager;
    platform::Ref<SessionController> _gameSessionController;
    platform::EventToken m_WelcomeToken = 0;

    int32_t _gameId = -1;
    bool _playTutorial = false;
    std::shared_ptr<Mindloft::REST::Data::Wod> _wod;
    std::shared_ptr<Mindloft::REST::Data::Game> _gameData;
};

}  // namespace tessel
