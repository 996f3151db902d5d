#pragma once

namespace platform {
class Entity;
}

namespace Onboarding {
class LoadingScreen;
}

namespace tessel {
class CognitiveSkillsPanel;
class Dialog;
class HomeScreen;
class SettingsTab;
class Tab;
class TabBar;
class TabProfile;
}  // namespace tessel

namespace tessel::scenes {

struct SignInScreens;

inline constexpr const char* kHomeScreenName = "TrainingHome";
inline constexpr const char* kSkillLabelTemplate = "Training/SkillLabel";

// The training programme's home screen as its scene lays it out, every reference wired.
struct HomeScreens {
    HomeScreen* home = nullptr;
    TabBar* tabBar = nullptr;
    // The places of the daily workout and the game library.
    Tab* workout = nullptr;
    Tab* games = nullptr;
    TabProfile* profile = nullptr;
    SettingsTab* settings = nullptr;
    Dialog* dialog = nullptr;
    Onboarding::LoadingScreen* loading = nullptr;

    // The screens built earlier; all empty when there is none.
    static HomeScreens Find();
};

// The home screen "TrainingHome" on the sign-in interface's canvas, under its dialog and loading
// screen (which its tabs use): the bar of four tab buttons above the tab area with the places of the
// daily workout and the game library, the profile with its counters and skills chart, and the
// settings. It starts hidden with no tab open, the quit button hidden. Registers the skill label
// template and the chart templates first.
HomeScreens BuildHomeScreens(const SignInScreens& signIn);

}  // namespace tessel::scenes
