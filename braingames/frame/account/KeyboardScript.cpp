/*
 * Routes on-screen key presses into the account fields through one bool per field. A field button
 * sets the flags and refreshes the prompts of its own form; alphabetFunction and BackSpace then
 * walk all the targets and edit those whose flag is set. The flags persist between presses, so a
 * button must clear whatever should stop receiving text. The three layouts are switched separately
 * and leave the flags alone.
 */
#include "braingames/frame/account/KeyboardScript.h"

#include "braingames/frame/account/WebManager.h"
#include "braingames/frame/scores/TrackAndTrainSoundManager.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

using Field = platform::Ref<platform::ui::InputField>;
using Prompt = platform::Ref<platform::ui::Text>;

// A prompt shows only while its field is empty.
void RefreshPrompt(const Prompt& prompt, const Field& field, const char* text) {
    // A null field counts as empty, so its prompt text is shown.
    if (prompt) {
        prompt->SetText(field && !field->GetText().empty() ? "" : text);
    }
}

void EmptyPrompt(const Prompt& prompt) {
    if (prompt) {
        prompt->SetText("");
    }
}

// The text without its last character (a whole UTF-8 sequence).
std::string WithoutLastCharacter(std::string text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence, so popping goes on until the lead byte
    // is gone. "aé" is 61 C3 A9: A9 masks to 0x80 and the loop continues, C3 masks to 0xC0 and
    // ends it, leaving "a".
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) {
            break;
        }
    }
    return text;
}

}  // namespace

void KeyboardScript::Awake() {
    for (const Field* secret : {&passTextField1, &passTextFieldReg, &confirmPassTextFieldReg}) {
        if (*secret) {
            (*secret)->SetContentType(platform::ui::InputField::ContentType::Password);
        }
    }
}

// A new field has to be added here with its flag; otherwise neither typing, deleting nor
// ChooseOnly reaches it.
template <typename F>
void KeyboardScript::ForEachTarget(F&& visit) {
    visit(emailTextField, email);
    visit(passTextField1, pass);
    visit(usernameTextFieldReg, usernameReg);
    visit(emailTextFieldReg, emailReg);
    visit(passTextFieldReg, passReg);
    visit(confirmPassTextFieldReg, confirmPassReg);
    visit(emailTextFieldReset, emailReset);
}

// `flag` is one of the members the loop clears, so it must be set after the loop, not before.
void KeyboardScript::ChooseOnly(bool& flag) {
    ForEachTarget([](const Field&, bool& target) { target = false; });
    flag = true;
}

void KeyboardScript::ClearPasswordFlags() {
    pass = false;
    passReg = false;
    confirmPassReg = false;
}

void KeyboardScript::EmailBtn() {
    TrackAndTrainSoundManager::Click();
    EmptyPrompt(emailPlc);
    RefreshPrompt(passBtnPlc, passTextField1, WebManager::kPasswordPrompt);
    // Only the password flags and emailReset are cleared: usernameReg and emailReg keep their
    // state, which lets plain fields type together.
    ClearPasswordFlags();
    email = true;
    emailReset = false;
}

void KeyboardScript::PassBtn() {
    TrackAndTrainSoundManager::Click();
    EmptyPrompt(passBtnPlc);
    RefreshPrompt(emailPlc, emailTextField, WebManager::kEmailPrompt);
    // A password must type alone, hence ChooseOnly, where the plain fields clear selected flags.
    ChooseOnly(pass);
}

void KeyboardScript::usernamebtnReg() {
    TrackAndTrainSoundManager::Click();
    EmptyPrompt(usernameBtnPlcReg);
    RefreshPrompt(emailBtnPlcReg, emailTextFieldReg, WebManager::kEmailPrompt);
    RefreshPrompt(passBtnPlcReg, passTextFieldReg, WebManager::kPasswordPrompt);
    RefreshPrompt(confirmPassPlcReg, confirmPassTextFieldReg, WebManager::kConfirmationPrompt);
    // `email` is left untouched here, so the login e-mail can stay chosen beside the user name.
    ClearPasswordFlags();
    usernameReg = true;
    emailReg = false;
    emailReset = false;
}

void KeyboardScript::emailbtnReg() {
    TrackAndTrainSoundManager::Click();
    EmptyPrompt(emailBtnPlcReg);
    RefreshPrompt(usernameBtnPlcReg, usernameTextFieldReg, WebManager::kUserNamePrompt);
    RefreshPrompt(passBtnPlcReg, passTextFieldReg, WebManager::kPasswordPrompt);
    RefreshPrompt(confirmPassPlcReg, confirmPassTextFieldReg, WebManager::kConfirmationPrompt);
    ClearPasswordFlags();
    emailReg = true;
    usernameReg = false;
    emailReset = false;
}

void KeyboardScript::passbtnReg() {
    TrackAndTrainSoundManager::Click();
    EmptyPrompt(passBtnPlcReg);
    RefreshPrompt(usernameBtnPlcReg, usernameTextFieldReg, WebManager::kUserNamePrompt);
    RefreshPrompt(emailBtnPlcReg, emailTextFieldReg, WebManager::kEmailPrompt);
    RefreshPrompt(confirmPassPlcReg, confirmPassTextFieldReg, WebManager::kConfirmationPrompt);
    ChooseOnly(passReg);
}

void KeyboardScript::confirmpassbtnReg() {
    TrackAndTrainSoundManager::Click();
    EmptyPrompt(confirmPassPlcReg);
    RefreshPrompt(usernameBtnPlcReg, usernameTextFieldReg, WebManager::kUserNamePrompt);
    RefreshPrompt(emailBtnPlcReg, emailTextFieldReg, WebManager::kEmailPrompt);
    RefreshPrompt(passBtnPlcReg, passTextFieldReg, WebManager::kPasswordPrompt);
    ChooseOnly(confirmPassReg);
}

void KeyboardScript::EmailBtnReset() {
    TrackAndTrainSoundManager::Click();
    EmptyPrompt(emailBtnPlcReset);
    ChooseOnly(emailReset);
    // Must follow ChooseOnly, which has just cleared `email` with the rest.
    email = true;
}

void KeyboardScript::alphabetFunction(const std::string& text) {
    ForEachTarget([&text](const Field& field, bool& chosen) {
        if (chosen && field) {
            // Text goes on the end of the field, whatever the caret position.
            field->SetText(field->GetText() + text);
        }
    });
}

void KeyboardScript::BackSpace() {
    ForEachTarget([](const Field& field, bool& chosen) {
        if (chosen && field && !field->GetText().empty()) {
            field->SetText(WithoutLastCharacter(field->GetText()));
        }
    });
}

void KeyboardScript::CloseAllLayouts() {
    for (const platform::Ref<platform::Entity>* layout : {&EngLayoutSml, &EngLayoutBig, &SymbLayout}) {
        if (*layout) {
            (*layout)->SetActive(false);
        }
    }
}

// Closing all three first leaves at most one of them visible. A null layout just hides them.
void KeyboardScript::ShowLayout(platform::Entity* layout) {
    CloseAllLayouts();
    if (layout) {
        layout->SetActive(true);
    }
}

}  // namespace tessel
