/*
 * Fills in and reads the training programme's registration form through the single script command
 * `training-register`. CheckRegister settles the shape of a line first, and the code that runs it
 * relies on that when it indexes arguments and reads numbers. From there control takes one of two
 * paths. The expand, tab and candidate words press what is shown beside the keyboard with the
 * controller, which takes script time. The other words act directly on the form's fields, lists
 * and buttons inside one device.Run, and need the form to be built and visible. The status line
 * numbers candidates in the same order as the candidate word counts them.
 */
#include "tools/tessel/TrainingRegisterCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Button.h"
#include "scenes/TrainingSignInScreens.h"
#include "tools/tessel/ScriptRunner.h"
#include "tools/tessel/TrainingKeyboardCommands.h"
#include "training/platform/keyboard/ChineseKeyboardExtension.h"
#include "training/platform/keyboard/InputChar.h"
#include "training/platform/keyboard/InputCharRow.h"
#include "training/platform/keyboard/InputLayoutChars.h"
#include "training/platform/keyboard/InputLayoutRows.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/screens/RegistrationScreen.h"
#include "training/platform/screens/SelectionLayout.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel::runner {
namespace {

using Mindloft::UI::InteractiveTextField;
using scenes::SignInScreens;

constexpr const char* kRegisterUsage =
    "training-register type first|last|email|password|confirm|day|month|year TEXT | next | previous | "
    "choose gender|education|profession N | agree on|off | newsletter on|off | join | expand | tab "
    "all|strokes | "
    "candidate N | status";

// The names that the type word accepts. FieldNamed takes any name it does not know as the year, so
// a name added here needs its own branch there.
constexpr const char* kFieldNames[] = {"first",   "last", "email", "password",
                                       "confirm", "day",  "month", "year"};

void SayRegister(const std::string& text) {
    platform::Log::Info("register: " + text);
}

// The three date fields come from the date input seam and the others from the screen itself. The
// result can be null, which TypeInto tests before use.
InteractiveTextField* FieldNamed(RegistrationScreen& screen, const std::string& name) {
    IDateInput& date = Seam<IDateInput>::Get();
    if (name == "first") {
        return screen._inputNameFirst.Get();
    }
    if (name == "last") {
        return screen._inputNameLast.Get();
    }
    if (name == "email") {
        return screen._inputEmail.Get();
    }
    if (name == "password") {
        return screen._inputPassword.Get();
    }
    if (name == "confirm") {
        return screen._inputPasswordConfirm.Get();
    }
    if (name == "day") {
        return date.InputDay();
    }
    return name == "month" ? date.InputMonth() : date.InputYear();
}

// Whatever is neither gender nor education means professions; CheckRegister lets only "profession"
// through as the third name.
SelectionLayout* ListNamed(RegistrationScreen& screen, const std::string& name) {
    if (name == "gender") {
        return screen._layoutGenders.Get();
    }
    return name == "education" ? screen._layoutEducation.Get() : screen._layoutProfessions.Get();
}

// A missing layout or a layout without a list counts as 0. ChooseInList therefore refuses every
// index for it before it touches the list.
size_t ItemCount(const SelectionLayout* layout) {
    return layout && layout->Items() ? layout->Items()->size() : 0;
}

// As a hardware keyboard would: the text arrives in the field and its change event runs.
void TypeInto(RegistrationScreen& screen, const std::string& name, const std::string& text) {
    InteractiveTextField* field = FieldNamed(screen, name);
    if (!field || !field->InputField()) {
        SayRegister("no " + name + " field");
        return;
    }
    field->InputField()->SetText(text);
    // The log quotes the field as it reads after the change, so an alteration made by the change
    // event shows up there. The two password fields are named without their text.
    const bool secret = name == "password" || name == "confirm";
    SayRegister("typed into " + name + (secret ? "" : ", which reads '" + field->Text() + "'"));
}

void PressFormButton(platform::ui::Button* button, const std::string& name) {
    // Invoking onClick directly passes by the pointer, so the conditions for a user's press are
    // tested here: the button exists, is interactable and is active together with its parents.
    if (!button || !button->IsInteractable() || !button->entity()->ActiveInHierarchy()) {
        SayRegister("the " + name + " button cannot be pressed now");
        return;
    }
    button->onClick.Invoke();
}

void ChooseInList(RegistrationScreen& screen, const std::string& list, int32_t index) {
    SelectionLayout* layout = ListNamed(screen, list);
    // Choices count from 0, unlike candidates. With three genders 0 to 2 are valid, and 3 only
    // logs a line; the script command itself does not fail.
    if (index < 0 || static_cast<size_t>(index) >= ItemCount(layout)) {
        SayRegister("no " + list + " choice " + std::to_string(index));
        return;
    }
    SelectableItem* item = (*layout->Items())[static_cast<size_t>(index)].Get();
    // Logged before the toggle, so that whatever the toggle itself logs comes after the choice
    // that caused it.
    SayRegister("chose " + list + " '" + (item->_label ? item->_label->GetText() : std::string()) + "'");
    item->Toggle(true);
}

// The candidate buttons the user sees now, in reading order: the strip's, or the open tab's (row by row).
void CollectShownCandidates(const Mindloft::UI::InputLayout* layout,
                            std::vector<Mindloft::UI::InputChar*>& items) {
    if (!layout) {
        return;
    }
    for (const auto& item : layout->Items()) {
        // The item's own flag is enough here: the caller has tested that the layout is shown, and
        // a row is entered only after its own flag was tested.
        if (!item || !item->entity()->ActiveSelf()) {
            continue;
        }
        // A row is entered where it stands in the list, which gives reading order. A row holding A
        // and B followed by a row holding C yields A, B, C, so C is candidate 3. Items of other
        // kinds are passed over.
        if (auto* candidate = dynamic_cast<Mindloft::UI::InputChar*>(item.Get())) {
            items.push_back(candidate);
        } else if (auto* row = dynamic_cast<Mindloft::UI::InputCharRow*>(item.Get())) {
            CollectShownCandidates(row->Layout(), items);
        }
    }
}

// Layouts that are not shown add nothing. The order of the array decides the numbering if more
// than one is shown, and both the status line and the candidate word depend on it.
std::vector<Mindloft::UI::InputChar*> ShownCandidateItems(
    const Mindloft::UI::ChineseKeyboardExtension& extension) {
    std::vector<Mindloft::UI::InputChar*> items;
    const Mindloft::UI::InputLayout* layouts[] = {extension._layoutHorz.Get(), extension._layoutVertAll.Get(),
                                                  extension._layoutRows.Get()};
    for (const Mindloft::UI::InputLayout* layout : layouts) {
        if (layout && layout->IsShown()) {
            CollectShownCandidates(layout, items);
        }
    }
    return items;
}

// Keeps the order of ShownCandidateItems, so label i here belongs to the button that `candidate` i
// + 1 presses.
std::vector<std::string> ShownCandidates(const Mindloft::UI::ChineseKeyboardExtension& extension) {
    std::vector<std::string> labels;
    for (Mindloft::UI::InputChar* item : ShownCandidateItems(extension)) {
        labels.push_back(item->Label());
    }
    return labels;
}

void RegisterStatus(RegistrationScreen& screen) {
    // Pages count from 0 in the screen and from 1 in the log: current page 0 of 4 reads "page
    // 1/4".
    std::string line =
        "page " + std::to_string(screen.CurrentPage() + 1) + "/" + std::to_string(screen.PageCount());
    const int32_t page = screen.CurrentPage();
    // The page's name is added only when the index lies inside the list and the entry is set; the
    // rest of the status does not need it.
    if (page >= 0 && static_cast<size_t>(page) < screen.pages.size() &&
        screen.pages[static_cast<size_t>(page)]) {
        line += " '" + screen.pages[static_cast<size_t>(page)]->Name() + "'";
    }
    line += screen.ErrorKey().empty() ? ", no error" : ", error " + screen.ErrorKey();
    line += ", genders " + std::to_string(ItemCount(screen._layoutGenders.Get())) + ", education " +
            std::to_string(ItemCount(screen._layoutEducation.Get())) + ", professions " +
            std::to_string(ItemCount(screen._layoutProfessions.Get()));
    // Left out when there is no profession list or no grid. The cast drops the fraction, so a
    // height of 80.7 reads 80.
    if (auto* grid = screen._layoutProfessions ? screen._layoutProfessions->_layoutGrid.Get() : nullptr) {
        line += " (grid cells " + std::to_string(static_cast<int>(grid->cellSize.y)) + " high)";
    }
    if (screen.joinButton && screen.joinButton->entity()->ActiveSelf()) {
        line += std::string(", join ") + (screen.joinButton->IsInteractable() ? "usable" : "not usable");
    }
    if (auto* extension = platform::FindFirst<Mindloft::UI::ChineseKeyboardExtension>();
        extension && extension->IsShown()) {
        line += ", candidates";
        const std::vector<std::string> shown = ShownCandidates(*extension);
        // At most 12 labels are listed, to keep the line short. With 15 shown it lists 1 to 12 and
        // adds "and 3 more"; numbers 13 to 15 can still be pressed.
        for (size_t i = 0; i < shown.size() && i < 12; ++i) {
            line += " " + std::to_string(i + 1) + ":" + shown[i];
        }
        line += shown.size() > 12 ? " and " + std::to_string(shown.size() - 12) + " more" : "";
        line += extension->IsExpanded() ? " (expanded)" : "";
    }
    SayRegister(line);
}

bool IsFieldName(const std::string& name) {
    for (const char* field : kFieldNames) {
        if (name == field) {
            return true;
        }
    }
    return false;
}

// Judges the text alone, without a device or a screen. Reading args[0] relies on the command's
// minimum of one argument. Whether an index exists is left to the run: "choose gender 99" passes
// here, and ChooseInList turns it down if the list is shorter.
std::optional<std::string> CheckRegister(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const size_t count = line.args.size();
    const auto onOff = [&] { return count == 2 && (line.args[1] == "on" || line.args[1] == "off"); };
    const bool ok =
        ((what == "next" || what == "previous" || what == "join" || what == "status" || what == "expand") &&
         count == 1) ||
        (what == "tab" && count == 2 && (line.args[1] == "all" || line.args[1] == "strokes")) ||
        (what == "candidate" && count == 2 && platform::text::TryParseInt32(line.args[1])) ||
        (what == "type" && count == 3 && IsFieldName(line.args[1])) ||
        (what == "choose" && count == 3 &&
         (line.args[1] == "gender" || line.args[1] == "education" || line.args[1] == "profession") &&
         platform::text::TryParseInt32(line.args[2])) ||
        ((what == "agree" || what == "newsletter") && onOff());
    if (!ok) {
        return std::string("usage: ") + kRegisterUsage;
    }
    return std::nullopt;
}

// Runs inside device.Run with a form that is visible. A field, choice or button that is not
// available is only logged, so the script goes on.
void RunRegister(RegistrationScreen& screen, const ScriptLine& line) {
    const std::string& what = line.args[0];
    if (what == "type") {
        TypeInto(screen, line.args[1], line.args[2]);
    } else if (what == "next") {
        PressFormButton(screen.nextPageButton.Get(), "next");
    } else if (what == "previous") {
        PressFormButton(screen.previousPageButton.Get(), "previous");
    } else if (what == "join") {
        PressFormButton(screen.joinButton.Get(), "join");
    } else if (what == "choose") {
        ChooseInList(screen, line.args[1], *platform::text::TryParseInt32(line.args[2]));
    } else if (what == "agree" || what == "newsletter") {
        auto& box = what == "agree" ? screen.userAgreementCheckbox : screen.newsletterCheckbox;
        // Sets the box to the named state instead of flipping it, so saying "on" twice asks for
        // the same state.
        box->Toggle(line.args[1] == "on");
    } else {
        // Only status is left at this point: the caller has sent expand, tab and candidate
        // elsewhere, and CheckRegister refuses other words.
        RegisterStatus(screen);
    }
}

// Points at and presses the expand button, a tab or the candidate N (from 1) the user sees.
std::optional<std::string> PressCandidateControl(ScriptRunner& runner, platform::Device& device,
                                                 const ScriptLine& line) {
    // Stays empty when the extension is hidden or the wanted button is missing, inactive or out of
    // range. All these cases end in the same error below.
    std::optional<glm::vec3> at;
    std::string what;
    device.Run([&] {
        auto* extension = platform::FindFirst<Mindloft::UI::ChineseKeyboardExtension>();
        if (!extension || !extension->IsShown()) {
            return;
        }
        platform::Entity* target = nullptr;
        if (line.args[0] == "expand") {
            target = extension->_button && extension->_button->entity()->ActiveInHierarchy()
                         ? extension->_button->entity()
                         : nullptr;
        } else if (line.args[0] == "tab") {
            // "all" is the first button of the tab bar and "strokes" the second, so the order of
            // the bar's buttons matters here.
            const size_t index = line.args[1] == "all" ? 0 : 1;
            const auto& buttons = extension->_tabBar->_buttons;
            target = index < buttons.size() && buttons[index]->entity()->ActiveInHierarchy()
                         ? buttons[index]->entity()
                         : nullptr;
        } else {
            const std::vector<Mindloft::UI::InputChar*> items = ShownCandidateItems(*extension);
            const int32_t number = *platform::text::TryParseInt32(line.args[1]);
            // Numbers start at 1: candidate 1 is items[0], while 0 and anything above the count
            // find no target.
            if (number >= 1 && static_cast<size_t>(number) <= items.size()) {
                target = items[static_cast<size_t>(number - 1)]->entity();
                // The label is copied before the press, so the log names the candidate that was
                // aimed at even if the press changes the list.
                what = " '" + items[static_cast<size_t>(number - 1)]->Label() + "'";
            }
        }
        if (target) {
            at = target->Position();
        }
    });
    if (!at) {
        // Returned as an error, so the command itself fails, unlike an unavailable field or button
        // in RunRegister.
        return "training-register " + line.rest + ": nothing of that is shown";
    }
    // Outside the block above, because the pull enters device.Run itself and advances the script's
    // time.
    PullTriggerAt(runner, device, *at);
    SayRegister("pressed " + line.rest + what);
    return std::nullopt;
}

}  // namespace

void RegisterTrainingRegisterCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 3;
    command.usage = kRegisterUsage;
    command.check = CheckRegister;
    command.run = [&runner](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        // These three go first and skip the form's tests below: they need the keyboard's candidate
        // extension, not the registration screen, and they must not start inside device.Run.
        if (line.args[0] == "expand" || line.args[0] == "tab" || line.args[0] == "candidate") {
            return PressCandidateControl(runner, device, line);
        }
        std::optional<std::string> error;
        device.Run([&] {
            // Looked up afresh for each command, so no pointer is kept to screens that may have
            // been rebuilt since. Screens that do not exist and a form that is hidden give
            // different errors, each naming the command that helps.
            SignInScreens screens = SignInScreens::Find();
            if (!screens.registration) {
                error = "training-register: no screens yet ('training-sign-in screens' builds them)";
                return;
            }
            if (!screens.registration->entity()->ActiveInHierarchy()) {
                error =
                    "training-register: the form is not shown ('training-sign-in show register' shows it)";
                return;
            }
            RunRegister(*screens.registration, line);
        });
        return error;
    };
    runner.Register("training-register", std::move(command));
}

}  // namespace tessel::runner
