/*
 * Builds the account panel as two world-space canvases, one holding the pages and one holding an
 * on-screen keyboard, and wires their buttons to the account components. WebPanelManager keeps
 * references to the pages and the keyboard, WebManager to the text fields and their prompts, and
 * KeyboardScript, the forms and KeyboardInput receive copies of those references. Because they are
 * copies, the order of building matters: the keyboard comes first, the sign-in page precedes the
 * pages that use its Login, and the input watcher comes after the fields exist. At run time a
 * press on a field picks the keyboard's target, the keys feed KeyboardScript, and the page buttons
 * call the forms.
 */
#include "scenes/BrainGamesAccount.h"

#include <array>
#include <string>

#include "app/ui/Builder.h"
#include "braingames/frame/account/KeyboardInput.h"
#include "braingames/frame/account/KeyboardScript.h"
#include "braingames/frame/account/Login.h"
#include "braingames/frame/account/RegisterUser.h"
#include "braingames/frame/account/Reset.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/account/WebManager.h"
#include "braingames/frame/account/WebPanelManager.h"
#include "braingames/frame/scores/TrackAndTrainSoundManager.h"
#include "braingames/frame/scores/TrackingUserScore.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;
namespace ui = platform::ui;

// Left of the hub, turned towards the seat; the keyboard lies below it, tilted up.
constexpr glm::vec3 kPanelPosition{-1.6f, 1.6f, 1.5f};
constexpr glm::vec3 kKeyboardPosition{-1.3f, 0.72f, 1.2f};
constexpr float kPanelYaw = -47.0f;
// Shared by the account canvas, its backdrop and the full-size pages. The pages use centred
// offsets, so the visible area runs from -360 to 360 across and from -310 to 310 upwards.
constexpr glm::vec2 kPanelSize{720, 620};
const kit::Builder kAccountKit({0.0018f, 2.2f});
const kit::Builder kKeysKit({0.0014f, 1.6f});
// Each character becomes one key that types exactly that character. A row has ten characters
// because the layout in AddKeyboard is centred for ten; an eleventh would be centred at x = 385,
// beyond the canvas edge at 360.
constexpr std::array<const char*, 4> kKeyRows = {"1234567890", "qwertyuiop", "asdfghjkl@", "zxcvbnm._-"};

// Pages get the full panel size and no offset, so pages under the same parent cover one another.
// Callers therefore hide the ones that must not show at the start.
Entity* Page(const char* name, Entity* parent) {
    Entity* page = kAccountKit.Element(name, parent, kPanelSize);
    return page;
}

// A field that the keyboard types into; pressing it chooses it as the keyboard's target.
ui::InputField* Field(const std::string& name, Entity* parent, glm::vec2 at, const char* prompt,
                      ui::Text*& placeholder) {
    // The labels below are 24 units narrower than the field, 496 against 520, which leaves a
    // margin of 12 units at each side of the left-aligned text.
    const glm::vec2 size{520, 64};
    Entity* object = kAccountKit.Element(name, parent, size, at);
    object->AddComponent<ui::Image>()->SetColor(kit::ColorsOf(kit::Tone::Surface).background);
    auto* input = object->AddComponent<ui::InputField>();
    ui::Text* text = kAccountKit.Label("Text", object, "", size - glm::vec2(24, 0), {0, 0},
                                       kit::TextRole::Body, kit::Tone::Surface);
    text->SetAlignment(ui::TextAnchor::MiddleLeft);
    // Neither this label nor the placeholder takes the pointer's ray, so a press on the words
    // still lands on the field's image underneath.
    text->SetRaycastTarget(false);
    placeholder = kAccountKit.Label("Placeholder", object, prompt, size - glm::vec2(24, 0), {0, 0},
                                    kit::TextRole::Body, kit::Tone::Hint);
    placeholder->SetAlignment(ui::TextAnchor::MiddleLeft);
    placeholder->SetRaycastTarget(false);
    // The input field needs both labels handed over: one displays what is typed, the other the
    // prompt. The prompt label also goes back to the caller through the reference parameter,
    // because KeyboardScript and WebManager use it too.
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    return input;
}

// C is deduced from both the handler and the member pointer, so the two must name the same class.
// A member inherited from a base class would give two different deductions and fail to compile.
template <typename C>
void Button(const char* name, const char* words, Entity* parent, glm::vec2 at, C* handler,
            void (C::*member)()) {
    kAccountKit.TextButton(name, parent, words, {240, 70}, at, kit::TextRole::Label)
        ->onClick.Add(handler, member);
}

// A field the keyboard types into once `choose` picked it (pressing the field picks it).
ui::InputField* KeyboardField(const std::string& name, Entity* page, glm::vec2 at, const char* prompt,
                              platform::Ref<ui::InputField>& field, platform::Ref<ui::Text>& placeholder,
                              KeyboardScript& keyboard, void (KeyboardScript::*choose)()) {
    // Field assigns this before it returns, so the null value does not reach the reference made
    // below.
    ui::Text* shownPrompt = nullptr;
    ui::InputField* input = Field(name, page, at, prompt, shownPrompt);
    // The caller's references are filled here, so code that copies them into KeyboardScript or a
    // form has to run after this call. A copy taken earlier would stay empty.
    field = platform::Ref<ui::InputField>(input);
    placeholder = platform::Ref<ui::Text>(shownPrompt);
    // The button shares the entity with the input field and uses the image that Field added as its
    // graphic. A press runs the chosen KeyboardScript method, which is how the keyboard learns
    // where the next letters go.
    auto* press = input->entity()->AddComponent<ui::Button>();
    press->SetTargetGraphic(input->entity()->GetComponent<ui::Image>());
    press->onClick.Add(&keyboard, choose);
    return input;
}

// Returns the Login component because the register and reset pages store their panels in it and
// bind their Back buttons to it. The keyboard must already be built, since its reference is copied
// from the panels here.
Login* AddLoginPage(Entity* group, WebPanelManager& panels, WebManager& texts, KeyboardScript& keyboard) {
    Entity* page = Page("LoginPanel", group);
    panels.loginpanel = platform::Ref<Entity>(page);
    kAccountKit.Label("Title", page, "Sign in", {600, 80}, {0, 250}, kit::TextRole::Title,
                      kit::Tone::Backdrop);
    KeyboardField("EmailField", page, {0, 150}, WebManager::kEmailPrompt, texts.loginemailIF,
                  texts.loginemailPlc, keyboard, &KeyboardScript::EmailBtn);
    KeyboardField("PasswordField", page, {0, 60}, WebManager::kLoginPasswordPrompt, texts.loginpassIF,
                  texts.loginpassPlc, keyboard, &KeyboardScript::PassBtn);
    // Copies of the references that the two KeyboardField calls above have just filled. The
    // keyboard, WebManager and Login thus point at the same two input fields.
    keyboard.emailTextField = texts.loginemailIF;
    keyboard.passTextField1 = texts.loginpassIF;
    keyboard.emailPlc = texts.loginemailPlc;
    keyboard.passBtnPlc = texts.loginpassPlc;
    auto* login = page->AddComponent<Login>();
    login->EmailInput = texts.loginemailIF;
    login->PasswordInput = texts.loginpassIF;
    login->LoginPanel = panels.loginpanel;
    // Set by AddKeyboard; if that ran later, Login would keep an empty reference even after the
    // panels received theirs.
    login->Key = panels.keyboard;
    Button("SignIn", "Sign in", page, {-140, -40}, login, &Login::login);
    Button("ClearFields", "Clear", page, {140, -40}, &texts, &WebManager::Back);
    Button("NewAccount", "New account", page, {-140, -115}, login, &Login::createUser);
    // Opening the reset page goes through the panel manager, while the Back button on that page
    // goes through Login::ResetBack. A change to how this page is shown has to consider both
    // classes.
    Button("ForgotPassword", "New password", page, {140, -115}, &panels, &WebPanelManager::ResetBtn);
    // The click handler captures references instead of raw pointers, so it can test them when it
    // runs.
    platform::Ref<WebPanelManager> pages(&panels);
    platform::Ref<WebManager> words(&texts);
    kAccountKit.TextButton("AsGuest", page, "Play as a guest", {320, 56}, {0, -182}, kit::TextRole::Label)
        ->onClick.Add([pages, words] {
            // Both components are needed, so the click does nothing if either is missing. Guest
            // mode is set before the panel manager is told to react.
            if (pages && words) {
                words->GuestMode();
                pages->OnWebPrefabClicked();
            }
        });
    return login;
}

void AddRegisterPage(Entity* group, WebPanelManager& panels, WebManager& texts, KeyboardScript& keyboard,
                     Login& login) {
    Entity* page = Page("RegisterPanel", group);
    panels.registerpanel = platform::Ref<Entity>(page);
    // Login was created before this page existed, so its link to the page is filled in here rather
    // than in AddLoginPage.
    login.RegisterPanel = panels.registerpanel;
    kAccountKit.Label("Title", page, "New account", {600, 80}, {0, 250}, kit::TextRole::Title,
                      kit::Tone::Backdrop);
    KeyboardField("UserNameField", page, {0, 170}, WebManager::kUserNamePrompt, texts.usernameIF,
                  texts.usernameBtnPlcReg, keyboard, &KeyboardScript::usernamebtnReg);
    KeyboardField("NewEmailField", page, {0, 95}, WebManager::kEmailPrompt, texts.emailIF,
                  texts.emailBtnPlcReg, keyboard, &KeyboardScript::emailbtnReg);
    KeyboardField("NewPasswordField", page, {0, 20}, WebManager::kPasswordPrompt, texts.passIF,
                  texts.passBtnPlcReg, keyboard, &KeyboardScript::passbtnReg);
    KeyboardField("ConfirmationField", page, {0, -55}, WebManager::kConfirmationPrompt, texts.confirmTF,
                  texts.confirmPassPlcReg, keyboard, &KeyboardScript::confirmpassbtnReg);
    // The keyboard needs each field together with its prompt label. These copies must stay below
    // the four KeyboardField calls that fill the sources, and a new field needs its own pair here.
    keyboard.usernameTextFieldReg = texts.usernameIF;
    keyboard.emailTextFieldReg = texts.emailIF;
    keyboard.passTextFieldReg = texts.passIF;
    keyboard.confirmPassTextFieldReg = texts.confirmTF;
    keyboard.usernameBtnPlcReg = texts.usernameBtnPlcReg;
    keyboard.emailBtnPlcReg = texts.emailBtnPlcReg;
    keyboard.passBtnPlcReg = texts.passBtnPlcReg;
    keyboard.confirmPassPlcReg = texts.confirmPassPlcReg;
    // The form reads the same four input fields that the keyboard types into, so no text has to be
    // passed between them when Register is pressed.
    auto* form = page->AddComponent<RegisterUser>();
    form->UsernameInput = texts.usernameIF;
    form->emailInput = texts.emailIF;
    form->PasswordInput = texts.passIF;
    form->CPasswordInput = texts.confirmTF;
    Button("Register", "Register", page, {-140, -140}, form, &RegisterUser::RegisterUserClick);
    Button("RegisterBack", "Back", page, {140, -140}, &login, &Login::Back);
    // Starts hidden because it covers the same area as the sign-in page, which is left active.
    page->SetActive(false);
}

void AddResetPage(Entity* group, WebPanelManager& panels, WebManager& texts, KeyboardScript& keyboard,
                  Login& login) {
    Entity* page = Page("ResetPanel", group);
    panels.resetPanel = platform::Ref<Entity>(page);
    // Lets the Login component reach this page, as its ResetBack method serves the Back button
    // below.
    login.resetPanel = panels.resetPanel;
    kAccountKit.Label("Title", page, "New password", {600, 80}, {0, 250}, kit::TextRole::Title,
                      kit::Tone::Backdrop);
    kAccountKit.Label("Explanation", page, "We e-mail you a link to choose a new password.", {640, 90},
                      {0, 165}, kit::TextRole::Body, kit::Tone::Backdrop);
    KeyboardField("ResetEmailField", page, {0, 70}, WebManager::kEmailPrompt, texts.resetIF, texts.resetPlc,
                  keyboard, &KeyboardScript::EmailBtnReset);
    keyboard.emailTextFieldReset = texts.resetIF;
    keyboard.emailBtnPlcReset = texts.resetPlc;
    auto* form = page->AddComponent<Reset>();
    form->emailInput = texts.resetIF;
    Button("SendLink", "Send", page, {-140, -30}, form, &Reset::ResetPswrdBtnClick);
    Button("ResetBack", "Back", page, {140, -30}, &login, &Login::ResetBack);
    page->SetActive(false);
}

// The guest page hangs on the canvas itself, beside the LoginRegPanel group, so hiding that group
// leaves this page free to show.
void AddGuestPage(Entity* canvas, WebPanelManager& panels) {
    Entity* page = Page("GuestPanel", canvas);
    panels.guestPanel = platform::Ref<Entity>(page);
    kAccountKit.Label("Title", page, "Playing as a guest", {600, 80}, {0, 200}, kit::TextRole::Title,
                      kit::Tone::Backdrop);
    kAccountKit.Label("Explanation", page, "Your scores are not kept. Sign in to keep them.", {640, 90},
                      {0, 100}, kit::TextRole::Body, kit::Tone::Backdrop);
    auto* signIn =
        kAccountKit.TextButton("GuestSignIn", page, "Sign in", {240, 70}, {0, -20}, kit::TextRole::Label);
    signIn->onClick.Add(&panels, &WebPanelManager::GuestPanelLoginBtn);
    // Keeps the button's entity as well as its click handler, so the panel manager can address the
    // button apart from the page around it.
    panels.guestLoginBtn = platform::Ref<Entity>(signIn->entity());
    page->SetActive(false);
}

// The sign-in, register and reset pages share one group that can be switched as a whole.
// AddLoginPage has to run first, because the next two calls need the Login it returns.
void AddSignInPages(Entity* canvas, WebPanelManager& panels, WebManager& texts, KeyboardScript& keyboard) {
    Entity* group = Page("LoginRegPanel", canvas);
    panels.loginRegPanel = platform::Ref<Entity>(group);
    Login* login = AddLoginPage(group, panels, texts, keyboard);
    AddRegisterPage(group, panels, texts, keyboard, *login);
    AddResetPage(group, panels, texts, keyboard, *login);
    AddGuestPage(canvas, panels);
}

// A strip along the bottom edge rather than a full page. Centred at -262 and 90 high, it spans
// -307 to -217, just below the guest and sign-out buttons, which end at -210. Lower buttons on a
// page would run into it.
void AddMessagePage(Entity* canvas, WebPanelManager& panels, WebManager& texts) {
    Entity* page = kAccountKit.Element("MessagePanel", canvas, {700, 90}, {0, -262});
    kAccountKit.Panel("Backdrop", page, {700, 90}, {0, 0}, kit::Tone::Row);
    texts.messageText = platform::Ref<ui::Text>(
        kAccountKit.Label("MessageText", page, "", {690, 86}, {0, 0}, kit::TextRole::Body, kit::Tone::Row));
    panels.messagePannel = platform::Ref<Entity>(page);
}

void AddProgressPage(Entity* canvas, WebPanelManager& panels, WebManager& texts) {
    Entity* page = Page("ProgressPage", canvas);
    panels.trackPanel = platform::Ref<Entity>(page);
    texts.userName = platform::Ref<ui::Text>(kAccountKit.Label("Greeting", page, "", {600, 64}, {0, 268},
                                                               kit::TextRole::Title, kit::Tone::Backdrop));
    auto* progress = page->AddComponent<TrackingUserScore>();
    // Holds pointers to the component's reference members, not copies, so the loop below can write
    // the new labels straight into TrackingUserScore. The component must therefore exist before
    // the table is made.
    struct Row {
        const char* name;
        platform::Ref<ui::Text>* points;
        platform::Ref<ui::Text>* maximum;
        platform::Ref<ui::Text>* rank;
    };
    const Row rows[] = {
        {"Language", &progress->uLanguageText, &progress->gLanguageText, &progress->circularLanguageText},
        {"Focus", &progress->uFocusText, &progress->gFocusText, &progress->circularFocusText},
        {"Visual", &progress->uVisualText, &progress->gVisualText, &progress->circularVisualText},
        {"Memory", &progress->uMemoryText, &progress->gMemoryText, &progress->circularMemoryText},
        {"Speed", &progress->uSpeedText, &progress->gSpeedText, &progress->circularSpeedText},
        {"Logic", &progress->uLogicText, &progress->gLogicText, &progress->circularLogicText},
    };
    // Six rows, 55 units apart, run from 205 down to -70. The next step would be -125, which is
    // where the overall line stands, so a seventh category would need that line and the sign-out
    // button moved.
    float y = 205;
    for (const Row& row : rows) {
        Entity* line = kAccountKit.Element(std::string(row.name) + "Row", page, {680, 52}, {0, y});
        kAccountKit.Label("Name", line, row.name, {220, 50}, {-230, 0}, kit::TextRole::Body,
                          kit::Tone::Backdrop);
        *row.points = platform::Ref<ui::Text>(kAccountKit.Label("Points", line, "0", {120, 50}, {-40, 0},
                                                                kit::TextRole::Body, kit::Tone::Backdrop));
        *row.maximum = platform::Ref<ui::Text>(kAccountKit.Label("Maximum", line, " / 0", {160, 50}, {100, 0},
                                                                 kit::TextRole::Body, kit::Tone::Backdrop));
        *row.rank = platform::Ref<ui::Text>(kAccountKit.Label("Rank", line, "0%", {120, 50}, {260, 0},
                                                              kit::TextRole::Body, kit::Tone::Accent));
        y -= 55;
    }
    // The overall line repeats the rows' column positions (-230, -40, 100 and 260) by hand, so a
    // change to a column in the loop has to be made here as well.
    kAccountKit.Label("OverallName", page, "Overall", {220, 50}, {-230, -125}, kit::TextRole::Body,
                      kit::Tone::Backdrop);
    progress->userTotalPoints = platform::Ref<ui::Text>(kAccountKit.Label(
        "Share", page, "0", {120, 50}, {-40, -125}, kit::TextRole::Body, kit::Tone::Backdrop));
    progress->catergoryTotalPoints = platform::Ref<ui::Text>(kAccountKit.Label(
        "Whole", page, "100", {160, 50}, {100, -125}, kit::TextRole::Body, kit::Tone::Backdrop));
    progress->userTotalPercentage = platform::Ref<ui::Text>(kAccountKit.Label(
        "OverallRank", page, "0%", {120, 50}, {260, -125}, kit::TextRole::Body, kit::Tone::Accent));
    kAccountKit.TextButton("SignOut", page, "Sign out", {240, 56}, {0, -182}, kit::TextRole::Label)
        ->onClick.Add([] {
            // The Web object is looked up at the moment of the click, so the button does not
            // depend on one existing while the panel is built. Without one, the click has no
            // effect.
            if (Web* web = AccountWeb()) {
                web->logout();
            }
        });
}

// Hands the new KeyboardScript back through the reference parameter and stores the canvas in the
// panels. The canvas has no parent, so hiding or moving the account canvas does not affect it.
void AddKeyboard(WebPanelManager& panels, KeyboardScript*& keyboard) {
    Entity* canvas = kKeysKit.WorldCanvas("KeyboardCanvas", nullptr, {720, 330}, kKeyboardPosition);
    canvas->SetEulerAngles({35.0f, kPanelYaw, 0.0f});
    kKeysKit.Panel("Backdrop", canvas, {720, 330}, {0, 0}, kit::Tone::Backdrop);
    panels.keyboard = platform::Ref<Entity>(canvas);
    keyboard = canvas->AddComponent<KeyboardScript>();
    Entity* layout = kKeysKit.Element("EngLayoutSml", canvas, {720, 330});
    keyboard->EngLayoutSml = platform::Ref<Entity>(layout);
    float y = 120;
    for (const char* row : kKeyRows) {
        // Ten keys with a pitch of 70 run from -315 to 315, which centres the row. Keys are 64
        // wide, leaving gaps of 6.
        float x = -315;
        for (const char* key = row; *key; ++key) {
            // A one-character string that the handler captures by value, since this local is gone
            // long before the key is pressed.
            const std::string letter(1, *key);
            kKeysKit.TextButton("Key_" + letter, layout, letter, {64, 64}, {x, y}, kit::TextRole::Label)
                ->onClick.Add([keyboard, letter] { keyboard->alphabetFunction(letter); }, keyboard);
            x += 70;
        }
        y -= 72;
    }
    kKeysKit.TextButton("Key_Back", layout, "Delete", {200, 60}, {0, -160 + 12}, kit::TextRole::Label)
        ->onClick.Add(keyboard, &KeyboardScript::BackSpace);
}

}  // namespace

void AddAccountPanel() {
    Entity* sounds = Entity::Create("TrackAndTrainSoundManager");
    auto* panelSound = sounds->AddComponent<TrackAndTrainSoundManager>();
    // The manager's audio source lives on the same entity as the manager, apart from both
    // canvases, so hiding a canvas does not switch it off.
    panelSound->buttonAudioSource =
        platform::Ref<platform::AudioSource>(sounds->AddComponent<platform::AudioSource>());

    Entity* canvas = kAccountKit.WorldCanvas("AccountCanvas", nullptr, kPanelSize, kPanelPosition);
    canvas->SetEulerAngles({0.0f, kPanelYaw, 0.0f});
    kAccountKit.Panel("Backdrop", canvas, kPanelSize, {0, 0}, kit::Tone::Backdrop);
    auto* panels = canvas->AddComponent<WebPanelManager>();
    auto* texts = canvas->AddComponent<WebManager>();
    KeyboardScript* keyboard = nullptr;
    // Runs before the pages because it assigns the pointer dereferenced on the next line and the
    // keyboard reference that AddLoginPage copies.
    AddKeyboard(*panels, keyboard);
    AddSignInPages(canvas, *panels, *texts, *keyboard);
    AddProgressPage(canvas, *panels, *texts);
    AddMessagePage(canvas, *panels, *texts);
    auto* watcher = canvas->AddComponent<KeyboardInput>();
    watcher->key = panels->keyboard;
    // These are the seven fields made with KeyboardField: two for signing in, four for registering
    // and one for the reset. The list copies the references, so it has to follow AddSignInPages,
    // and a new keyboard field must be added here for the watcher to know it.
    watcher->inputFields = {texts->loginemailIF, texts->loginpassIF, texts->usernameIF, texts->emailIF,
                            texts->passIF,       texts->confirmTF,   texts->resetIF};
}

}  // namespace tessel::scenes
