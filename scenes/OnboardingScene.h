#pragma once

namespace tessel {
class QuendaSessionController;
}

namespace tessel::scenes {

struct HomeScreens;
struct SignInScreens;

inline constexpr const char* kOnboardingSceneName = "Onboarding";
inline constexpr int kOnboardingSceneIndex = 71;

// The stand-alone training programme: its configuration ("training.offline" and "training.allowQuit"
// switch offline mode and the quit button), the app controller that starts the session, the data
// service, the programme's audio, the player rig, the sign-in, registration and home screens with the
// dialog and the loading screen, the game session controller, a stand-in guide robot, and the flow
// with its user session manager. Opened by name (the runner's `scene` command).
void BuildOnboardingScene();

// The flow with its user session manager over the screens, every reference set, on an object left
// inactive: activating it wakes the flow, which then looks for the game session controller.
QuendaSessionController* BuildTrainingFlow(const SignInScreens& signIn, const HomeScreens& home);

}  // namespace tessel::scenes
