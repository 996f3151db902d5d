/*
 * Assembles the training programme's scene and offers its parts as separate functions for other
 * training scenes. Templates and game scenes are registered first, then come the loader, the
 * services, the rig, the arena and the screens, and last the flow that ties the screens together.
 * Objects whose components read their fields on waking are built inactive and activated once those
 * fields are set. The flow wakes last, when the screens and the game session controller it relies
 * on exist.
 */
#include "scenes/OnboardingScene.h"

#include "app/AppConfig.h"
#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "scenes/SampleGameScene.h"
#include "scenes/TrainingArenaTemplates.h"
#include "scenes/TrainingAudio.h"
#include "scenes/TrainingHomeScreens.h"
#include "scenes/TrainingPlayerRig.h"
#include "scenes/TrainingSignInScreens.h"
#include "training/minigames/GameSessionController.h"
#include "training/platform/rig/CanvasRaycaster.h"
#include "training/platform/rig/ControllerRaycaster.h"
#include "training/platform/scenes/SceneController.h"
#include "training/platform/scenes/SceneLoader.h"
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

}  // namespace

// The server configuration is set up before the app object is activated, so the components that
// wake there find it in place. Both switches are read from the application's configuration once
// per call; changing a key afterwards does not alter the fields already filled in.
void BuildProgrammeServices() {
    const tessel::AppConfig& values = tessel::AppConfig::Current();
    ServerConfig::Setup(training::AppConfig::IsDebugBuild());
    Entity* app = Entity::Create("AppController");
    app->SetActive(false);  // the configuration publishes its fields when it wakes
    auto* config = app->AddComponent<training::AppConfig>();
    config->_isLocal = values.GetBool(kOfflineKey);
    config->_allowQuit = values.GetBool(kAllowQuitKey);
    // Added while the object is still inactive, so these two wake in the same activation as the
    // configuration and not before its fields are filled.
    app->AddComponent<Mindloft::DataManager>();
    app->AddComponent<AppController>();
    app->SetActive(true);

    BuildTrainingAudio(Entity::Create("AudioManager"));
}

// Both components share one root entity, which takes the scene's name.
void BuildSceneLoading(const std::string& sceneName) {
    Entity* root = Entity::Create(sceneName);
    root->AddComponent<Mindloft::SceneController>();
    root->AddComponent<SceneLoader>();
}

// Climbs from `inside`, which may itself be the canvas, to the nearest entity with a Canvas
// component. With a null argument, or no canvas up to the root, nothing is added. This lets a
// caller pass a screen without knowing how deep it sits in its canvas.
void MakePointable(Entity* inside) {
    Entity* canvas = inside;
    while (canvas && !canvas->GetComponent<platform::ui::Canvas>()) {
        canvas = canvas->Parent();
    }
    // The two raycasters are added as a pair, so finding the first means the canvas is done. Two
    // screens on one canvas can therefore both be passed without doubling its raycasters.
    if (!canvas || canvas->GetComponent<CanvasRaycaster>()) {
        return;
    }
    canvas->AddComponent<CanvasRaycaster>();
    canvas->AddComponent<ControllerRaycaster>();
}

// Returns the flow with its object still inactive, so a caller can adjust it further; nothing on
// it runs until the caller activates the entity.
QuendaSessionController* BuildTrainingFlow(const SignInScreens& signIn, const HomeScreens& home) {
    Entity* object = Entity::Create("QuendaSessionController");
    object->SetActive(false);  // its references are set before it wakes
    // The user session manager and the flow share the same dialog, the one built with the sign-in
    // screens.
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
    RegisterTrainingPlayerTemplates();
    RegisterTrainingArenaTemplates();
    RegisterSampleGameScenes();
    BuildSceneLoading(kOnboardingSceneName);
    BuildProgrammeServices();
    BuildTrainingRigSpawner();
    // The room the programme and its games are played in, with the guide robot's spawner.
    BuildTrainingArena();
    const SignInScreens signIn = BuildSignInScreens();
    // The home screens are built from the sign-in set, so that set has to exist first.
    const HomeScreens home = BuildHomeScreens(signIn);
    MakePointable(signIn.root);
    // The pause menu is passed by its own entity, from which the search climbs to the canvas that
    // holds it.
    MakePointable(home.pause->entity());
    Entity::Create("GameSessionController")->AddComponent<Mindloft::MiniGames::GameSessionController>();
    // Kept as the last step: activation wakes the flow, which looks for the game session
    // controller created just above.
    BuildTrainingFlow(signIn, home)->entity()->SetActive(true);
}

}  // namespace tessel::scenes
