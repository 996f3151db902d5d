/*
 * Builds the training programme's home screens, presses their buttons and describes in one log
 * line what they show. Check() turns away malformed lines; the run handler then looks the screens
 * up again for each command and passes them to a helper. Except for `screens`, each command needs
 * the home screen to exist already. Listen() keeps the game chosen last in LastChoice(), which
 * `results` and `pause` read later, so those two depend on earlier presses. Status() gathers the
 * parts made by the Text helpers for whatever is visible.
 */
#include "tools/tessel/TrainingHomeCommands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/Format.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/TrainingHomeScreens.h"
#include "scenes/TrainingSignInScreens.h"
#include "tools/tessel/ScriptRunner.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/charts/ChartSpider.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/screens/DailyWorkoutTab.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/GameButtonWorkout.h"
#include "training/platform/screens/GameDetailScreen.h"
#include "training/platform/screens/GameLibraryTab.h"
#include "training/platform/screens/GameStatsScreen.h"
#include "training/platform/screens/HomeScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/PauseMenu.h"
#include "training/platform/screens/ScoreBox.h"
#include "training/platform/screens/SettingsTab.h"
#include "training/platform/screens/TabBar.h"
#include "training/platform/screens/TabProfile.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/ui/ThemeManager.h"

namespace tessel::runner {
namespace {

using scenes::HomeScreens;
using TabType = TabBar::TabType;

// Serves both as the registered usage and as the error text of Check(), so a new form has to be
// added here and in Check() together.
constexpr const char* kUsage =
    "training-home screens | tab workout|games|profile|options | press NAME | dialog positive|negative | "
    "card N detail|play|tutorial | detail close | results SCORE LEVEL [completed] | pause on|off [tutorial] "
    "| "
    "action NAME | status";

// The order is fixed by three users: ResumeActionType values index it in Listen(), the pause
// menu's _buttons run parallel to it in PauseText(), and so do the object paths in PressAction().
// Reordering it alone would log or press the wrong action.
constexpr std::array<const char*, 5> kPauseActions = {"resume", "restart", "how-to-play", "skip-how-to-play",
                                                      "exit"};
// Indexed by GameStatsScreen::ActionType in Listen() and parallel to the result objects in
// PressAction(), so its order must follow both.
constexpr std::array<const char*, 3> kResultActions = {"back", "play-again", "next"};

// The game the user chose last, and the workout it was chosen in.
struct Choice {
    // 0 stands for no choice yet; ShowResults() refuses to run with it.
    int32_t gameId = 0;
    // Null when the game was chosen in the library. Otherwise it is shared with the screen that
    // reported the choice, not copied.
    std::shared_ptr<Mindloft::REST::Data::Wod> wod;
};
Choice& LastChoice() {
    // A function-local static, made on first use and kept until the process ends, so the choice
    // survives from one script line to the next.
    static Choice choice;
    return choice;
}

// The position of a name is the value of its TabType: "profile" is at index 2 and becomes
// static_cast<TabType>(2). Status() uses the same match in the other direction to name the open
// tab.
constexpr std::array<const char*, 4> kTabNames = {"workout", "games", "profile", "options"};

void Say(const std::string& text) {
    platform::Log::Info("home: " + text);
}

// Accepts null as not shown. It asks for activity in the hierarchy, so a screen under a hidden
// parent counts as hidden even if its own flag is on.
bool Shown(const platform::Component* component) {
    return component && component->entity()->ActiveInHierarchy();
}

std::optional<TabType> TabNamed(const std::string& name) {
    for (size_t i = 0; i < kTabNames.size(); ++i) {
        if (name == kTabNames[i]) {
            return static_cast<TabType>(i);
        }
    }
    return std::nullopt;
}

// A label that is not set reads the same as an empty one, ''. Line breaks become spaces so that
// the status stays on one line.
std::string Quoted(const platform::Ref<platform::ui::Text>& text) {
    std::string shown = text ? text->GetText() : std::string();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "'" + shown + "'";
}

std::string BoxText(const platform::Ref<ScoreBox>& box) {
    return box ? box->Name() + " " + box->_labelValue->GetText() : std::string("none");
}

// What the flow would do with the screens' events: here they are told and the choice is kept.
void Listen(const HomeScreens& screens) {
    screens.workout->GameSelected = [](DailyWorkoutTab*, int32_t gameId,
                                       const std::shared_ptr<Mindloft::REST::Data::Wod>& wod) {
        // The workout is kept with the game, so that ShowResults() can attach it to the details it
        // reads.
        LastChoice() = {gameId, wod};
        Say("workout: game " + std::to_string(gameId) + " chosen in the workout");
    };
    screens.games->GameSelected = [](GameLibraryTab*, int32_t gameId, bool tutorial,
                                     const std::shared_ptr<Mindloft::REST::Data::Wod>&) {
        // The library's workout argument is left unnamed and null is stored, which clears the
        // workout of an earlier choice. Results shown after this carry no workout.
        LastChoice() = {gameId, nullptr};
        Say("library: game " + std::to_string(gameId) + " chosen" + (tutorial ? " with its tutorial" : ""));
    };
    screens.results->ActionPressed = [](GameStatsScreen*, GameStatsScreen::ActionType action) {
        // The enum value is used as an index without a range test, so a new action type needs its
        // name in kResultActions first.
        Say("results: " + std::string(kResultActions[static_cast<size_t>(action)]) + " pressed");
    };
    screens.pause->ActionPressed = [](PauseMenu*, ResumeActionType action) {
        Say("pause menu: " + std::string(kPauseActions[static_cast<size_t>(action)]));
    };
}

void Build() {
    // A repeated `screens` line stops here, so screens that already exist keep the event handlers
    // they have; Listen() is applied only to screens built below.
    if (HomeScreens::Find().home) {
        Say("the home screen is already there");
        return;
    }
    scenes::SignInScreens signIn = scenes::SignInScreens::Find();
    // Sign-in screens already present are reused. Only those built here are marked to be kept
    // across loads.
    if (!signIn.root) {
        signIn = scenes::BuildSignInScreens();
        platform::KeepAcrossLoads(signIn.root);
    }
    // As the programme's app controller does when it wakes: the chart takes the theme's colour.
    Mindloft::ThemeManager::Register();
    Listen(scenes::BuildHomeScreens(signIn));
    Say("home screen built");
}

std::string ProfileText(const TabProfile& profile) {
    std::string line = "profile name " + Quoted(profile._inputName) + ", age " + Quoted(profile._inputAge) +
                       ", gender " + Quoted(profile._inputGender) + ", education " +
                       Quoted(profile._inputEducation) + ", profession " + Quoted(profile._inputProfession) +
                       "; boxes " + BoxText(profile._index) + ", " + BoxText(profile._timesPlayed) + ", " +
                       BoxText(profile._workoutsCompleted);
    // The chart is optional, and its part of the text is left out when there is none.
    if (profile._chart) {
        line += "; skills chart with " + std::to_string(profile._chart->DataPoints().size()) + " points";
    }
    return line;
}

std::string SliderText(const platform::Ref<platform::ui::Slider>& slider) {
    // The casts drop any fraction: a slider at 7 of 10 gives "7/10", and so would 7.9.
    return slider ? platform::text::Format("{0}/{1}", static_cast<int>(slider->Value()),
                                           static_cast<int>(slider->MaxValue()))
                  : std::string("none");
}

std::string SettingsText(const SettingsTab& settings) {
    const platform::SettingsStore& store = platform::SettingsStore::Current();
    // HasKey is asked first so that a level that was never stored reads "unset" and cannot be
    // mistaken for a stored number. Printing it beside the slider shows whether the two agree.
    auto level = [&store](const char* key) {
        return store.HasKey(key) ? platform::text::FormatNumber(store.GetFloat(key), "0.##")
                                 : std::string("unset");
    };
    return "settings music " + SliderText(settings._musicVolumeSlider) + " (stored " +
           level(Mindloft::Audio::AudioManager::kMusicVolumeKey) + "), effects " +
           SliderText(settings._SFXVolumeSlider) + " (stored " +
           level(Mindloft::Audio::AudioManager::kSfxVolumeKey) + "), language " +
           Quoted(settings._labelLanguage) + " (locale " +
           Mindloft::Localization::LocaleManager::CultureName() + "), quit button " +
           (Shown(settings._buttonQuit.Get()) ? "shown" : "hidden");
}

std::string WorkoutText(const DailyWorkoutTab& workout) {
    std::string cards;
    for (GameButtonWorkout* card : workout.Cards()) {
        // The completed icon is tested first, so a card with both icons active is told as
        // completed. "open" means that neither is active.
        const char* state = card->_iconCompleted->ActiveSelf() ? "completed"
                            : card->_iconLocked->ActiveSelf()  ? "locked"
                                                               : "open";
        // The separator goes in front of every card but the first, which is recognised by the text
        // still being empty.
        cards += (cards.empty() ? "" : ", ") + card->_gameTitle->GetText() + " " + state;
    }
    return "workout " + Quoted(workout.workoutMessage) + ", cards " + (cards.empty() ? "none" : cards);
}

std::string LibraryText(const GameLibraryTab& library) {
    std::string cards;
    for (GameButton* card : library.Cards()) {
        cards += (cards.empty() ? "" : ", ") + card->_gameTitle->GetText();
    }
    return "library cards " + (cards.empty() ? std::string("none") : cards);
}

std::string DetailText(const GameDetailScreen& detail) {
    std::string line = "detail " + Quoted(detail._labelTitle) + ", best " +
                       detail._labelHighscore->GetText() + ", played " + detail._labelTimesPlayed->GetText();
    // The no-data label takes precedence: while it is visible the chart's point count is not
    // printed, even if a chart exists.
    if (Shown(detail._chartNoDataLabel.Get())) {
        line += ", " + Quoted(detail._chartNoDataLabel);
    } else if (detail._chart) {
        line += ", sessions chart with " + std::to_string(detail._chart->DataPoints().size()) + " points";
    }
    return line;
}

std::string ResultsText(const GameStatsScreen& results) {
    std::string buttons;
    // The next-game button is reached through Component() because the list needs one pointer type
    // for all three.
    for (auto* button :
         {results._buttonBack.Get(), results._buttonPlayAgain.Get(), results._buttonNextGame->Component()}) {
        if (button->entity()->ActiveSelf()) {
            auto* generic = button->GetComponent<Mindloft::UI::GenericButton>();
            // A button without a GenericButton or without a label still appears, as empty
            // brackets, so the log shows that it is there.
            buttons += " [" + (generic && generic->_label ? generic->_label->GetText() : std::string()) + "]";
        }
    }
    return "results " + Quoted(results._labelGameName) + " score " + results._labelScore->GetText() +
           ", best " + results._labelHighscore->GetText() + ", level " + results._labelLevel->GetText() +
           buttons;
}

std::string PauseText(const PauseMenu& menu) {
    std::string line = "pause menu";
    if (Shown(menu._labelGame.Get())) {
        line += " " + Quoted(menu._labelGame);
    }
    // With the container switched off no button is listed, whatever the buttons' own flags say.
    if (menu._container->ActiveSelf()) {
        // The index names the button through kPauseActions, so the menu's buttons must keep that
        // order and not outnumber it.
        for (size_t i = 0; i < menu._buttons.size(); ++i) {
            if (menu._buttons[i]->entity()->ActiveSelf()) {
                line += std::string(" [") + kPauseActions[i] + "]";
            }
        }
    }
    // The position is part of the text so that a script's log shows where the menu was placed.
    const glm::vec3 at = menu.entity()->Position();
    auto number = [](float value) { return platform::text::FormatNumber(value, "0.0"); };
    return line + " at (" + number(at.x) + ", " + number(at.y) + ", " + number(at.z) + ")";
}

void Status(const HomeScreens& screens) {
    std::vector<std::string> parts;
    // Only the tab bar, the tabs and the detail depend on the home screen being visible. Results,
    // pause menu, dialog and loading screen are looked at either way, which matters because `pause
    // on` hides the home screen.
    if (!Shown(screens.home)) {
        parts.push_back("home screen hidden");
    } else {
        // A negative value means that no tab is open, and it must not be used as an index; the
        // text then says "none".
        const int32_t open = screens.tabBar->CurrentTab();
        std::string bar = "tab bar";
        for (size_t i = 0; i < kTabNames.size(); ++i) {
            TabBarButton* button = screens.tabBar->GetButton(static_cast<TabType>(i));
            // A tab can lack a button or have it switched off, and is then left out of the bar.
            // The selected one stands in square brackets.
            if (button && button->entity()->ActiveSelf()) {
                bar += std::string(" ") + (button->IsSelected() ? "[" : "") +
                       button->_labelButton->GetText() + (button->IsSelected() ? "]" : "");
            }
        }
        parts.push_back(bar);
        parts.push_back(std::string("open tab ") +
                        (open >= 0 ? kTabNames[static_cast<size_t>(open)] : "none"));
        if (Shown(screens.workout)) {
            parts.push_back(WorkoutText(*screens.workout));
        }
        if (Shown(screens.games)) {
            parts.push_back(LibraryText(*screens.games));
        }
        // Tested on its own and not as an alternative to the tabs, so a detail shown over a tab is
        // reported along with it.
        if (Shown(screens.detail)) {
            parts.push_back(DetailText(*screens.detail));
        }
        if (Shown(screens.profile)) {
            parts.push_back(ProfileText(*screens.profile));
        }
        if (Shown(screens.settings)) {
            parts.push_back(SettingsText(*screens.settings));
        }
    }
    if (Shown(screens.results)) {
        parts.push_back(ResultsText(*screens.results));
    }
    if (Shown(screens.pause)) {
        parts.push_back(PauseText(*screens.pause));
    }
    // The dialog can be absent or merely disabled; both leave it out of the line.
    if (screens.dialog && screens.dialog->IsEnabled()) {
        std::string dialog = "dialog " + Quoted(screens.dialog->_labelMessage);
        for (auto* button : {screens.dialog->_buttonPositive.Get(), screens.dialog->_buttonNegative.Get()}) {
            if (button->entity()->ActiveSelf()) {
                dialog += " [" + button->_label->GetText() + "]";
            }
        }
        parts.push_back(dialog);
    }
    if (screens.loading && screens.loading->IsShown()) {
        parts.push_back("loading screen");
    }
    std::string line;
    for (const std::string& part : parts) {
        line += (line.empty() ? "" : "; ") + part;
    }
    Say(line);
}

platform::ui::Button* ButtonNamed(const HomeScreens& screens, const std::string& name) {
    // Tab names are tried first, then the fixed list of settings buttons. An unknown name, a
    // missing object and an object without a button all give null, which Press() reports as not
    // pressable.
    if (std::optional<TabType> tab = TabNamed(name)) {
        TabBarButton* button = screens.tabBar->GetButton(*tab);
        return button ? button->Component() : nullptr;
    }
    const std::pair<const char*, const char*> objects[] = {
        {"language-back", "LanguageBack"},
        {"language-next", "LanguageNext"},
        {"music-minus", "MusicMinus"},
        {"music-plus", "MusicPlus"},
        {"sfx-minus", "SfxMinus"},
        {"sfx-plus", "SfxPlus"},
        {"logout", "Logout"},
        {"quit", "Quit"},
    };
    for (const auto& [known, object] : objects) {
        if (name == known) {
            // The search starts at the settings tab's entity, so an object of the same name
            // elsewhere is not picked up.
            platform::Entity* found = screens.settings->entity()->FindChild(object);
            return found ? found->GetComponent<platform::ui::Button>() : nullptr;
        }
    }
    return nullptr;
}

void Press(const HomeScreens& screens, const std::string& name) {
    platform::ui::Button* button = ButtonNamed(screens, name);
    // The click is invoked directly, so the conditions a real pointer would meet are tested here.
    // The hierarchy test also means that `press logout` works only while the settings are visible.
    if (!button || !button->IsInteractable() || !button->entity()->ActiveInHierarchy()) {
        Say("the " + name + " button cannot be pressed now");
        return;
    }
    // Logged before the click, so that anything the click's handlers log comes after it.
    Say("pressed " + name);
    button->onClick.Invoke();
}

void PressDialog(const HomeScreens& screens, const std::string& which) {
    Dialog* dialog = screens.dialog;
    if (!dialog || !dialog->IsEnabled()) {
        Say("no dialog to answer");
        return;
    }
    // Any word but "positive" selects the negative button; Check() lets only those two through.
    auto& button = which == "positive" ? dialog->_buttonPositive : dialog->_buttonNegative;
    // A dialog may offer one button only, and the other is then switched off and must not be
    // pressed.
    if (!button->entity()->ActiveSelf()) {
        Say("the dialog has no " + which + " button");
        return;
    }
    Say("dialog " + which + " pressed");
    button->Component()->onClick.Invoke();
}

// Presses a button as the pointer would, when the user could.
void PressButton(platform::ui::Button* button, const std::string& what) {
    if (!button || !button->IsInteractable() || !button->entity()->ActiveInHierarchy()) {
        Say(what + " button cannot be pressed now");
        return;
    }
    Say("pressed " + what);
    button->onClick.Invoke();
}

// The button at a path under a screen.
void PressIn(const platform::Component* screen, const char* path, const std::string& what) {
    // A missing screen, object or button all end as null in PressButton(), which logs that the
    // button cannot be pressed, so callers need no tests of their own.
    platform::Entity* found = screen ? screen->entity()->FindChild(path) : nullptr;
    PressButton(found ? found->GetComponent<platform::ui::Button>() : nullptr, what);
}

void PressCard(const HomeScreens& screens, int32_t number, const std::string& action) {
    std::vector<GameButton*> cards;
    // The workout tab is asked first and the library second. With neither visible the list stays
    // empty and every number is refused below.
    if (Shown(screens.workout)) {
        for (GameButtonWorkout* card : screens.workout->Cards()) {
            cards.push_back(card);
        }
    } else if (Shown(screens.games)) {
        cards = screens.games->Cards();
    }
    // Cards are counted from 1: with three cards, 1 to 3 are accepted and 3 picks cards[2].
    // Testing the lower bound first keeps 0 and negative numbers away from the cast to size_t.
    if (number < 1 || number > static_cast<int32_t>(cards.size())) {
        Say("no card " + std::to_string(number) + " on the open tab");
        return;
    }
    GameButton* card = cards[static_cast<size_t>(number - 1)];
    const std::string what = "card " + std::to_string(number);
    if (action == "detail") {
        PressButton(card->_button.Get(), what);
        return;
    }
    // The quick actions slide out under the pointer first.
    card->ShowQuickActions(true);
    // `detail` has returned above, so after Check() only "play" and "tutorial" can arrive here.
    PressIn(card, action == "play" ? "QuickActions/Play" : "QuickActions/Tutorial", what + " " + action);
}

void ShowResults(const HomeScreens& screens, int32_t score, int32_t level, bool completed) {
    Mindloft::DataManager* manager = Mindloft::DataManager::Instance();
    // Besides the data service this needs a game chosen earlier, from the workout or the library,
    // because the command itself names none.
    if (!manager || !manager->Service() || LastChoice().gameId == 0) {
        Say("no game chosen yet");
        return;
    }
    // The details arrive after this function has returned, so the screen is held by a Ref and
    // tested again in the callback.
    platform::Ref<GameStatsScreen> results(screens.results);
    // Copied, so that a choice made while the request is under way does not change the game or
    // workout of these results.
    const Choice choice = LastChoice();
    manager->Service()->GetGameDetail(
        choice.gameId,
        [results, choice, score, level, completed](const Mindloft::REST::RestService::RequestPtr&,
                                                   const std::shared_ptr<Mindloft::REST::Data::Game>& game) {
            if (!results || !game) {
                Say("results: the game's details did not come");
                return;
            }
            game->Wod = choice.wod;
            // The workout index is set to the number of games, so a workout of four gets 4; a
            // workout without a list gives 0. The workout is shared with LastChoice(), so the new
            // index stays on the kept choice too.
            if (game->Wod && completed) {
                game->Wod->SetCurrentWorkoutIndex(static_cast<int32_t>(
                    game->Wod->Games()
                        .value_or(std::vector<std::shared_ptr<Mindloft::REST::Data::Game>>{})
                        .size()));
            }
            // The level travels in the scene data and the score on the session, as the results
            // screen takes them apart. `results 900 2` gives a level of 2 and a score of 900.
            SceneDataFromGame result;
            result.SetCurrentLevel(level);
            Mindloft::REST::Data::Session session;
            session.score = score;
            results->Enable(*game, result, session);
            Say("results shown");
        });
}

void Pause(const HomeScreens& screens, bool on, bool tutorial) {
    // The game id is used directly as the GameType. Nothing requires a choice here, so before the
    // first one the type is made from 0.
    const auto type = static_cast<Mindloft::Enums::GameType>(LastChoice().gameId);
    // As the flow does, the game scene stands in the home screen's place while it runs.
    screens.home->Enable(!on);
    screens.pause->Enable(on, type, tutorial ? SceneStatusType::Tutorial : SceneStatusType::Game);
    Say(on ? "pause menu shown" : "pause menu hidden");
}

void PressAction(const HomeScreens& screens, const std::string& name) {
    // Parallel to kPauseActions: "skip-how-to-play" is at index 3 there and
    // "Buttons/SkipHowToPlay" is at index 3 here.
    const std::array<const char*, 5> pauseObjects = {"Buttons/Resume", "Buttons/Restart", "Buttons/HowToPlay",
                                                     "Buttons/SkipHowToPlay", "Buttons/Exit"};
    for (size_t i = 0; i < kPauseActions.size(); ++i) {
        if (name == kPauseActions[i]) {
            PressIn(screens.pause, pauseObjects[i], "the pause menu's " + name);
            return;
        }
    }
    const std::array<const char*, 3> resultObjects = {"Back", "PlayAgain", "NextGame"};
    // The results' names differ from the pause menu's, so the order of the two searches does not
    // affect which button is found.
    for (size_t i = 0; i < kResultActions.size(); ++i) {
        if (name == kResultActions[i]) {
            PressIn(screens.results, resultObjects[i], "the results' " + name);
            return;
        }
    }
    // Check() accepts any name after `action`, so an unknown one is only logged here and does not
    // fail the script line.
    Say("no action " + name);
}

std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    // Counts the action word as well, so `card 2 play` has a count of 3.
    const size_t count = line.args.size();
    // The run handler dereferences the parsed numbers and the tab without testing them, so each
    // form it handles must be proved here. Names after `press` and `action` are not looked up at
    // this point.
    const bool ok =
        ((what == "screens" || what == "status") && count == 1) ||
        (what == "tab" && count == 2 && TabNamed(line.args[1])) || (what == "press" && count == 2) ||
        (what == "dialog" && count == 2 && (line.args[1] == "positive" || line.args[1] == "negative")) ||
        (what == "card" && count == 3 && platform::text::TryParseInt32(line.args[1]) &&
         (line.args[2] == "detail" || line.args[2] == "play" || line.args[2] == "tutorial")) ||
        (what == "detail" && count == 2 && line.args[1] == "close") ||
        (what == "results" && (count == 3 || (count == 4 && line.args[3] == "completed")) &&
         platform::text::TryParseInt32(line.args[1]) && platform::text::TryParseInt32(line.args[2])) ||
        (what == "pause" && (count == 2 || (count == 3 && line.args[2] == "tutorial")) &&
         (line.args[1] == "on" || line.args[1] == "off")) ||
        (what == "action" && count == 2);
    if (!ok) {
        return std::string("usage: ") + kUsage;
    }
    return std::nullopt;
}

}  // namespace

void RegisterTrainingHomeCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    // The longest form is `results SCORE LEVEL completed`, with four words.
    command.maxArgs = 4;
    command.usage = kUsage;
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        std::optional<std::string> error;
        // The lambda writes to `error` by reference and the value is returned right after, so
        // Run() must have finished it by then.
        device.Run([&] {
            const std::string& what = line.args[0];
            // Handled before the look-up below, since this is the one command that may run without
            // a home screen.
            if (what == "screens") {
                Build();
                return;
            }
            // Found anew for each line, so no pointer to a screen is kept from one command to the
            // next.
            HomeScreens screens = HomeScreens::Find();
            if (!screens.home) {
                // Returned as the command's error, unlike a button that cannot be pressed, which
                // is only logged.
                error = "training-home: no home screen yet ('training-home screens' builds it)";
                return;
            }
            if (what == "tab") {
                screens.home->Enable(*TabNamed(line.args[1]));
                Say(line.args[1] + " tab opened");
            } else if (what == "press") {
                Press(screens, line.args[1]);
            } else if (what == "dialog") {
                PressDialog(screens, line.args[1]);
            } else if (what == "card") {
                PressCard(screens, *platform::text::TryParseInt32(line.args[1]), line.args[2]);
            } else if (what == "detail") {
                PressIn(screens.detail, "Back", "the detail's back");
            } else if (what == "results") {
                // Check() allows a fourth word only if it is "completed", so the number of words
                // is enough to set the flag. `pause` treats its third word, "tutorial", in the
                // same way.
                ShowResults(screens, *platform::text::TryParseInt32(line.args[1]),
                            *platform::text::TryParseInt32(line.args[2]), line.args.size() == 4);
            } else if (what == "pause") {
                Pause(screens, line.args[1] == "on", line.args.size() == 3);
            } else if (what == "action") {
                PressAction(screens, line.args[1]);
            } else {
                // Only `status` is left at this point, as Check() has turned away any other word.
                Status(screens);
            }
        });
        return error;
    };
    runner.Register("training-home", std::move(command));
}

}  // namespace tessel::runner
