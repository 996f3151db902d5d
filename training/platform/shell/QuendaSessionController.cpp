/*
 * Drives the programme from sign-in to home and through each game, as a chain of callbacks between
 * screens, backend requests, the guide robot and the game session controller. With a backend the
 * path is sign-in, welcome, mood check, home; in local mode StartSession goes straight to home. A
 * game starts in StartGameSession, runs in the session controller and comes back through the
 * session handlers, which end in the results screen, a dialog or ResetGameSession. The chosen game
 * is kept in fields meanwhile, because arrival callbacks and retry buttons read it later. Awake
 * must run before StartSession, since it connects these handlers.
 */
#include "training/platform/shell/QuendaSessionController.h"

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/Format.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"
#include "training/platform/shell/AppConfig.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/ui/UIKit.h"

namespace tessel {

using Mindloft::Audio::SFX;
using Mindloft::Localization::LocaleManager;
using Mindloft::REST::ResponseCodeType;
using Mindloft::REST::RestService;
namespace Data = Mindloft::REST::Data;
namespace Keys = Mindloft::LocalizationKeys;

namespace {

void Tell(const std::string& text) {
    platform::Log::Info("training: " + text);
}

const char* TabName(TabBar::TabType tab) {
    switch (tab) {
        case TabBar::TabType::DailyWorkout:
            return "the daily workout";
        case TabBar::TabType::Games:
            return "the games";
        case TabBar::TabType::Profile:
            return "the profile";
        // The settings tab shares the default branch, so a value outside the three named above
        // also reads as the settings.
        default:
            return "the settings";
    }
}

bool SameDate(const platform::DateTime& a, const platform::DateTime& b) {
    // Compares calendar days, not elapsed time: 23:50 and 00:10 the next day are twenty minutes
    // apart yet differ, while 00:10 and 23:50 of one day match.
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

}  // namespace

RestService* QuendaSessionController::Service() const {
    Mindloft::DataManager* manager = Mindloft::DataManager::Instance();
    // Null until a manager has woken. CheckMood and PostMood answer a null service with the retry
    // dialog, so a later press looks it up again.
    return manager ? manager->Service() : nullptr;
}

void QuendaSessionController::Awake() {
    AppSessionController::Awake();
    ListenToGameSessions();
    _sessionManager = platform::Ref<UserSessionManager>(GetComponent<UserSessionManager>());
    if (_sessionManager) {
        _sessionManager->SessionEnded = [this](UserSessionManager*) { OnSessionEnded(); };
    } else {
        platform::Log::Error("QuendaSessionController: no user session manager on its object");
    }
    ListenToScreens();
    // Local mode skips the sign-in and mood steps and opens on the games tab, so these two tabs
    // are switched off before the home is first shown.
    if (training::AppConfig::IsLocal() && _homeScreen && _homeScreen->TabBar()) {
        _homeScreen->TabBar()->EnableTab(TabBar::TabType::DailyWorkout, false);
        _homeScreen->TabBar()->EnableTab(TabBar::TabType::Profile, false);
    }
    if (training::AppConfig::IsLocal() && _settingsTab) {
        _settingsTab->EnableQuit(training::AppConfig::AllowQuit());
    }
    if (_dailyWorkoutTab) {
        _dailyWorkoutTab->GameSelected = [this](DailyWorkoutTab*, int32_t gameId,
                                                const std::shared_ptr<Data::Wod>& wod) {
            StartGameSession(gameId, false, wod);
        };
    }
    if (_gameLibraryTab) {
        // The library's tutorial choice is not passed on: the session controller's flag would count the
        // tutorial as already finished and skip it.
        _gameLibraryTab->GameSelected = [this](GameLibraryTab*, int32_t gameId, bool,
                                               const std::shared_ptr<Data::Wod>& wod) {
            StartGameSession(gameId, false, wod);
        };
    }
    if (_gameStatsScreen) {
        _gameStatsScreen->ActionPressed = [this](GameStatsScreen*, GameStatsScreen::ActionType action) {
            OnResultsAction(action);
        };
    }
}

void QuendaSessionController::ListenToGameSessions() {
    _gameSessionController = platform::Ref<SessionController>(platform::FindFirst<SessionController>());
    SessionController* games = _gameSessionController.Get();
    if (!games) {
        platform::Log::Error("QuendaSessionController: no game session controller in the loaded scenes");
        return;
    }
    games->SessionHasRequirements = [this](SessionController*, const GamePtr& game) {
        OnSessionHasRequirements(game);
    };
    games->SessionStarted = [](SessionController*, const GamePtr&, const Data::Session&) {};
    games->SessionStartFailed = [this](SessionController*, const std::string&) { OnSessionStartFailed(); };
    // The robot goes to its loading point while the result is being processed. OnSessionEnded and
    // OnSessionEndFailed both send it back to idle, so each outcome undoes this move.
    games->SessionWillEnd = [this](SessionController*, const GamePtr&, const Data::Session&,
                                   const ResultPtr&) { Loading(true, nullptr); };
    games->SessionEnded = [this](SessionController*, const GamePtr& game, const Data::Session& session,
                                 const ResultPtr& data) { OnSessionEnded(game, session, data); };
    games->SessionEndFailed = [this](SessionController*, const ResultPtr& data, const std::string&) {
        OnSessionEndFailed(data);
    };
}

void QuendaSessionController::ListenToScreens() {
    if (_pauseMenu) {
        _pauseMenu->ActionPressed = [this](PauseMenu*, ResumeActionType action) {
            OnPauseMenuAction(action);
        };
    }
    if (_landingScreen) {
        _landingScreen->OpenLogin = [this](LandingScreen*) {
            ShowScreen(_landingScreen.Get(), false, "landing");
            ShowScreen(_loginScreen.Get(), true, "login");
        };
        _landingScreen->OpenRegister = [this](LandingScreen*) {
            ShowScreen(_landingScreen.Get(), false, "landing");
            ShowScreen(_registrationScreen.Get(), true, "registration");
        };
    }
    if (_loginScreen) {
        _loginScreen->UserLoggedIn = [this](LoginScreen*) {
            ShowScreen(_loginScreen.Get(), false, "login");
            CheckMood();
        };
        _loginScreen->Back = [this](LoginScreen*) {
            ShowScreen(_loginScreen.Get(), false, "login");
            ShowScreen(_landingScreen.Get(), true, "landing");
        };
    }
    if (_registrationScreen) {
        _registrationScreen->UserRegistered = [this](RegistrationScreen*) {
            ShowScreen(_landingScreen.Get(), false, "landing");
            ShowScreen(_registrationScreen.Get(), false, "registration");
            ShowScreen(_loginScreen.Get(), true, "login");
        };
        _registrationScreen->Back = [this](RegistrationScreen*) {
            ShowScreen(_registrationScreen.Get(), false, "registration");
            ShowScreen(_landingScreen.Get(), true, "landing");
        };
    }
}

void QuendaSessionController::ShowScreen(platform::Component* screen, bool shown, const char* name) {
    if (!screen) {
        return;
    }
    // Enable is called on the concrete screen type, so the type has to be found first. A screen
    // type without a branch here would be logged as shown or hidden but not switched; add a branch
    // when passing a new one.
    if (auto* landing = dynamic_cast<LandingScreen*>(screen)) {
        landing->Enable(shown);
    } else if (auto* login = dynamic_cast<LoginScreen*>(screen)) {
        login->Enable(shown);
    } else if (auto* registration = dynamic_cast<RegistrationScreen*>(screen)) {
        registration->Enable(shown);
    } else if (auto* welcome = dynamic_cast<WelcomeScreen*>(screen)) {
        welcome->Enable(shown);
    } else if (auto* mood = dynamic_cast<MoodScreen*>(screen)) {
        mood->Enable(shown);
    }
    Tell(std::string(name) + (shown ? " shown" : " hidden"));
}

// Session

void QuendaSessionController::StartSession() {
    AppSessionController::StartSession();
    if (_loadingScreen) {
        _loadingScreen->Enable(this);
    }
    // The headset's language is the starting point. In local mode a stored choice is applied after
    // it, and so overrides it.
    LocaleManager::SetLocale(platform::HeadsetRuntime::Current().SystemLanguage());
    if (auto* camera = platform::FindFirst<PlayerCamera>()) {
        camera->ForceRecenter();
    }
    if (training::AppConfig::IsLocal()) {
        const int32_t locale =
            platform::SettingsStore::Current().GetInt(Mindloft::REST::LocalService::KEY_PREFS_LOCALE, -1);
        // -1 is the default passed to GetInt and means that no locale was stored. Any other number
        // is cast without a range check.
        if (locale != -1) {
            LocaleManager::SetLocale(static_cast<Mindloft::Localization::Locale>(locale));
        }
        OpenHome(TabBar::TabType::Games);
        return;
    }
    if (!_sessionManager) {
        return;
    }
    // The handler is set before Auth is called, so an answer that arrives during the call is not
    // missed.
    _sessionManager->AuthSuccess = [this](UserSessionManager*, bool signedIn) { OnAuthSuccess(signedIn); };
    _sessionManager->Auth();
}

void QuendaSessionController::OnAuthSuccess(bool signedIn) {
    if (_loadingScreen) {
        _loadingScreen->Disable(this);
    }
    // Not being signed in is a normal result here, not an error: the user goes to the landing
    // screen and can log in or register from there.
    if (!signedIn) {
        ShowScreen(_landingScreen.Get(), true, "landing");
        return;
    }
    ShowWelcome();
}

void QuendaSessionController::ShowWelcome() {
    if (!_welcomeScreen) {
        return;
    }
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    const std::string first = settings.GetString(UserSessionManager::kFirstNameKey);
    const std::string last = settings.GetString(UserSessionManager::kLastNameKey);
    const std::string format = LocaleManager::Localize(Keys::LABEL_WELCOME_FORMAT);
    const std::string name = first + " " + last;
    // With both names empty the general greeting is used. Otherwise "A" and "B" become "A B",
    // which a pattern such as "Hi {0}" turns into "Hi A B"; if the pattern cannot be formatted,
    // the bare name is shown.
    const std::string message = first.empty() && last.empty()
                                    ? LocaleManager::Localize(Keys::LABEL_WELCOME)
                                    : platform::text::TryFormat(format, name).value_or(name);
    // This method runs again after each later sign-in, so the previous subscription is removed
    // first. Otherwise one press would run OnWelcomeAction once for each sign-in so far.
    _welcomeScreen->Action.Remove(m_WelcomeToken);
    m_WelcomeToken = _welcomeScreen->Action.Add(
        [this](WelcomeScreen*, WelcomeScreen::ActionType action) { OnWelcomeAction(action); }, this);
    _welcomeScreen->SetMessage(message);
    ShowScreen(_welcomeScreen.Get(), true, "welcome");
}

void QuendaSessionController::OnWelcomeAction(WelcomeScreen::ActionType action) {
    Tell("welcome hidden");
    if (action == WelcomeScreen::ActionType::Continue) {
        // Every action other than Continue signs the user out, which leads through OnSessionEnded
        // back to Auth.
        CheckMood();
    } else if (_sessionManager) {
        _sessionManager->EndSession();
    }
}

// Mood

void QuendaSessionController::CheckMood() {
    RestService* service = Service();
    if (!service) {
        ShowRetry([this] { CheckMood(); });
        return;
    }
    if (_loadingScreen) {
        _loadingScreen->Enable(LocaleManager::Localize(Keys::LOADING_MOOD_LOGS), this);
    }
    // The answer may come after this controller is gone. The lambda therefore holds a Ref and
    // tests it, instead of capturing this.
    platform::Ref<QuendaSessionController> self(this);
    service->GetMoodLog([self](const RequestPtr& request, RestService::MaybeList<Data::Mood> moods) {
        if (self) {
            self->OnMoodLog(request, moods);
        }
    });
}

void QuendaSessionController::OnMoodLog(const RequestPtr& request,
                                        const std::optional<std::vector<Data::Mood>>& moods) {
    // A missing request, a missing response and an unsuccessful response all count as failure, so
    // the code below needs no further null checks on the success path.
    const bool succeeded = request && request->Response && request->Response->Success();
    if (!succeeded) {
        // An unauthorized answer would fail again on a retry with the same sign-in, so it ends the
        // session instead of offering the dialog.
        const bool unauthorized = request && request->Response &&
                                  request->Response->Code() == ResponseCodeType::ClientError_Unauthorized;
        if (unauthorized && _sessionManager) {
            _sessionManager->EndSession();  // the loading screen stays until the sign-out replaces it
            return;
        }
        ShowRetry([this] { CheckMood(); });
        return;
    }
    if (_loadingScreen) {
        _loadingScreen->Disable(this);
    }
    // Both dates in the device's local time: a mood logged just after local midnight is today's.
    const platform::DateTime today = platform::DeviceCalendar::Current().LocalNow();
    // No list is treated like an empty one: the request succeeded but holds no mood for today, so
    // the question is asked.
    if (moods) {
        for (const Data::Mood& mood : *moods) {
            // One entry from today is enough, and the order of the list does not matter.
            if (SameDate(mood.Timestamp(), today)) {
                OpenHome(TabBar::TabType::DailyWorkout);
                return;
            }
        }
    }
    AskMood();
}

void QuendaSessionController::AskMood() {
    if (!_moodScreen) {
        return;
    }
    // The handler is in place before the screen is shown. Without a mood screen the flow stops
    // above and the home is not opened from here.
    _moodScreen->MoodSubmited = [this](MoodScreen*, int32_t sleep, int32_t mood) { PostMood(sleep, mood); };
    ShowScreen(_moodScreen.Get(), true, "mood question");
}

void QuendaSessionController::PostMood(int32_t sleepLevel, int32_t moodLevel) {
    RestService* service = Service();
    if (!service) {
        // The two levels are captured by value, so the retry posts the answers already given and
        // does not ask again.
        ShowRetry([this, sleepLevel, moodLevel] { PostMood(sleepLevel, moodLevel); });
        return;
    }
    if (_loadingScreen) {
        _loadingScreen->Enable(LocaleManager::Localize(Keys::LOADING_MOOD), this);
    }
    platform::Ref<QuendaSessionController> self(this);
    service->LogMood(sleepLevel, moodLevel, [self, sleepLevel, moodLevel](const RequestPtr& request) {
        if (!self) {
            return;
        }
        if (!request || !request->Response || !request->Response->Success()) {
            // The raw pointer is used only inside the retry function, which ShowRetry calls after
            // testing its own Ref to this controller.
            self->ShowRetry(
                [raw = self.Get(), sleepLevel, moodLevel] { raw->PostMood(sleepLevel, moodLevel); });
            return;
        }
        if (self->_loadingScreen) {
            self->_loadingScreen->Disable(self.Get());
        }
        // The question stays up until the backend has accepted the answer, so a failed post leaves
        // it in place behind the retry dialog.
        self->ShowScreen(self->_moodScreen.Get(), false, "mood question");
        self->OpenHome(TabBar::TabType::DailyWorkout);
    });
}

void QuendaSessionController::ShowRetry(std::function<void()> retry) {
    if (!_dialog) {
        platform::Log::Error("QuendaSessionController: a request failed and there is no dialog to retry it");
        return;
    }
    platform::Ref<QuendaSessionController> self(this);
    // The callers' retry functions capture a bare this. The test of self before retry() is what
    // makes that usable when the button is pressed late, so keep the two together.
    _dialog->WithDefaultError()
        .WithRetryButton([self, retry](Dialog*) {
            if (self) {
                retry();
            }
        })
        .Enable(true);
    Tell("dialog shown: retry");
}

void QuendaSessionController::OpenHome(TabBar::TabType tab) {
    Mindloft::UI::PlayUISound(SFX::UI::Login);
    if (_homeScreen) {
        _homeScreen->Enable(tab);
    }
    Tell(std::string("home shown on ") + TabName(tab));
}

void QuendaSessionController::OnSessionEnded() {
    // Local mode has no sign-in to go back to, so the home stays open.
    if (training::AppConfig::IsLocal()) {
        return;
    }
    if (_homeScreen) {
        // Clears the home before hiding it, ahead of the next sign-in, which may be by another
        // user.
        _homeScreen->Reset();
        _homeScreen->Enable(false);
    }
    Tell("home hidden: signed out");
    if (_loadingScreen) {
        _loadingScreen->Enable(LocaleManager::Localize(Keys::LOADING_LOGOUT), this);
    }
    if (_sessionManager) {
        // Signing in again takes the same route as at the start: OnAuthSuccess takes the loading
        // screen down and shows either the landing or the welcome screen.
        _sessionManager->AuthSuccess = [this](UserSessionManager*, bool signedIn) {
            OnAuthSuccess(signedIn);
        };
        _sessionManager->Auth();
    }
    Mindloft::UI::PlayUISound(SFX::UI::Logout);
}

// Games

void QuendaSessionController::ShowMainUI(bool show) {
    if (_homeScreen) {
        _homeScreen->Enable(show);
    }
    // The pointer follows the home: on while its buttons are there to press, off once a game takes
    // over. Dialogs shown during a game must therefore switch it on themselves.
    EnablePlayerInteraction(show);
    Tell(show ? "home shown" : "home hidden for a game");
}

void QuendaSessionController::ForgetGame() {
    _playTutorial = false;
    // -1 stands for no chosen game, matching no GameType value.
    _gameId = -1;
    _wod.reset();
    _gameData.reset();
}

void QuendaSessionController::ResetGameSession() {
    // The common way back to the home, used after a cancelled dialog, an uncompleted game and a
    // closed results screen. The fields are cleared first, so nothing of the last game is left
    // when the home appears.
    ForgetGame();
    Loading(false, nullptr);
    ShowMainUI(true);
}

void QuendaSessionController::StartGameSession(int32_t gameId, bool playTutorial,
                                               std::shared_ptr<Data::Wod> wod) {
    _gameId = gameId;
    _playTutorial = playTutorial;
    // The workout arrives by value because the retry button passes this very field back in. The
    // parameter then owns its own share, and moving it into _wod is harmless.
    _wod = std::move(wod);
    ShowMainUI(false);
    Tell("game " + std::to_string(gameId) + " starting");
    platform::Ref<QuendaSessionController> self(this);
    // The game starts only when the robot arrives. The callback reads the fields at that moment,
    // not copies taken now.
    Loading(true, [self](IGuideRobot*, glm::vec3) {
        if (self && self->_gameSessionController) {
            self->_gameSessionController->PlayGame(self->_gameId, self->_playTutorial, self->_wod);
        }
    });
}

void QuendaSessionController::OnSessionHasRequirements(const GamePtr& game) {
    const auto requirements = game ? game->Requirements() : std::nullopt;
    // Absent and empty requirements are alike: the session is confirmed at once, without a dialog.
    if (!requirements || requirements->empty()) {
        _gameSessionController->GameRequirementsConfirmed();
        return;
    }
    // ShowMainUI(false) switched the pointer off when the game was chosen, so without this call
    // the user could not press the dialog's buttons.
    EnablePlayerInteraction(true);
    if (!_dialog) {
        return;
    }
    platform::Ref<QuendaSessionController> self(this);
    _dialog->WithMessage(LocaleManager::Localize(Keys::DIALOG_MESSAGE_HEADPHONES))
        .WithConfirmButton([self](Dialog*) {
            // The session waits for this confirmation. Cancelling gives up the start and goes back
            // to the home.
            if (self && self->_gameSessionController) {
                self->_gameSessionController->GameRequirementsConfirmed();
            }
        })
        .WithCancelButton([self](Dialog*) {
            if (self) {
                self->ResetGameSession();
            }
        })
        .WithBackdrop(false)
        .Enable(true);
    Tell("dialog shown: headphones");
}

void QuendaSessionController::OnSessionStartFailed() {
    EnablePlayerInteraction(true);
    if (!_dialog) {
        return;
    }
    platform::Ref<QuendaSessionController> self(this);
    _dialog->WithDefaultError()
        .WithRetryButton([self](Dialog*) {
            if (self) {
                // The failure leaves the fields untouched, so the retry repeats the whole start,
                // robot move included, with the same game, tutorial flag and workout.
                self->StartGameSession(self->_gameId, self->_playTutorial, self->_wod);
            }
        })
        .WithCancelButton([self](Dialog*) {
            if (self) {
                self->ResetGameSession();
            }
        })
        .Enable(true);
    Tell("dialog shown: the game did not start");
}

void QuendaSessionController::OnSessionEnded(const GamePtr& game, const Data::Session& session,
                                             const ResultPtr& data) {
    if (IMusicPlayer* music = TrainingSeams::Music.Get()) {
        music->PlayMusic("Onboarding");
    }
    // Only a completed game with both its record and its result gets the results screen; a game
    // that was left early goes straight home.
    if (data && data->GameCompleted && game) {
        // Kept for OnResultsAction, which needs the id to play again and the workout to move on.
        // That is why ForgetGame is not called on this path.
        _gameData = game;
        if (_gameStatsScreen) {
            _gameStatsScreen->Enable(*game, *data, session);
        }
        Loading(false, nullptr);
        EnablePlayerInteraction(true);
        Tell("results shown");
        return;
    }
    ResetGameSession();
}

void QuendaSessionController::OnSessionEndFailed(const ResultPtr& data) {
    Loading(false, nullptr);
    EnablePlayerInteraction(true);
    if (!_dialog) {
        return;
    }
    platform::Ref<QuendaSessionController> self(this);
    _dialog->WithDefaultError()
        .WithRetryButton([self, data](Dialog*) {
            if (self && self->_gameSessionController) {
                self->_gameSessionController->ProcessGameEndData(data);
            }
        })
        .WithCancelButton([self](Dialog*) {
            if (self) {
                self->ResetGameSession();
            }
        })
        .Enable(true);
    Tell("dialog shown: the result was not sent");
}

void QuendaSessionController::OnResultsAction(GameStatsScreen::ActionType action) {
    Tell("results hidden");
    if (action == GameStatsScreen::ActionType::PlayAgain) {
        // The finished game's own id comes first; the id of the last start is the fallback when no
        // record was kept.
        const int32_t gameId = _gameData ? _gameData->id : _gameId;
        // A replay is started without a workout, so PlayGame receives none even if the first round
        // belonged to one.
        StartGameSession(gameId, false, nullptr);
        return;
    }
    if (_gameData && _gameData->Wod) {
        std::shared_ptr<Data::Wod> wod = _gameData->Wod;
        // The index moves on before the completion test: after the workout at index 1 it becomes
        // 2, and IsCompleted answers for the new position. If workouts remain, the tab is
        // refreshed with the same object.
        wod->SetCurrentWorkoutIndex(wod->CurrentWorkoutIndex() + 1);
        if (wod->IsCompleted()) {
            if (_dialog) {
                _dialog->WithTitle(LocaleManager::Localize(Keys::DIALOG_TITLE_WOD_COMPLETE))
                    .WithMessage(LocaleManager::Localize(Keys::DIALOG_MESSAGE_WOD_COMPLETE))
                    .WithOkButton(nullptr)
                    .Enable(true);
                Tell("dialog shown: workout complete");
            }
        } else if (_dailyWorkoutTab) {
            _dailyWorkoutTab->Refresh(wod);
        }
    }
    // Must come last, because it clears _gameData, from which the workout above is taken.
    ResetGameSession();
}

void QuendaSessionController::Pause(bool pause) {
    AppSessionController::Pause(pause);
    SessionController* games = _gameSessionController.Get();
    // Outside a game there is nothing to pause, so the flag set by the base call is taken back.
    // Otherwise the next Focus would hold the time scale at 0, and the next menu press would count
    // as a resume.
    if (!games || !games->HasActiveSession()) {
        _isPaused = false;
        return;
    }
    if (Player* player = Player::Instance()) {
        player->Pause(pause);
    }
    // Only pausing reaches the game from here. Resuming it needs the action chosen in the menu,
    // which this method does not receive, so OnPauseMenuAction passes that on.
    if (pause) {
        games->Pause();
        if (_pauseMenu) {
            _pauseMenu->Enable(true, games->CurrentGameType(), games->SessionStatus());
        }
        Tell("pause menu shown");
    }
}

void QuendaSessionController::OnPauseMenuAction(ResumeActionType action) {
    Tell("pause menu hidden");
    // Comes before Resume, while the session still counts as active. If Resume ended the session
    // first, Pause would return early and leave the player paused.
    Pause(false);
    if (_gameSessionController) {
        _gameSessionController->Resume(action);
    }
}

}  // namespace tessel
