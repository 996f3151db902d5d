#pragma once

#include <string>

namespace platform {
class Entity;
}

namespace tessel {
class QuendaSessionController;
}

namespace tessel::scenes {

struct HomeScreens;
struct SignInScreens;

inline constexpr const char* kOnboardingSceneName = "Onboarding";
inline constexpr int kOnboardingSceneIndex = 71;

// The stand-alone training programme: the scene loader with the scene's own controller, its
// configuration ("training.offline" and "training.allowQuit" switch offline mode and the quit
// button), the app controller that starts the session, the data service, the programme's audio with
// its mixer, the player rig, the arena with the guide robot, the sign-in, registration and home
// screens with the dialog and the loading screen, the game session controller, and the flow with its
// user session manager. The sample game's scenes are registered when the configuration asks for them.
// Opened by name (the runner's `scene` command).
void BuildOnboardingScene();

// The flow with its user session manager over the screens, every reference set, on an object left
// inactive: activating it wakes the flow, which then looks for the game session controller.
QuendaSessionController* BuildTrainingFlow(const SignInScreens& signIn, const HomeScreens& home);

// The parts a training scene shares with the programme's: the programme's configuration, app
// controller (which starts the scene's session controller), data service and audio.
void BuildProgrammeServices();
// The scene's own controller, through which the scene loader knows it as the main scene that game
// scenes load beside and return to, and the loader itself.
void BuildSceneLoading(const std::string& sceneName);
// The canvas holding `inside` answers the rig's active controller, whose ray the laser draws.
void MakePointable(platform::Entity* inside);

}  // namespace tessel::scenes
