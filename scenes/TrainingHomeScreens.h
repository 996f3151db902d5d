#pragma once

#include <glm/vec2.hpp>

namespace Mindloft::Charts::UI {
class ChartLines;
}

namespace platform {
class Entity;
}

namespace Onboarding {
class LoadingScreen;
}

namespace tessel {
class CognitiveSkillsPanel;
class DailyWorkoutTab;
class Dialog;
class GameDetailScreen;
class GameLibraryTab;
class GameStatsScreen;
class PauseMenu;
class HomeScreen;
class SettingsTab;
class Tab;
class TabBar;
class TabProfile;
}  // namespace tessel

namespace tessel::scenes {

struct SignInScreens;

inline constexpr const char* kHomeScreenName = "TrainingHome";
inline constexpr const char* kResultsScreenName = "TrainingResults";
inline constexpr const char* kPauseMenuName = "TrainingPause";
inline constexpr const char* kSkillLabelTemplate = "Training/SkillLabel";
inline constexpr const char* kGameCardTemplate = "Training/GameCard";
inline constexpr const char* kWorkoutCardTemplate = "Training/WorkoutCard";

// The training programme's home screen as its scene lays it out, every reference wired.
struct HomeScreens {
    HomeScreen* home = nullptr;
    TabBar* tabBar = nullptr;
    DailyWorkoutTab* workout = nullptr;
    GameLibraryTab* games = nullptr;
    // The details of a game, opened from either tab's cards.
    GameDetailScreen* detail = nullptr;
    // After a completed game, and while one is paused.
    GameStatsScreen* results = nullptr;
    PauseMenu* pause = nullptr;
    TabProfile* profile = nullptr;
    SettingsTab* settings = nullptr;
    Dialog* dialog = nullptr;
    Onboarding::LoadingScreen* loading = nullptr;

    // The screens built earlier; all empty when there is none.
    static HomeScreens Find();
};

// The home screen "TrainingHome" on the sign-in interface's canvas, under its dialog and loading
// screen (which its tabs use): the bar of four tab buttons above the tab area with the places of the
// daily workout and the game library with the game detail screen over them, the profile with its counters and skills chart, and the
// settings; beside it the results screen, and the pause menu on a canvas of its own. All start hidden,
// the home screen with no tab open, the quit button hidden. Registers the skill label,
// the two card templates and the chart templates first.
HomeScreens BuildHomeScreens(const SignInScreens& signIn);
// The chart of a game's last sessions as the results screen draws it, centred at `at` in `parent`.
Mindloft::Charts::UI::ChartLines* BuildSessionsChart(platform::Entity* parent, glm::vec2 at);

}  // namespace tessel::scenes
