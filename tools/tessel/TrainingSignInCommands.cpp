/*
 * Drives the sign-in screens from a script and logs what they show and which events they raise.
 * The screens are built once and found again for each later command, so no pointer to them is kept
 * between commands. Most subcommands act directly on the screens inside one Device::Run block,
 * while the keyed login goes through the in-scene keyboard in several steps and enters the device
 * itself. Check guards the argument shapes that the handlers index without further tests. A second
 * command, "type", sends text to the field the keyboard has open and otherwise hands the line to
 * the "type" command registered before it.
 */
#include "tools/tessel/TrainingSignInCommands.h"

#include <algorithm>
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
#include "platform/ui/InputField.h"
#include "scenes/TrainingSignInScreens.h"
#include "tools/tessel/ScriptRunner.h"
#include "tools/tessel/TrainingKeyboardCommands.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/localization/LanguageSelector.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/ErrorLabel.h"
#include "training/platform/screens/LandingScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/screens/MoodScreen.h"
#include "training/platform/screens/RegistrationScreen.h"
#include "training/platform/screens/WelcomeScreen.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/shell/UserSessionManager.h"

namespace tessel::runner {
namespace {

using Mindloft::Localization::LocaleManager;
using scenes::SignInScreens;
namespace Keys = Mindloft::LocalizationKeys;

constexpr const char* kUsage =
    "training-sign-in screens | show landing|login|register|welcome|mood | type email|password TEXT | login "
    "[keys] | enter | "
    "choose sleep|mood N | press NAME | dialog | status";

void Say(const std::string& text) {
    platform::Log::Info("sign-in: " + text);
}

// Tests the whole hierarchy, so a screen that is itself active under a hidden parent counts as not
// shown. Null counts as not shown too.
bool Shown(const platform::Component* component) {
    return component && component->entity()->ActiveInHierarchy();
}

// What the flow would do with the screens' events: here they are only told.
void ListenToScreens(const SignInScreens& screens) {
    screens.landing->OpenLogin = [](LandingScreen*) { Say("landing: open login"); };
    screens.landing->OpenRegister = [](LandingScreen*) { Say("landing: open registration"); };
    // The names are read from the settings when the event fires, not when the listener is set, so
    // the line shows what is stored at that moment.
    screens.login->UserLoggedIn = [](LoginScreen*) {
        Say("login: user logged in as " + platform::SettingsStore::Current().GetString("firstName") + " " +
            platform::SettingsStore::Current().GetString("lastName"));
    };
    screens.login->Back = [](LoginScreen*) { Say("login: back"); };
    screens.registration->UserRegistered = [](RegistrationScreen*) {
        Say("registration: UserRegistered, username " +
            platform::SettingsStore::Current().GetString("username"));
    };
    screens.registration->Back = [](RegistrationScreen*) { Say("registration: back"); };
    // This event takes its listeners through Add, with the screen as the second argument, while
    // the others are assigned one handler.
    screens.welcome->Action.Add(
        [](WelcomeScreen* screen, WelcomeScreen::ActionType action) {
            // Also tells whether the screen is still up while its event is being handled.
            Say("welcome: " + platform::EnumToString(action) +
                (Shown(screen) ? " (screen still shown)" : ""));
        },
        screens.welcome);
    screens.mood->MoodSubmited = [](MoodScreen*, int32_t sleep, int32_t mood) {
        Say("mood submitted: sleep " + std::to_string(sleep) + ", mood " + std::to_string(mood));
        Mindloft::DataManager* manager = Mindloft::DataManager::Instance();
        // Without a data manager or its service the answers are only logged and nothing is posted.
        if (!manager || !manager->Service()) {
            return;
        }
        manager->Service()->LogMood(sleep, mood, [](const Mindloft::REST::RestService::RequestPtr& request) {
            // A request that ended without a response counts as failed, as does one whose response
            // reports no success.
            Say("mood posted: " +
                std::string(request->Response && request->Response->Success() ? "stored" : "failed"));
        });
    };
}

// Does nothing when a root already exists, so repeating the command neither duplicates the screens
// nor sets the listeners twice.
void Build() {
    if (SignInScreens::Find().root) {
        Say("the screens are already there");
        return;
    }
    SignInScreens screens = scenes::BuildSignInScreens();
    platform::KeepAcrossLoads(screens.root);
    ListenToScreens(screens);
    Say("screens built");
}

// Each screen is enabled only if its name matches, so one call both shows the chosen screen and
// hides the rest. The name must be one that Check lets through.
void ShowOnly(const SignInScreens& screens, const std::string& which) {
    // First: hiding the form hands the keyboard back closed.
    screens.registration->Enable(false);
    screens.landing->Enable(which == "landing");
    screens.login->Enable(which == "login");
    screens.mood->Enable(which == "mood");
    // The message is set before the screen is enabled below. With no first name stored, "there"
    // takes its place, and if the localised text cannot be formatted the name alone is shown.
    if (which == "welcome") {
        const std::string name = platform::SettingsStore::Current().GetString("firstName", "there");
        screens.welcome->SetMessage(
            platform::text::TryFormat(LocaleManager::Localize(Keys::LABEL_WELCOME_FORMAT), name)
                .value_or(name));
    }
    screens.welcome->Enable(which == "welcome");
    // Registration was switched off at the top, so asking for it while it is already open takes it
    // through a full off and on, after the other screens have been hidden.
    if (which == "register") {
        screens.registration->Enable(true);
    }
    Say(which + " shown");
}

// A text on one line, quoted.
std::string Visible(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return "'" + text + "'";
}

// Collects one part per visible piece and joins them with "; ", so a login form with the keyboard
// open gives two parts on one line. With no parts it logs "nothing shown".
void Status(const SignInScreens& screens) {
    std::vector<std::string> parts;
    if (Shown(screens.landing)) {
        std::string languages;
        for (const auto& item : screens.languages->Items()) {
            // Entries in the language list may be null and are skipped.
            if (item) {
                languages +=
                    (languages.empty() ? "" : ", ") + item->Label() + (item->IsSelected() ? " (chosen)" : "");
            }
        }
        parts.push_back("landing with languages " + (languages.empty() ? std::string("none") : languages));
    }
    if (Shown(screens.login)) {
        // Only the presence of a password is logged, never its text; keep it so when extending
        // this line.
        std::string login = "login form e-mail '" + screens.login->Username() + "', " +
                            (screens.login->Password().empty() ? "no password" : "a password");
        if (Shown(screens.login->_labelError.Get())) {
            login += ", error " + Visible(screens.login->_labelError->Text());
        }
        parts.push_back(login);
    }
    if (Shown(screens.registration)) {
        // The page index starts at 0, so index 0 of 3 pages reads "1/3".
        parts.push_back("registration page " + std::to_string(screens.registration->CurrentPage() + 1) + "/" +
                        std::to_string(screens.registration->PageCount()));
    }
    if (Shown(screens.welcome)) {
        parts.push_back("welcome " + Visible(screens.welcome->_labelWelcome->GetText()));
    }
    if (Shown(screens.mood)) {
        parts.push_back("mood question sleep " + std::to_string(screens.mood->SelectedSleep()) + ", mood " +
                        std::to_string(screens.mood->SelectedMood()) + ", continue " +
                        (screens.mood->_submitButton->Interactable() ? "usable" : "not usable"));
    }
    // The dialog and the loading screen are asked for their own state instead of going through
    // Shown.
    if (screens.dialog->IsEnabled()) {
        std::string dialog = "dialog " + Visible(screens.dialog->_labelMessage->GetText());
        for (auto* button : {screens.dialog->_buttonPositive.Get(), screens.dialog->_buttonNegative.Get()}) {
            // A button that is switched off is left out, so the brackets list just the choices the
            // dialog offers.
            if (button->entity()->ActiveSelf()) {
                dialog += " [" + button->_label->GetText() + "]";
            }
        }
        parts.push_back(dialog);
    }
    if (screens.loading->IsShown()) {
        parts.push_back("loading screen " + Visible(screens.loading->loadingMessage->GetText()));
    }
    // The panel can be open with no active field, hence the separate "no field" case. The parent's
    // name is put before the field's to tell apart fields whose objects share a name.
    if (Mindloft::UI::Keyboard* panel = screens.keyboard->ActiveKeyboard()) {
        Mindloft::UI::InteractiveTextField* field = screens.keyboard->ActiveInput();
        parts.push_back(
            "keyboard " + panel->entity()->Name() + " open on " +
            (field ? field->entity()->Parent()->Name() + "/" + field->entity()->Name() : "no field"));
    }
    std::string line;
    for (const std::string& part : parts) {
        line += (line.empty() ? "" : "; ") + part;
    }
    Say(line.empty() ? "nothing shown" : line);
}

// Finds the button for a script name and raises its click event. The two dialog buttons come from
// the dialog's own fields; the others are looked up as named children of their screen.
void Press(const SignInScreens& screens, const std::string& name) {
    platform::ui::Button* button = nullptr;
    if (name == "positive" || name == "negative") {
        auto& generic =
            name == "positive" ? screens.dialog->_buttonPositive : screens.dialog->_buttonNegative;
        button = generic->Component();
    } else {
        // This table and the next are read with the same index, so their rows must stay in the
        // same order and number. For "logout", row 3 gives the welcome screen here and the child
        // "Logout" there.
        const std::pair<const char*, platform::Component*> owners[] = {
            {"login", screens.login},           {"back", screens.login},  {"continue", screens.welcome},
            {"logout", screens.welcome},        {"submit", screens.mood}, {"open-login", screens.landing},
            {"open-register", screens.landing},
        };
        // The script name and the object name can differ: "open-login" is the child "Login" of the
        // landing screen, while "login" is "LoginButton" on the login screen.
        const std::pair<const char*, const char*> objects[] = {
            {"login", "LoginButton"},      {"back", "Back"},     {"continue", "Continue"},
            {"logout", "Logout"},          {"submit", "Submit"}, {"open-login", "Login"},
            {"open-register", "Register"},
        };
        for (size_t i = 0; i < std::size(owners); ++i) {
            if (name == owners[i].first) {
                platform::Entity* object = owners[i].second->entity()->FindChild(objects[i].second);
                // A missing child leaves the button null, which the test below reports like any
                // other button that cannot be pressed.
                button = object ? object->GetComponent<platform::ui::Button>() : nullptr;
            }
        }
    }
    // Invoking the event directly runs its handlers whatever the button's state, so visibility and
    // usability have to be tested first. An unknown name ends here too, because no row matched and
    // the button stayed null.
    if (!button || !button->IsInteractable() || !button->entity()->ActiveInHierarchy()) {
        Say("the " + name + " button cannot be pressed now");
        return;
    }
    button->onClick.Invoke();
}

// Picks one answer in a row of the mood screen. Any row other than "sleep" means mood, which holds
// because Check admits only those two words.
void Choose(const SignInScreens& screens, const std::string& row, int32_t index) {
    auto& buttons = row == "sleep" ? screens.mood->_sleepButtons : screens.mood->_moodButtons;
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index. With five buttons, 0 to 4 are accepted and 5 is logged as no such choice.
    if (index < 0 || index >= static_cast<int32_t>(buttons.size())) {
        Say("no " + row + " choice " + std::to_string(index));
        return;
    }
    // Switches the toggle on through its own setter instead of storing the answer in the screen.
    buttons[static_cast<size_t>(index)]->Component()->SetIsOn(true);
}

// Returns nullopt for a line that fits and the usage text otherwise. The argument count is tested
// before the later arguments are read, so short lines cannot index past the end. Button names and
// the range of a choice are not judged here: "press foo" and "choose mood -1" pass, and Press and
// Choose answer them in the log.
std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const size_t count = line.args.size();
    const bool ok =
        ((what == "screens" || what == "login" || what == "enter" || what == "dialog" || what == "status") &&
         count == 1) ||
        (what == "login" && count == 2 && line.args[1] == "keys") ||
        (what == "show" && count == 2 &&
         (line.args[1] == "landing" || line.args[1] == "login" || line.args[1] == "register" ||
          line.args[1] == "welcome" || line.args[1] == "mood")) ||
        (what == "type" && count == 3 && (line.args[1] == "email" || line.args[1] == "password")) ||
        (what == "choose" && count == 3 && (line.args[1] == "sleep" || line.args[1] == "mood") &&
         platform::text::TryParseInt32(line.args[2])) ||
        (what == "press" && count == 2);
    if (!ok) {
        return std::string("usage: ") + kUsage;
    }
    return std::nullopt;
}

// Erases the field the keyboard has open with its backspace key, one press a character.
std::optional<std::string> EraseThroughKeys(ScriptRunner& runner, platform::Device& device) {
    // Looks first and presses after, so a field of 3 characters takes three presses and is found
    // empty on the fourth pass. The bound stops the loop if the text never shrinks; up to 255
    // characters can be cleared within it.
    for (int presses = 0; presses < 256; ++presses) {
        bool empty = true;
        device.Run([&] {
            auto* keyboard = platform::FindFirst<Mindloft::UI::KeyboardManager>();
            // No keyboard or no active field also counts as empty, which ends the loop as a
            // success without a press.
            empty = !keyboard || !keyboard->ActiveInput() || keyboard->ActiveInput()->Text().empty();
        });
        if (empty) {
            return std::nullopt;
        }
        // Pressed outside the Run block above, since the helper takes the runner and the device
        // itself.
        if (auto error = PressKeyOfType(runner, device, Mindloft::UI::KeyboardKey::KeyType::Backspace)) {
            return error;
        }
    }
    return std::string("training-sign-in: the field did not empty");
}

// As the user does: points at the e-mail field, erases what it holds and types the address on the
// keys, moves on with enter and does the same with the password; the keyboard stays open on it.
std::optional<std::string> LoginThroughKeys(ScriptRunner& runner, platform::Device& device,
                                            const std::optional<TrainingSampleUser>& sampleUser) {
    // The sample user is optional, and this path has nothing to type without it.
    if (!sampleUser) {
        return std::string("training-sign-in login keys needs --training-backend");
    }
    // Doubles as the sign that the form was found: it stays empty unless the login screen is shown
    // and has its e-mail field.
    std::optional<glm::vec3> email;
    device.Run([&] {
        SignInScreens screens = SignInScreens::Find();
        if (screens.login && Shown(screens.login) && screens.login->_inputUsername) {
            email = screens.login->_inputUsername->entity()->Position();
        }
    });
    if (!email) {
        return std::string("training-sign-in login keys: the login form is not shown");
    }
    // Pointing at the field has to come first, because the erasing and typing below act on
    // whichever field the keyboard has open.
    PullTriggerAt(runner, device, *email);
    for (const std::string* text : {&sampleUser->email, &sampleUser->password}) {
        // Compares addresses, not contents, so the step to the second field happens once even if
        // both texts are equal. Enter is pressed before the password and not after it.
        if (text == &sampleUser->password) {
            if (auto error = PressKeyOfType(runner, device, Mindloft::UI::KeyboardKey::KeyType::Enter)) {
                return error;
            }
        }
        // Clears what the field already holds; otherwise the typed text would be mixed with it.
        if (auto error = EraseThroughKeys(runner, device)) {
            return error;
        }
        if (auto error = TypeThroughKeys(runner, device, *text)) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace

// The sample user is copied into the command, while the runner is held by reference and must
// outlive it.
void RegisterTrainingSignInCommands(ScriptRunner& runner, std::optional<TrainingSampleUser> sampleUser) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 3;
    command.usage = kUsage;
    command.check = Check;
    command.run = [sampleUser, &runner](platform::Device& device,
                                        const ScriptLine& line) -> std::optional<std::string> {
        // Branches off before the Run block below, because the keyed login calls Device::Run
        // itself, several times, with key presses in between.
        if (line.args[0] == "login" && line.args.size() == 2) {
            return LoginThroughKeys(runner, device, sampleUser);
        }
        // Filled in from inside the lambda and returned after it, so the block must have finished
        // by the time Run returns.
        std::optional<std::string> error;
        device.Run([&] {
            const std::string& what = line.args[0];
            // Handled before the lookup below, which refuses to go on when no screens exist.
            if (what == "screens") {
                Build();
                return;
            }
            SignInScreens screens = SignInScreens::Find();
            if (!screens.root) {
                error = "training-sign-in: no screens yet ('training-sign-in screens' builds them)";
                return;
            }
            if (what == "show") {
                ShowOnly(screens, line.args[1]);
            } else if (what == "type") {
                (line.args[1] == "email" ? screens.login->_inputUsername : screens.login->_inputPassword)
                    ->SetText(line.args[2]);
            } else if (what == "login") {
                if (!sampleUser) {
                    error = "training-sign-in login needs --training-backend";
                    return;
                }
                // Fills in both fields without pressing the login button; "press login" is a
                // separate step.
                screens.login->SetUsername(sampleUser->email);
                screens.login->SetPassword(sampleUser->password);
            } else if (what == "enter") {
                screens.keyboard->PressEnter();
            } else if (what == "choose") {
                // The dereference is covered by Check, which parsed the same argument.
                Choose(screens, line.args[1], *platform::text::TryParseInt32(line.args[2]));
            } else if (what == "press") {
                Press(screens, line.args[1]);
            } else if (what == "dialog") {
                // The buttons are set up before the dialog is enabled. Retry only logs, and cancel
                // is given no handler.
                screens.dialog->WithDefaultError().WithRetryButton(
                    [](Dialog*) { Say("dialog: retry pressed"); });
                screens.dialog->WithCancelButton(nullptr).Enable(true);
            } else {
                Status(screens);
            }
        });
        return error;
    };
    runner.Register("training-sign-in", std::move(command));
}

void RegisterKeyboardTypeCommand(ScriptRunner& runner) {
    // As a hardware keyboard would: the text arrives in the field the in-scene keyboard has open.
    // With no field open the words go where `type` sent them before.
    std::optional<ScriptRunner::Command> earlier;
    // The earlier command is copied before the new one is registered under the same name. It must
    // therefore already be registered when this function runs, or there is nothing to fall back
    // on.
    if (const ScriptRunner::Command* found = runner.Find("type")) {
        earlier = *found;
    }
    ScriptRunner::Command type;
    type.minArgs = 1;
    // Allows as many arguments as the earlier command did, but at least one: an earlier limit of 4
    // stays 4, and with no earlier command it is 1.
    type.maxArgs = earlier ? std::max(earlier->maxArgs, 1) : 1;
    type.usage = "type TEXT";
    // The earlier check also applies to text meant for a keyboard field, because which of the two
    // will take the line is known only when it runs.
    type.check = earlier ? earlier->check : nullptr;
    type.run = [earlier](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        bool typed = false;
        device.Run([&] {
            auto* keyboard = platform::FindFirst<Mindloft::UI::KeyboardManager>();
            Mindloft::UI::InteractiveTextField* field = keyboard ? keyboard->ActiveInput() : nullptr;
            if (!field || !field->InputField()) {
                return;
            }
            // Uses the rest of the line instead of a single argument, and SetText replaces what
            // the field held instead of adding to it.
            field->InputField()->SetText(line.rest);
            Say("typed into " + field->entity()->Name());
            typed = true;
        });
        if (typed) {
            return std::nullopt;
        }
        // Called after the Run block has ended, so the earlier command starts from the same place
        // as when the runner calls it directly.
        if (earlier && earlier->run) {
            return earlier->run(device, line);
        }
        return std::string("type: no field has the keyboard");
    };
    runner.Register("type", std::move(type));
}

}  // namespace tessel::runner
