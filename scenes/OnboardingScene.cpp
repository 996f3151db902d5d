#include "scenes/OnboardingScene.h"

#include "app/AppConfig.h"
#include "platform/core/Entity.h"
#include "scenes/GuideRobotStandIn.h"
#include "scenes/TrainingHomeScreens.h"
#include "scenes/TrainingPlayerRig.h"
#include "scenes/TrainingSignInScreens.h"
#include "training/minigames/GameSessionController.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/SFXManager.h"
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
#include "training/platform/shell/AppConfig.h"
#include "training/platform/shell/AppController.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/shell/QuendaSessionController.h"
#include "training/platform/shell/ServerConfig.h"
#include "training/platform/shell/UserSessionManager.h"

namespace tessel::scenes {
namespace {

using platform::Entity;
using platform::Ref;

constexpr const char* kOfflineKey = "training.offline";
constexpr const char* kAllowQuitKey = "training.allowQuit";

void BuildProgrammeServices() {
    const tessel::AppConfig& values = tessel::AppConfig::Current();
    ServerConfig::Setup(training::AppConfig::IsDebugBuild());
    Entity* app = Entity::Create("AppController");
    app->SetActive(false);  // the configuration publishes its fields when it wakes
    auto* config = app->AddComponent<training::AppConfig>();
    config->_isLocal = values.GetBool(kOfflineKey);
    config->_allowQuit = values.GetBool(kAllowQuitKey);
    app->AddComponent<Mindloft::DataManager>();
    app->AddComponent<AppController>();
    app->SetActive(true);

    Entity* audio = Entity::Create("AudioManager");
    auto* sfx = Entity::Create("SFX", audio)->AddComponent<Mindloft::Audio::SFXManager>();
    sfx->_audioObjectsParent = Entity::Create("Sounds", audio);
    audio->AddComponent<Mindloft::Audio::AudioManager>()->_sfxManager = sfx;
}

}  // namespace

QuendaSessionController* BuildTrainingFlow(const SignInScreens& signIn, const HomeScreens& home) {
    Entity* object = Entity::Create("QuendaSessionController");
    object->SetActive(false);  // its references are set before it wakes
    object->AddComponent<UserSessionManager>()->dialog = Ref<platform::Component>(signIn.dialog);
    auto* flow = object->AddComponent<QuendaSessionController>();
    flow->_dialog = Ref<Dialog>(signIn.dialog);
    flow->_moodScreen = Ref<MoodScreen>(signIn.mood);
    flow->_homeScreen = Ref<HomeScreen>(home.home);
    flow->_gameLibraryTab = Ref<GameLibraryTab>(home.games);
    flow->_dailyWorkoutTab = Ref<DailyWorkoutTab>(home.workout);
    flow->_settingsTab = Ref<SettingsTab>(home.settings);
    flow->_gameStatsScreen = Ref<GameStatsScreen>(home.results);
    flow->_pauseMenu = Ref<PauseMenu>(home.pause);
    flow->_landingScreen = Ref<LandingScreen>(signIn.landing);
    flow->_loginScreen = Ref<LoginScreen>(signIn.login);
    flow->_welcomeScreen = Ref<WelcomeScreen>(signIn.welcome);
    flow->_registrationScreen = Ref<RegistrationScreen>(signIn.registration);
    flow->_loadingScreen = Ref<Onboarding::LoadingScreen>(signIn.loading);
    return flow;
}

void BuildOnboardingScene() {
    BuildProgrammeServices();
    BuildTrainingRigSpawner();
    const SignInScreens signIn = BuildSignInScreens();
    const HomeScreens home = BuildHomeScreens(signIn);
    Entity::Create("GameSessionController")->AddComponent<Mindloft::MiniGames::GameSessionController>();
    Entity::Create("Robot")->AddComponent<GuideRobotStandIn>();
    BuildTrainingFlow(signIn, home)->entity()->SetActive(true);
}

}  // namespace tessel::scenes
