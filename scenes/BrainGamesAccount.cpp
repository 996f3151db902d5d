#include "scenes/BrainGamesAccount.h"

#include <array>
#include <string>

#include "app/ui/Builder.h"
#include "braingames/frame/account/KeyboardInput.h"
#include "braingames/frame/account/KeyboardScript.h"
#include "braingames/frame/account/Login.h"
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
constexpr glm::vec2 kPanelSize{720, 620};
const kit::Builder kAccountKit({0.0018f, 2.2f});
const kit::Builder kKeysKit({0.0014f, 1.6f});
constexpr std::array<const char*, 4> kKeyRows = {"1234567890", "qwertyuiop", "asdfghjkl@", "zxcvbnm._-"};

Entity* Page(const char* name, Entity* parent) {
    Entity* page = kAccountKit.Element(name, parent, kPanelSize);
    return page;
}

// A field that the keyboard types into; pressing it chooses it as the keyboard's target.
ui::InputField* Field(const std::string& name, Entity* parent, glm::vec2 at, const char* prompt,
                      ui::Text*& placeholder) {
    const glm::vec2 size{520, 64};
    Entity* object = kAccountKit.Element(name, parent, size, at);
    object->AddComponent<ui::Image>()->SetColor(kit::ColorsOf(kit::Tone::Surface).background);
    auto* input = object->AddComponent<ui::InputField>();
    ui::Text* text = kAccountKit.Label("Text", object, "", size - glm::vec2(24, 0), {0, 0},
                                       kit::TextRole::Body, kit::Tone::Surface);
    text->SetAlignment(ui::TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    placeholder = kAccountKit.Label("Placeholder", object, prompt, size - glm::vec2(24, 0), {0, 0},
                                    kit::TextRole::Body, kit::Tone::Hint);
    placeholder->SetAlignment(ui::TextAnchor::MiddleLeft);
    placeholder->SetRaycastTarget(false);
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    return input;
}

template <typename C>
void Button(const char* name, const char* words, Entity* parent, glm::vec2 at, C* handler,
            void (C::*member)()) {
    kAccountKit.TextButton(name, parent, words, {240, 70}, at, kit::TextRole::Label)
        ->onClick.Add(handler, member);
}

void AddLoginPage(Entity* canvas, WebPanelManager& panels, WebManager& texts, KeyboardScript& keyboard) {
    Entity* group = Page("LoginRegPanel", canvas);
    Entity* page = Page("LoginPanel", group);
    panels.loginRegPanel = platform::Ref<Entity>(group);
    panels.loginpanel = platform::Ref<Entity>(page);
    kAccountKit.Label("Title", page, "Sign in", {600, 80}, {0, 250}, kit::TextRole::Title,
                      kit::Tone::Backdrop);
    ui::Text* emailPrompt = nullptr;
    ui::Text* passwordPrompt = nullptr;
    ui::InputField* email = Field("EmailField", page, {0, 150}, WebManager::kEmailPrompt, emailPrompt);
    ui::InputField* password =
        Field("PasswordField", page, {0, 60}, WebManager::kLoginPasswordPrompt, passwordPrompt);
    texts.loginemailIF = platform::Ref<ui::InputField>(email);
    texts.loginpassIF = platform::Ref<ui::InputField>(password);
    texts.loginemailPlc = platform::Ref<ui::Text>(emailPrompt);
    texts.loginpassPlc = platform::Ref<ui::Text>(passwordPrompt);
    keyboard.emailTextField = texts.loginemailIF;
    keyboard.passTextField1 = texts.loginpassIF;
    keyboard.emailPlc = texts.loginemailPlc;
    keyboard.passBtnPlc = texts.loginpassPlc;
    // The fields choose the keyboard's target when pressed.
    for (auto [field, choose] :
         {std::pair{email, &KeyboardScript::EmailBtn}, std::pair{password, &KeyboardScript::PassBtn}}) {
        auto* press = field->entity()->AddComponent<ui::Button>();
        press->SetTargetGraphic(field->entity()->GetComponent<ui::Image>());
        press->onClick.Add(&keyboard, choose);
    }
    auto* login = page->AddComponent<Login>();
    login->EmailInput = texts.loginemailIF;
    login->PasswordInput = texts.loginpassIF;
    login->LoginPanel = panels.loginpanel;
    login->Key = panels.keyboard;
    Button("SignIn", "Sign in", page, {-140, -40}, login, &Login::login);
    Button("ClearFields", "Clear", page, {140, -40}, &texts, &WebManager::Back);
}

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
            if (Web* web = AccountWeb()) {
                web->logout();
            }
        });
}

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
        float x = -315;
        for (const char* key = row; *key; ++key) {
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
    panelSound->buttonAudioSource =
        platform::Ref<platform::AudioSource>(sounds->AddComponent<platform::AudioSource>());

    Entity* canvas = kAccountKit.WorldCanvas("AccountCanvas", nullptr, kPanelSize, kPanelPosition);
    canvas->SetEulerAngles({0.0f, kPanelYaw, 0.0f});
    kAccountKit.Panel("Backdrop", canvas, kPanelSize, {0, 0}, kit::Tone::Backdrop);
    auto* panels = canvas->AddComponent<WebPanelManager>();
    auto* texts = canvas->AddComponent<WebManager>();
    KeyboardScript* keyboard = nullptr;
    AddKeyboard(*panels, keyboard);
    AddLoginPage(canvas, *panels, *texts, *keyboard);
    AddProgressPage(canvas, *panels, *texts);
    AddMessagePage(canvas, *panels, *texts);
    auto* watcher = canvas->AddComponent<KeyboardInput>();
    watcher->key = panels->keyboard;
    watcher->inputFields = {texts->loginemailIF, texts->loginpassIF};
}

}  // namespace tessel::scenes
