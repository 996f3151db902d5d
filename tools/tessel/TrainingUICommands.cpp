/*
 * Puts a floating panel of themed widgets into a device's world, switches theme or locale while it
 * stands, and logs what came of it. Check settles the words of a line beforehand, so the run
 * lambda branches on them without testing them again. No pointer to the panel is kept between
 * commands: it is looked up by its entity name each time. What carries over from one command to
 * the next is the count in the panel's PanelWatcher, which grows as themed components report a
 * change and which ReportChange prints and sets back to zero.
 */
#include "tools/tessel/TrainingUICommands.h"

#include <optional>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/text/EnumNames.h"
#include "platform/text/HtmlColor.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tools/tessel/ScriptRunner.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/rig/CanvasRaycaster.h"
#include "training/platform/rig/ControllerRaycaster.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"
#include "training/platform/ui/FloatingUI.h"
#include "training/platform/ui/GenericButton.h"
#include "training/platform/ui/LevelBarAnimator.h"
#include "training/platform/ui/ThemeManager.h"
#include "training/platform/ui/ThemedKinds.h"

namespace tessel::runner {
namespace {

using namespace Mindloft::UI;
using Mindloft::ThemeManager;
using Mindloft::Enums::ColorStyleType;
using Mindloft::Enums::TextStyleType;

constexpr const char* kPanelName = "TrainingPanel";
constexpr const char* kUsage = "training-ui screen | theme NAME | locale en_US|zh_CN | status";

void Say(const std::string& text) {
    platform::Log::Info("training-ui: " + text);
}

std::string Metres(float value) {
    return platform::text::FormatNumber(value, "0.##");
}

// Adds the RectTransform first, because size and position are set through it. Both are in the
// units of the panel's canvas, which the panel's own scale shrinks to world size. Callers add the
// visible components to the entity they get back.
platform::Entity* Element(const std::string& name, platform::Entity* parent, glm::vec2 at, glm::vec2 size) {
    platform::Entity* element = platform::Entity::Create(name, parent);
    auto* rect = element->AddComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return element;
}

// Counts the restyles of the panel's themed components between two commands.
class PanelWatcher : public platform::Behaviour {
public:
    // ReportChange zeroes this, so whatever was counted since the panel was built or last reported
    // goes into the next report.
    int restyles = 0;

    void Watch(ThemedComponent* component) {
        // The callback holds a bare pointer to this watcher, so it must not be called once the
        // watcher is gone. It counts events, not components: one component that raises Changed
        // twice adds two.
        component->Changed.Add([this](ThemedComponent*) { ++restyles; }, this);
    }
};

// Keeps to one panel, since the other commands find it by name and a second one of that name would
// make the lookup ambiguous.
void BuildScreen() {
    if (platform::FindEntity(kPanelName)) {
        Say("the panel is already there");
        return;
    }
    platform::Entity* panel = Element(kPanelName, nullptr, {0, 0}, {260, 110});
    // Stays inactive until the style and reference fields below are filled in. The SetActive(true)
    // near the end then brings up the whole panel in one step.
    panel->SetActive(false);
    // At this scale the 260 by 110 canvas measures 1.3 by 0.55 world units, which Status reads as
    // metres.
    panel->SetLocalScale(glm::vec3(0.005f));
    // Lets a script load another scene between `screen` and a later `theme` or `status` and still
    // find the same panel.
    platform::KeepAcrossLoads(panel);
    panel->AddComponent<platform::ui::Canvas>();
    panel->AddComponent<platform::ui::GraphicRaycaster>();
    panel->AddComponent<CanvasRaycaster>();
    panel->AddComponent<ControllerRaycaster>();
    panel->AddComponent<FloatingUI>();
    // Five themed components are handed to it below: background, title, button and the two level
    // labels. A theme change that restyles each of them once is therefore reported as 5.
    auto* watcher = panel->AddComponent<PanelWatcher>();

    panel->AddComponent<platform::ui::Image>();
    auto* background = panel->AddComponent<ThemedImage>();
    background->_colorStyle = ColorStyleType::Background;
    watcher->Watch(background);

    platform::Entity* title = Element("Title", panel, {0, 32}, {240, 40});
    title->AddComponent<platform::ui::Text>()->SetText("Daily workout");
    auto* titleStyle = title->AddComponent<ThemedLabel>();
    titleStyle->_textStyle = TextStyleType::Header2;
    titleStyle->_colorStyle = ColorStyleType::Primary;
    watcher->Watch(titleStyle);

    platform::Entity* buttonObject = Element("Start", panel, {0, -20}, {100, 30});
    buttonObject->AddComponent<platform::ui::Image>();
    auto* button = buttonObject->AddComponent<platform::ui::Button>();
    auto* themedButton = buttonObject->AddComponent<ThemedButton>();
    themedButton->_colorBlock._colorDefault = ColorStyleType::Primary;
    themedButton->_colorBlock._colorHover = ColorStyleType::Hover;
    themedButton->_colorBlock._colorPressed = ColorStyleType::Pressed;
    watcher->Watch(themedButton);
    auto* generic = buttonObject->AddComponent<GenericButton>();
    generic->_button = platform::Ref<platform::ui::Button>(button);
    // The button's label is a plain Text with no themed component beside it, so it is not part of
    // the restyle count. Both references are filled before SetLabel is called.
    generic->_label = platform::Ref<platform::ui::Text>(
        Element("Label", buttonObject, {0, 0}, {90, 24})->AddComponent<platform::ui::Text>());
    generic->SetLabel("Start");

    platform::Entity* bar = Element("LevelBar", panel, {0, -45}, {240, 14});
    auto* levels = bar->AddComponent<LevelBarAnimator>();
    // The two labels differ only in name and side, Now at x -80 and Next at x 80. The lookups
    // after the loop go by these names, so a name changed here must be changed there too.
    for (const char* name : {"Now", "Next"}) {
        platform::Entity* label =
            Element(name, bar, {std::string(name) == "Now" ? -80.0f : 80.0f, 0}, {70, 14});
        label->AddComponent<platform::ui::Text>();
        auto* style = label->AddComponent<ThemedLabel>();
        style->_textStyle = TextStyleType::Detail;
        style->_colorStyle = ColorStyleType::GreyDark;
        watcher->Watch(style);
    }
    levels->_currentLevel =
        platform::Ref<platform::ui::Text>(bar->FindChild("Now")->GetComponent<platform::ui::Text>());
    levels->_nextLevel =
        platform::Ref<platform::ui::Text>(bar->FindChild("Next")->GetComponent<platform::ui::Text>());
    levels->LevelUp(4);

    panel->SetActive(true);
    Say(std::string("panel built") + (tessel::Player::Instance() ? "" : " (no rig: it stays where it is)"));
}

void Status() {
    platform::Entity* panel = platform::FindEntity(kPanelName);
    if (!panel) {
        Say("no panel ('training-ui screen' builds one)");
        return;
    }
    // This wording stands when there is no player rig, or no camera on it, to measure from.
    std::string where = "at the world origin";
    if (tessel::Player* player = tessel::Player::Instance(); player && player->Camera()) {
        // The offset runs from the head to the panel, so a positive y means the panel is higher.
        // An offset of (0, -0.3, 1.2) has the length 1.237 and logs "1.24 m from the head, -0.3 m
        // above it".
        const glm::vec3 offset = panel->Position() - player->Camera()->Position();
        where = Metres(glm::length(offset)) + " m from the head, " + Metres(offset.y) + " m above it";
    }
    // BuildScreen gives every panel a Title and a Start child, which is what lets these lookups go
    // straight on to their components.
    auto* title = panel->FindChild("Title")->GetComponent<platform::ui::Text>();
    auto* button = panel->FindChild("Start")->GetComponent<platform::ui::Button>();
    // Font and colours are read from the Text and the Button, not from the theme, so the line
    // shows whether a restyle has reached the widgets.
    Say("panel " + where + "; title in " +
        (title->FontName().empty() ? "the default font" : title->FontName()) + " " +
        std::to_string(title->FontSize()) + " #" + platform::text::ToHtmlStringRGB(title->GetColor()) +
        ", button #" + platform::text::ToHtmlStringRGB(button->Colors().normalColor));
}

// Without a panel the line ends after the change number. With one, the count is taken and cleared
// in the same step, so the next report covers only what follows.
void ReportChange() {
    ThemeManager::ThemePtr theme = ThemeManager::Current();
    std::string restyled;
    if (platform::Entity* panel = platform::FindEntity(kPanelName)) {
        auto* watcher = panel->GetComponent<PanelWatcher>();
        restyled = ", " + std::to_string(watcher->restyles) + " panel component(s) restyled";
        watcher->restyles = 0;
    }
    Say("theme " + (theme ? theme->ToString() : std::string("none")) + " (change " +
        std::to_string(ThemeManager::UpdateNumber()) + ")" + restyled);
}

// Reads args[0] outright, which the command's minArgs of 1 allows. A theme's name is not checked
// here, but a locale must be spelled exactly: `locale en` is answered with the usage text.
std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const size_t count = line.args.size();
    if (((what == "screen" || what == "status") && count == 1) || (what == "theme" && count == 2) ||
        (what == "locale" && count == 2 && (line.args[1] == "en_US" || line.args[1] == "zh_CN"))) {
        return std::nullopt;
    }
    return std::string("usage: ") + kUsage;
}

}  // namespace

void RegisterTrainingUICommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 2;
    command.usage = kUsage;
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        device.Run([&] {
            // Comes before the branch, so that the themes are known whichever command a script
            // uses first.
            ThemeManager::Register();
            const std::string& what = line.args[0];
            if (what == "screen") {
                BuildScreen();
            } else if (what == "status") {
                Status();
            } else if (what == "theme") {
                ThemeManager::SetTheme(line.args[1]);
                ReportChange();
            } else {
                // Check lets only two locales through, so whatever is not zh_CN here is en_US.
                Mindloft::Localization::LocaleManager::SetLocale(line.args[1] == "zh_CN"
                                                                     ? Mindloft::Localization::Locale::zh_CN
                                                                     : Mindloft::Localization::Locale::en_US);
                ReportChange();
            }
        });
        // Wrong words were already turned away by Check, and a missing panel is logged as a
        // result, so running the command reports no error of its own.
        return std::nullopt;
    };
    runner.Register("training-ui", std::move(command));
}

}  // namespace tessel::runner
