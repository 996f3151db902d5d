#pragma once

namespace platform {
class Entity;
}

namespace Onboarding {
class LoadingScreen;
class UIManager;
}  // namespace Onboarding

namespace Mindloft::UI {
class KeyboardManager;
class LanguageSelector;
}  // namespace Mindloft::UI

namespace tessel {
class Dialog;
class LandingScreen;
class LoginScreen;
class MoodScreen;
class RegistrationScreen;
class WelcomeScreen;
}  // namespace tessel

namespace tessel::scenes {

inline constexpr const char* kSignInRootName = "TrainingSignIn";
inline constexpr const char* kLanguageItemTemplate = "Training/LanguageItem";
inline constexpr const char* kRegistrationChoiceTemplate = "Training/RegistrationChoice";

// The training programme's sign-in interface as its scene lays it out, every reference wired.
struct SignInScreens {
    platform::Entity* root = nullptr;
    Dialog* dialog = nullptr;
    Onboarding::LoadingScreen* loading = nullptr;
    LandingScreen* landing = nullptr;
    LoginScreen* login = nullptr;
    WelcomeScreen* welcome = nullptr;
    MoodScreen* mood = nullptr;
    RegistrationScreen* registration = nullptr;
    Mindloft::UI::KeyboardManager* keyboard = nullptr;
    Mindloft::UI::LanguageSelector* languages = nullptr;
    Onboarding::UIManager* uiManager = nullptr;

    // The screens of the root built earlier; all empty when there is none.
    static SignInScreens Find();
};

// A world-space canvas "TrainingSignIn" 2 m ahead at eye height (kept there by MainUI) holding the
// landing screen with its language list, the login form, the nine-page registration form, the welcome
// screen, the mood question, the dialog and the loading screen, plus the keyboard manager and the UI manager.
// Every screen starts hidden. Registers the language item template first.
SignInScreens BuildSignInScreens();

}  // namespace tessel::scenes
