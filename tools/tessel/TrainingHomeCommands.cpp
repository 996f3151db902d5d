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
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "scenes/TrainingHomeScreens.h"
#include "scenes/TrainingSignInScreens.h"
#include "tools/tessel/ScriptRunner.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/charts/ChartSpider.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/HomeScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/ScoreBox.h"
#include "training/platform/screens/SettingsTab.h"
#include "training/platform/screens/TabBar.h"
#include "training/platform/screens/TabProfile.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/ui/ThemeManager.h"

namespace tessel::runner {
namespace {

using scenes::HomeScreens;
using TabType = TabBar::TabType;

constexpr const char* kUsage =
    "training-home screens | tab workout|games|profile|options | press NAME | dialog positive|negative | "
    "status";

constexpr std::array<const char*, 4> kTabNames = {"workout", "games", "profile", "options"};

void Say(const std::string& text) {
    platform::Log::Info("home: " + text);
}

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

std::string Quoted(const platform::Ref<platform::ui::Text>& text) {
    std::string shown = text ? text->GetText() : std::string();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "'" + shown + "'";
}

std::string BoxText(const platform::Ref<ScoreBox>& box) {
    return box ? box->Name() + " " + box->_labelValue->GetText() : std::string("none");
}

void Build() {
    if (HomeScreens::Find().home) {
        Say("the home screen is already there");
        return;
    }
    scenes::SignInScreens signIn = scenes::SignInScreens::Find();
    if (!signIn.root) {
        signIn = scenes::BuildSignInScreens();
        platform::KeepAcrossLoads(signIn.root);
    }
    // As the programme's app controller does when it wakes: the chart takes the theme's colour.
    Mindloft::ThemeManager::Register();
    scenes::BuildHomeScreens(signIn);
    Say("home screen built");
}

std::string ProfileText(const TabProfile& profile) {
    std::string line = "profile name " + Quoted(profile._inputName) + ", age " + Quoted(profile._inputAge) +
                       ", gender " + Quoted(profile._inputGender) + ", education " +
                       Quoted(profile._inputEducation) + ", profession " + Quoted(profile._inputProfession) +
                       "; boxes " + BoxText(profile._index) + ", " + BoxText(profile._timesPlayed) + ", " +
                       BoxText(profile._workoutsCompleted);
    if (profile._chart) {
        line += "; skills chart with " + std::to_string(profile._chart->DataPoints().size()) + " points";
    }
    return line;
}

std::string SliderText(const platform::Ref<platform::ui::Slider>& slider) {
    return slider ? platform::text::Format("{0}/{1}", static_cast<int>(slider->Value()),
                                           static_cast<int>(slider->MaxValue()))
                  : std::string("none");
}

std::string SettingsText(const SettingsTab& settings) {
    const platform::SettingsStore& store = platform::SettingsStore::Current();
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

void Status(const HomeScreens& screens) {
    std::vector<std::string> parts;
    if (!Shown(screens.home)) {
        parts.push_back("home screen hidden");
    } else {
        const int32_t open = screens.tabBar->CurrentTab();
        std::string bar = "tab bar";
        for (size_t i = 0; i < kTabNames.size(); ++i) {
            TabBarButton* button = screens.tabBar->GetButton(static_cast<TabType>(i));
            if (button && button->entity()->ActiveSelf()) {
                bar += std::string(" ") + (button->IsSelected() ? "[" : "") +
                       button->_labelButton->GetText() + (button->IsSelected() ? "]" : "");
            }
        }
        parts.push_back(bar);
        parts.push_back(std::string("open tab ") +
                        (open >= 0 ? kTabNames[static_cast<size_t>(open)] : "none"));
        if (Shown(screens.profile)) {
            parts.push_back(ProfileText(*screens.profile));
        }
        if (Shown(screens.settings)) {
            parts.push_back(SettingsText(*screens.settings));
        }
    }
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
            platform::Entity* found = screens.settings->entity()->FindChild(object);
            return found ? found->GetComponent<platform::ui::Button>() : nullptr;
        }
    }
    return nullptr;
}

void Press(const HomeScreens& screens, const std::string& name) {
    platform::ui::Button* button = ButtonNamed(screens, name);
    if (!button || !button->IsInteractable() || !button->entity()->ActiveInHierarchy()) {
        Say("the " + name + " button cannot be pressed now");
        return;
    }
    Say("pressed " + name);
    button->onClick.Invoke();
}

void PressDialog(const HomeScreens& screens, const std::string& which) {
    Dialog* dialog = screens.dialog;
    if (!dialog || !dialog->IsEnabled()) {
        Say("no dialog to answer");
        return;
    }
    auto& button = which == "positive" ? dialog->_buttonPositive : dialog->_buttonNegative;
    if (!button->entity()->ActiveSelf()) {
        Say("the dialog has no " + which + " button");
        return;
    }
    Say("dialog " + which + " pressed");
    button->Component()->onClick.Invoke();
}

std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const size_t count = line.args.size();
    const bool ok =
        ((what == "screens" || what == "status") && count == 1) ||
        (what == "tab" && count == 2 && TabNamed(line.args[1])) || (what == "press" && count == 2) ||
        (what == "dialog" && count == 2 && (line.args[1] == "positive" || line.args[1] == "negative"));
    if (!ok) {
        return std::string("usage: ") + kUsage;
    }
    return std::nullopt;
}

}  // namespace

void RegisterTrainingHomeCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 2;
    command.usage = kUsage;
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        std::optional<std::string> error;
        device.Run([&] {
            const std::string& what = line.args[0];
            if (what == "screens") {
                Build();
                return;
            }
            HomeScreens screens = HomeScreens::Find();
            if (!screens.home) {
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
            } else {
                Status(screens);
            }
        });
        return error;
    };
    runner.Register("training-home", std::move(command));
}

}  // namespace tessel::runner
