#include "scenes/TrainingSignInScreens.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/Builder.h"
#include "app/ui/ReadingDistance.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/TrainingScreenParts.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/localization/LanguageSelector.h"
#include "training/platform/localization/LanguageSelectorItem.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/localization/LocalizedLabel.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/ErrorLabel.h"
#include "training/platform/screens/LandingScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/screens/MainUI.h"
#include "training/platform/screens/MoodScreen.h"
#include "training/platform/screens/UIManager.h"
#include "training/platform/screens/WelcomeScreen.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/ui/GenericButton.h"
#include "training/platform/ui/SelectableItem.h"

namespace tessel::scenes {
namespace {

using namespace screenparts;

using platform::Entity;
namespace ui = platform::ui;
namespace Keys = Mindloft::LocalizationKeys;

constexpr int kSleepChoices = 5;  // 5 to 9 hours
constexpr int kMoodChoices = 5;   // mood types 1 to 5

Mindloft::UI::InteractiveTextField* Field(const std::string& name, Entity* parent, glm::vec2 at,
                                          const char* hintKey, ui::InputField::ContentType type) {
    const glm::vec2 size{420, 50};
    Entity* object = Element(name, parent, at, size);
    object->AddComponent<ui::Image>();
    auto* input = object->AddComponent<ui::InputField>();
    input->SetContentType(type);
    ui::Text* text = Label("Text", object, {0, 0}, size - glm::vec2(20, 0), "", SmallWords());
    text->SetAlignment(ui::TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    ui::Text* placeholder =
        KeyLabel("Placeholder", object, {0, 0}, size - glm::vec2(20, 0), hintKey, SmallWords());
    placeholder->SetAlignment(ui::TextAnchor::MiddleLeft);
    placeholder->SetColor(kit::ColorsOf(kit::Tone::Hint).text);
    placeholder->SetRaycastTarget(false);
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    return object->AddComponent<Mindloft::UI::InteractiveTextField>();
}

Entity* LanguageItem() {
    Entity* root = Element("LanguageItem", nullptr, {0, 0}, {300, 44});
    root->SetActive(false);
    root->AddComponent<ui::Image>()->SetColor(kit::Style::Surface);
    auto* button = root->AddComponent<ui::Button>();
    auto* label = root->AddComponent<TextLabel>();
    label->text = platform::Ref<ui::Text>(Label("Label", root, {0, 0}, {300, 44}, "", SmallWords()));
    auto* item = root->AddComponent<Mindloft::UI::LanguageSelectorItem>();
    item->_label = platform::Ref<platform::Component>(label);
    item->_border = platform::Ref<platform::Component>(label);
    platform::Ref<Mindloft::UI::LanguageSelectorItem> pressed(item);
    button->onClick.Add(
        [pressed] {
            if (pressed) {
                pressed->UI_Button_Click();
            }
        },
        item);
    return root;
}

Dialog* BuildDialog(Entity* parent) {
    Entity* object = Element("Dialog", parent, {0, 0}, {800, 500});
    auto* dialog = object->AddComponent<Dialog>();
    Entity* backdrop = Element("Backdrop", object, {0, 0}, {800, 500});
    dialog->_backdrop = platform::Ref<ui::Image>(backdrop->AddComponent<ui::Image>());
    dialog->_backdrop->SetColor(platform::Color(0.0f, 0.0f, 0.0f, 0.6f));
    Entity* box = Element("Box", object, {0, 0}, {560, 300});
    box->AddComponent<ui::Image>();
    dialog->_labelTitle = platform::Ref<ui::Text>(Label("Title", box, {0, 100}, {520, 50}, "", 30));
    dialog->_labelMessage = platform::Ref<ui::Text>(Label("Message", box, {0, 20}, {520, 100}, ""));
    dialog->_buttonNegative = platform::Ref<Mindloft::UI::GenericButton>(MakeButton(
        "Negative", box, {-130, -100}, {220, 56}, nullptr, [dialog] { dialog->UI_ButtonNegative_Pressed(); },
        dialog));
    dialog->_buttonSpacer = platform::Ref<Entity>(Element("Spacer", box, {0, -100}, {40, 56}));
    dialog->_buttonPositive = platform::Ref<Mindloft::UI::GenericButton>(MakeButton(
        "Positive", box, {130, -100}, {220, 56}, nullptr, [dialog] { dialog->UI_ButtonPositive_Pressed(); },
        dialog));
    return dialog;
}

Onboarding::LoadingScreen* BuildLoadingScreen(Entity* parent) {
    Entity* object = Element("Loading", parent, {0, 0}, {800, 500});
    object->AddComponent<ui::Image>()->SetColor(kit::Style::Surface);
    auto* loading = object->AddComponent<Onboarding::LoadingScreen>();
    auto* icon = Element("Icon", object, {0, 40}, {80, 80})->AddComponent<ui::Image>();
    icon->SetColor(kit::Style::PanelBackground);
    loading->loadingIcon = platform::Ref<ui::Image>(icon);
    loading->loadingMessage = platform::Ref<ui::Text>(Label("Message", object, {0, -50}, {600, 50}, "", 26));
    return loading;
}

LandingScreen* BuildLanding(Entity* parent, Onboarding::LoadingScreen* loading) {
    Entity* panel = Panel("Landing", parent);
    auto* landing = panel->AddComponent<LandingScreen>();
    landing->_loadingScreen = platform::Ref<Onboarding::LoadingScreen>(loading);
    KeyLabel("Title", panel, {0, 200}, {700, 60}, Keys::LABEL_LANGUAGE, 34);
    Entity* list = Element("Languages", panel, {0, 60}, {300, 140});
    auto* column = list->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 8;
    column->childForceExpandHeight = false;
    column->childControlWidth = false;  // the items keep their own size
    column->childControlHeight = false;
    auto* selector = list->AddComponent<Mindloft::UI::LanguageSelector>();
    selector->_layout = platform::Ref<Entity>(list);
    selector->_prefab = kLanguageItemTemplate;
    landing->_languageSelector = platform::Ref<Mindloft::UI::LanguageSelector>(selector);
    MakeButton(
        "Login", panel, {-130, -150}, {220, 60}, Keys::BUTTON_LOGIN,
        [landing] { landing->UI_ButtonLogin_Click(); }, landing);
    MakeButton(
        "Register", panel, {130, -150}, {220, 60}, Keys::BUTTON_REGISTER,
        [landing] { landing->UI_ButtonRegister_Click(); }, landing);
    return landing;
}

LoginScreen* BuildLogin(Entity* parent, Onboarding::LoadingScreen* loading) {
    using ContentType = ui::InputField::ContentType;
    Entity* panel = Panel("Login", parent);
    auto* login = panel->AddComponent<LoginScreen>();
    login->_loadingScreen = platform::Ref<Onboarding::LoadingScreen>(loading);
    KeyLabel("Title", panel, {0, 200}, {700, 60}, Keys::LABEL_LOGIN, 34);
    login->_inputUsername = platform::Ref<Mindloft::UI::InteractiveTextField>(
        Field("Email", panel, {0, 110}, Keys::INPUT_USERNAME_EMAIL, ContentType::EmailAddress));
    auto* password = Field("Password", panel, {0, 40}, Keys::INPUT_PASSWORD, ContentType::Password);
    login->_inputPassword = platform::Ref<Mindloft::UI::InteractiveTextField>(password);
    login->_textFieldPassword = login->_inputPassword;

    Entity* show = Element("ShowPassword", panel, {260, 40}, {50, 50});
    auto* background = show->AddComponent<ui::Image>();
    auto* toggle = show->AddComponent<ui::Toggle>();
    toggle->SetTargetGraphic(background);
    Entity* checkmark = Element(Onboarding::UIManager::kCheckmarkName, show, {0, 0}, {30, 30});
    auto* mark = checkmark->AddComponent<ui::Image>();
    mark->SetColor(kit::Style::PanelBackground);
    toggle->SetCheckGraphic(mark);
    platform::Ref<Mindloft::UI::InteractiveTextField> masked(password);
    toggle->onValueChanged.Add(
        [masked](bool reveal) {
            if (!masked) {
                return;
            }
            if (reveal) {
                masked->RevealInput();
            } else {
                masked->HideInput();
            }
        },
        password);
    login->_togglePassword = platform::Ref<ui::Toggle>(toggle);

    Entity* error = Element("Error", panel, {0, -30}, {700, 40});
    auto* errorLabel = error->AddComponent<ErrorLabel>();
    ui::Text* errorText = Label("Text", error, {0, 0}, {700, 40}, "", SmallWords());
    errorText->SetColor(kit::ColorsOf(kit::Tone::Error).text);
    errorLabel->_label = platform::Ref<ui::Text>(errorText);
    error->SetActive(false);
    login->_labelError = platform::Ref<ErrorLabel>(errorLabel);

    MakeButton(
        "Back", panel, {-130, -150}, {220, 60}, Keys::BUTTON_BACK, [login] { login->UI_ButtonBack_Click(); },
        login);
    MakeButton(
        "LoginButton", panel, {130, -150}, {220, 60}, Keys::BUTTON_LOGIN,
        [login] { login->UI_ButtonLogin_Click(); }, login);
    return login;
}

WelcomeScreen* BuildWelcome(Entity* parent) {
    Entity* panel = Panel("Welcome", parent);
    auto* welcome = panel->AddComponent<WelcomeScreen>();
    welcome->_labelWelcome = platform::Ref<ui::Text>(Label("Message", panel, {0, 80}, {700, 120}, "", 32));
    MakeButton(
        "Continue", panel, {130, -150}, {220, 60}, Keys::BUTTON_CONTINUE,
        [welcome] { welcome->UI_ButtonPressed(0); }, welcome);
    MakeButton(
        "Logout", panel, {-130, -150}, {220, 60}, Keys::BUTTON_LOGOUT,
        [welcome] { welcome->UI_ButtonPressed(1); }, welcome);
    return welcome;
}

std::vector<platform::Ref<SelectableItem>> ChoiceRow(const std::string& name, Entity* parent, float y,
                                                     int count,
                                                     const std::function<std::string(int)>& label) {
    Entity* row = Element(name, parent, {0, y}, {700, 70});
    std::vector<platform::Ref<SelectableItem>> items;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 130.0f;
        Entity* choice = Element(name + std::to_string(i), row, {x, 0}, {110, 60});
        auto* background = choice->AddComponent<ui::Image>();
        auto* toggle = choice->AddComponent<ui::Toggle>();
        toggle->SetTargetGraphic(background);
        auto* item = choice->AddComponent<SelectableItem>();
        item->_toggle = platform::Ref<ui::Toggle>(toggle);
        item->_label = platform::Ref<ui::Text>(Label("Label", choice, {0, 0}, {110, 60}, "", SmallWords()));
        item->SetLabel(label(i));
        items.emplace_back(item);
    }
    // One answer per row.
    auto* group = row->AddComponent<ui::ToggleGroup>();
    group->SetAllowSwitchOff(true);
    for (auto& item : items) {
        item->Component()->SetGroup(group);
    }
    return items;
}

MoodScreen* BuildMood(Entity* parent) {
    Entity* panel = Panel("Mood", parent);
    auto* mood = panel->AddComponent<MoodScreen>();
    KeyLabel("SleepQuestion", panel, {0, 190}, {700, 40}, Keys::LABEL_SLEEP, 26);
    mood->_sleepButtons =
        ChoiceRow("Sleep", panel, 130, kSleepChoices, [](int i) { return std::to_string(i + 5) + " h"; });
    KeyLabel("MoodQuestion", panel, {0, 50}, {700, 40}, Keys::LABEL_MOOD, 26);
    const char* moods[kMoodChoices] = {":-((", ":-(", ":-|", ":-)", ":-))"};
    mood->_moodButtons = ChoiceRow("Mood", panel, -10, kMoodChoices, [&moods](int i) { return moods[i]; });
    auto* submit = MakeButton(
        "Submit", panel, {0, -150}, {260, 60}, Keys::BUTTON_CONTINUE, [mood] { mood->Submit(); }, mood);
    mood->_submitButton = platform::Ref<ui::Button>(submit->Component());
    return mood;
}

}  // namespace

SignInScreens SignInScreens::Find() {
    SignInScreens screens;
    Entity* root = platform::FindEntity(kSignInRootName);
    if (!root) {
        return screens;
    }
    screens.root = root;
    screens.dialog = root->GetComponentInChildren<Dialog>(true);
    screens.loading = root->GetComponentInChildren<Onboarding::LoadingScreen>(true);
    screens.landing = root->GetComponentInChildren<LandingScreen>(true);
    screens.login = root->GetComponentInChildren<LoginScreen>(true);
    screens.welcome = root->GetComponentInChildren<WelcomeScreen>(true);
    screens.mood = root->GetComponentInChildren<MoodScreen>(true);
    screens.keyboard = root->GetComponentInChildren<Mindloft::UI::KeyboardManager>(true);
    screens.languages = root->GetComponentInChildren<Mindloft::UI::LanguageSelector>(true);
    screens.uiManager = root->GetComponentInChildren<Onboarding::UIManager>(true);
    return screens;
}

SignInScreens BuildSignInScreens() {
    platform::TemplateRegistry::Register(kLanguageItemTemplate, LanguageItem);

    SignInScreens screens;
    Entity* root = Element(kSignInRootName, nullptr, {0, 0}, {800, 500});
    root->SetActive(false);
    root->SetPosition({0.0f, 1.5f, 2.0f});
    root->SetLocalScale(glm::vec3(kCanvasScale));
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::GraphicRaycaster>();
    kit::MarkReadingDistance(*root, Kit().GetReading().distanceMetres);
    root->AddComponent<MainUI>();
    screens.root = root;
    screens.uiManager = root->AddComponent<Onboarding::UIManager>();
    screens.keyboard = Entity::Create("Keyboard", root)->AddComponent<Mindloft::UI::KeyboardManager>();

    screens.loading = BuildLoadingScreen(root);
    screens.landing = BuildLanding(root, screens.loading);
    screens.languages = screens.landing->_languageSelector.Get();
    screens.login = BuildLogin(root, screens.loading);
    screens.welcome = BuildWelcome(root);
    screens.mood = BuildMood(root);
    // The dialog and the loading screen lie over every screen.
    screens.dialog = BuildDialog(root);
    screens.loading->entity()->SetAsLastSibling();

    root->SetActive(true);
    screens.landing->Enable(false);
    screens.login->Enable(false);
    screens.welcome->Enable(false);
    screens.mood->Enable(false);
    screens.dialog->Enable(false);
    screens.loading->entity()->SetActive(false);
    return screens;
}

}  // namespace tessel::scenes
