/*
 * Builds the sign-in canvas with all its screens in code and finds them again later.
 * BuildSignInScreens registers the two item templates, creates an inactive root, lets one function
 * build each screen beneath it, and wakes the tree once the references are in place. Each function
 * adds the screen's component first, then its widgets, and wires the buttons to the component's
 * handlers. The loading screen and the dialog are built once and passed to the screens that use
 * them, so they must exist before those screens. Sibling order decides what lies on top and is
 * corrected at the end.
 */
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
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/GenderIcons.h"
#include "scenes/TrainingKeyboardPanels.h"
#include "scenes/TrainingScreenParts.h"
#include "training/platform/keyboard/FocusInputField.h"
#include "training/platform/keyboard/InputDate.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/localization/LanguageSelector.h"
#include "training/platform/localization/LanguageSelectorItem.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/localization/LocalizedLabel.h"
#include "training/platform/rig/CanvasRaycaster.h"
#include "training/platform/rig/ControllerRaycaster.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/ErrorLabel.h"
#include "training/platform/screens/LandingScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/screens/MainUI.h"
#include "training/platform/screens/MoodScreen.h"
#include "training/platform/screens/RegistrationScreen.h"
#include "training/platform/screens/SelectionLayout.h"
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
// This is the width of a page, of the viewport and of the step from one page to the next, so
// exactly one page fits the viewport at a time. The three uses must stay equal.
constexpr float kRegistrationPageWidth = 800;
// The viewport is centred at y 70, so a height of 330 makes it reach from -95 to 235 on the panel
// and leaves the space below for the error line and the buttons.
constexpr float kRegistrationPagesHeight = 330;
// A screen's title, its question or its greeting stays larger than its buttons.
constexpr kit::TextRole kHeadingWords = kit::TextRole::Title;

// Builds a text field in three layers: the image as background, the input field with its text and
// placeholder, and the interactive field that the screens hold. The result is the interactive
// field; its entity carries the other components too.
Mindloft::UI::InteractiveTextField* Field(const std::string& name, Entity* parent, glm::vec2 at,
                                          const char* hintKey, ui::InputField::ContentType type) {
    const glm::vec2 size{420, 50};
    Entity* object = Element(name, parent, at, size);
    object->AddComponent<ui::Image>();
    auto* input = object->AddComponent<Mindloft::UI::FocusInputField>();
    input->SetContentType(type);
    // The text is 20 units narrower than the field, 400 of 420, which leaves a margin of 10 on
    // each side. The placeholder has the same size and alignment, so typed words begin where the
    // hint began.
    ui::Text* text = Label("Text", object, {0, 0}, size - glm::vec2(20, 0), "", SmallWords());
    text->SetAlignment(ui::TextAnchor::MiddleLeft);
    // Neither the text nor the placeholder takes raycasts, so a press anywhere in the field lands
    // on its background.
    text->SetRaycastTarget(false);
    // Without a key the placeholder's words are set by whoever owns the field.
    ui::Text* placeholder =
        hintKey ? KeyLabel("Placeholder", object, {0, 0}, size - glm::vec2(20, 0), hintKey, SmallWords())
                : Label("Placeholder", object, {0, 0}, size - glm::vec2(20, 0), "", SmallWords());
    placeholder->SetAlignment(ui::TextAnchor::MiddleLeft);
    placeholder->SetColor(kit::ColorsOf(kit::Tone::Hint).text);
    placeholder->SetRaycastTarget(false);
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    auto* field = object->AddComponent<Mindloft::UI::InteractiveTextField>();
    // Set for each field made here, including the three parts of the birthday and the repeated
    // password.
    field->_notEmpty = true;
    // Addresses and passwords are typed in Latin letters, numbers in digits: no Chinese characters are
    // offered for them.
    field->_ignoreKeyboardExtension = type == ui::InputField::ContentType::EmailAddress ||
                                      type == ui::InputField::ContentType::Password ||
                                      type == ui::InputField::ContentType::IntegerNumber;
    return field;
}

// Builder for the language item's template. It has no parent and is returned inactive, so whoever
// places a copy has to activate it.
Entity* LanguageItem() {
    Entity* root = Element("LanguageItem", nullptr, {0, 0}, {300, 44});
    root->SetActive(false);
    root->AddComponent<ui::Image>()->SetColor(kit::Style::Surface);
    auto* button = root->AddComponent<ui::Button>();
    auto* label = root->AddComponent<TextLabel>();
    label->text =
        platform::Ref<ui::Text>(Label("Label", root, {0, 0}, {300, 44}, "", Kit().Size(kButtonWords)));
    auto* item = root->AddComponent<Mindloft::UI::LanguageSelectorItem>();
    // TextLabel is both a text to write and a graphic that takes a colour style, so the same
    // component fills both slots and no separate border is made.
    item->_label = platform::Ref<platform::Component>(label);
    item->_border = platform::Ref<platform::Component>(label);
    // The click handler holds a checked reference to the item, not a bare pointer, so a click that
    // arrives after the item is gone does nothing.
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

// Builds the dialog with empty title, message and button words, and stores references to them in
// the component so that they can be written for each question. Its buttons call the dialog, and it
// alone deals with the answer.
Dialog* BuildDialog(Entity* parent) {
    Entity* object = Element("Dialog", parent, {0, 0}, {800, 500});
    auto* dialog = object->AddComponent<Dialog>();
    Entity* backdrop = Element("Backdrop", object, {0, 0}, {800, 500});
    dialog->_backdrop = platform::Ref<ui::Image>(backdrop->AddComponent<ui::Image>());
    // Black at 60 % opacity leaves the screen behind dimly visible. The backdrop is created before
    // the box, so the box is drawn over it.
    dialog->_backdrop->SetColor(platform::Color(0.0f, 0.0f, 0.0f, 0.6f));
    Entity* box = Element("Box", object, {0, 0}, {560, 300});
    box->AddComponent<ui::Image>();
    dialog->_labelTitle =
        platform::Ref<ui::Text>(Label("Title", box, {0, 100}, {520, 60}, "", Kit().Size(kHeadingWords)));
    dialog->_labelMessage = platform::Ref<ui::Text>(
        Label("Message", box, {0, 10}, {520, 120}, "", Kit().Size(kit::TextRole::Body)));
    // Wide enough for the longest of the words they are given, finishing a workout.
    const glm::vec2 buttonSize{260, 56};
    // The buttons are centred at -140 and 140 and are 260 wide, so they cover -270 to -10 and 10
    // to 270. That leaves a gap of 20 between them and 10 at each edge of the 560 wide box; wider
    // buttons would need a wider box.
    dialog->_buttonNegative = platform::Ref<Mindloft::UI::GenericButton>(MakeButton(
        "Negative", box, {-140, -100}, buttonSize, nullptr, [dialog] { dialog->UI_ButtonNegative_Pressed(); },
        dialog, kButtonWords));
    dialog->_buttonSpacer = platform::Ref<Entity>(Element("Spacer", box, {0, -100}, {40, 56}));
    dialog->_buttonPositive = platform::Ref<Mindloft::UI::GenericButton>(MakeButton(
        "Positive", box, {140, -100}, buttonSize, nullptr, [dialog] { dialog->UI_ButtonPositive_Pressed(); },
        dialog, kButtonWords));
    return dialog;
}

// There is one loading screen for the whole canvas. Landing, login and registration each get a
// reference to it, and its opaque surface covers the full 800 by 500.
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

// Builds the language list and the two ways on, login and registration. The language items are not
// created here; the selector gets what it needs to make them.
LandingScreen* BuildLanding(Entity* parent, Onboarding::LoadingScreen* loading) {
    Entity* panel = Panel("Landing", parent);
    auto* landing = panel->AddComponent<LandingScreen>();
    landing->_loadingScreen = platform::Ref<Onboarding::LoadingScreen>(loading);
    KeyLabel("Title", panel, {0, 200}, {700, 60}, Keys::LABEL_LANGUAGE, Kit().Size(kHeadingWords));
    Entity* list = Element("Languages", panel, {0, 60}, {300, 140});
    auto* column = list->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 8;
    column->childForceExpandHeight = false;
    column->childControlWidth = false;  // the items keep their own size
    column->childControlHeight = false;
    auto* selector = list->AddComponent<Mindloft::UI::LanguageSelector>();
    // The list entity carries both the column layout and the selector, and is itself the parent
    // for the items, so the layout stacks whatever is put there.
    selector->_layout = platform::Ref<Entity>(list);
    // The selector knows its item only by template name, so that name has to be registered before
    // the selector asks for it.
    selector->_prefab = kLanguageItemTemplate;
    landing->_languageSelector = platform::Ref<Mindloft::UI::LanguageSelector>(selector);
    MakeButton(
        "Login", panel, {-130, -150}, {220, 60}, Keys::BUTTON_LOGIN,
        [landing] { landing->UI_ButtonLogin_Click(); }, landing, kButtonWords);
    MakeButton(
        "Register", panel, {130, -150}, {220, 60}, Keys::BUTTON_REGISTER,
        [landing] { landing->UI_ButtonRegister_Click(); }, landing, kButtonWords);
    return landing;
}

// Builds the login form: two fields, the tick box that reveals the password, a hidden error line
// and the two buttons. The component gets a reference to each part it reads or changes; the
// buttons are reached through their handlers alone.
LoginScreen* BuildLogin(Entity* parent, Onboarding::LoadingScreen* loading) {
    using ContentType = ui::InputField::ContentType;
    Entity* panel = Panel("Login", parent);
    auto* login = panel->AddComponent<LoginScreen>();
    login->_loadingScreen = platform::Ref<Onboarding::LoadingScreen>(loading);
    KeyLabel("Title", panel, {0, 200}, {700, 60}, Keys::LABEL_LOGIN, Kit().Size(kHeadingWords));
    login->_inputUsername = platform::Ref<Mindloft::UI::InteractiveTextField>(
        Field("Email", panel, {0, 110}, Keys::INPUT_USERNAME_EMAIL, ContentType::EmailAddress));
    auto* password = Field("Password", panel, {0, 40}, Keys::INPUT_PASSWORD, ContentType::Password);
    login->_inputPassword = platform::Ref<Mindloft::UI::InteractiveTextField>(password);
    // Both members refer to the same field, so what is done through one shows in the other.
    login->_textFieldPassword = login->_inputPassword;

    Entity* show = Element("ShowPassword", panel, {260, 40}, {50, 50});
    auto* background = show->AddComponent<ui::Image>();
    auto* toggle = show->AddComponent<ui::Toggle>();
    toggle->SetTargetGraphic(background);
    // The mark's name comes from the UI manager's constant, as it does for the other tick marks in
    // these screens. Use the constant for new ones too, so that all marks share one name.
    Entity* checkmark = Element(Onboarding::UIManager::kCheckmarkName, show, {0, 0}, {30, 30});
    auto* mark = checkmark->AddComponent<ui::Image>();
    mark->SetColor(kit::Style::PanelBackground);
    toggle->SetCheckGraphic(mark);
    platform::Ref<Mindloft::UI::InteractiveTextField> masked(password);
    // On reveals the password and off hides it again. The handler runs when the value changes, so
    // before the first press the field shows what its Password content type gives it. The checked
    // reference makes a change after the field is gone harmless.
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
    // The error line takes no space in the form until it is needed. The login component keeps the
    // reference, since the entity starts inactive.
    error->SetActive(false);
    login->_labelError = platform::Ref<ErrorLabel>(errorLabel);

    MakeButton(
        "Back", panel, {-130, -150}, {220, 60}, Keys::BUTTON_BACK, [login] { login->UI_ButtonBack_Click(); },
        login, kButtonWords);
    MakeButton(
        "LoginButton", panel, {130, -150}, {220, 60}, Keys::BUTTON_LOGIN,
        [login] { login->UI_ButtonLogin_Click(); }, login, kButtonWords);
    return login;
}

// Builds the greeting with its two buttons. The message is a plain label without a key, because
// the component writes it through _labelWelcome.
WelcomeScreen* BuildWelcome(Entity* parent) {
    Entity* panel = Panel("Welcome", parent);
    auto* welcome = panel->AddComponent<WelcomeScreen>();
    welcome->_labelWelcome =
        platform::Ref<ui::Text>(Label("Message", panel, {0, 80}, {700, 120}, "", Kit().Size(kHeadingWords)));
    // Both buttons go through one handler and are told apart by number: 0 continues and 1 logs
    // out. The numbers must agree with what UI_ButtonPressed expects.
    MakeButton(
        "Continue", panel, {130, -150}, {220, 60}, Keys::BUTTON_CONTINUE,
        [welcome] { welcome->UI_ButtonPressed(0); }, welcome, kButtonWords);
    MakeButton(
        "Logout", panel, {-130, -150}, {220, 60}, Keys::BUTTON_LOGOUT,
        [welcome] { welcome->UI_ButtonPressed(1); }, welcome, kButtonWords);
    return welcome;
}

// Builds a row of toggles of which at most one is on, and returns the items in order, so an item's
// position is the index of the answer. The label function is called once for each index while the
// row is built and is not kept, so it may refer to the caller's local data.
std::vector<platform::Ref<SelectableItem>> ChoiceRow(const std::string& name, Entity* parent, float y,
                                                     int count,
                                                     const std::function<std::string(int)>& label) {
    Entity* row = Element(name, parent, {0, y}, {700, 70});
    std::vector<platform::Ref<SelectableItem>> items;
    for (int i = 0; i < count; ++i) {
        // Centres the row for any count. With five choices x is (i - 2) * 130, which gives -260,
        // -130, 0, 130 and 260; each choice is 110 wide, so 20 units stay free between neighbours.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 130.0f;
        Entity* choice = Element(name + std::to_string(i), row, {x, 0}, {110, 60});
        auto* background = choice->AddComponent<ui::Image>();
        auto* toggle = choice->AddComponent<ui::Toggle>();
        toggle->SetTargetGraphic(background);
        auto* item = choice->AddComponent<SelectableItem>();
        item->_toggle = platform::Ref<ui::Toggle>(toggle);
        item->_label =
            platform::Ref<ui::Text>(Label("Label", choice, {0, 0}, {110, 60}, "", Kit().Size(kButtonWords)));
        // The label widget has to be assigned before this call, so that the item has a text to
        // write to.
        item->SetLabel(label(i));
        // The chosen answer is underlined.
        auto* mark = Element(Onboarding::UIManager::kCheckmarkName, choice, {0, -22}, {80, 8})
                         ->AddComponent<ui::Image>();
        mark->SetColor(kit::Style::PanelBackground);
        mark->SetRaycastTarget(false);
        toggle->SetCheckGraphic(mark);
        items.emplace_back(item);
    }
    // One answer per row.
    auto* group = row->AddComponent<ui::ToggleGroup>();
    // Switching off is allowed, so a row can stand with no answer and none has to be chosen in
    // advance.
    group->SetAllowSwitchOff(true);
    for (auto& item : items) {
        item->Component()->SetGroup(group);
    }
    return items;
}

// Builds the two questions, sleep and mood, each with a row of five choices, and one button that
// submits both. The component holds the rows as lists, so the order of the choices is part of the
// contract.
MoodScreen* BuildMood(Entity* parent) {
    Entity* panel = Panel("Mood", parent);
    auto* mood = panel->AddComponent<MoodScreen>();
    KeyLabel("SleepQuestion", panel, {0, 195}, {700, 60}, Keys::LABEL_SLEEP, Kit().Size(kHeadingWords));
    // Index 0 reads "5 h" and index 4 reads "9 h". The list holds positions, so whoever needs the
    // hours has to add 5 to the index.
    mood->_sleepButtons =
        ChoiceRow("Sleep", panel, 120, kSleepChoices, [](int i) { return std::to_string(i + 5) + " h"; });
    KeyLabel("MoodQuestion", panel, {0, 45}, {700, 60}, Keys::LABEL_MOOD, Kit().Size(kHeadingWords));
    const char* moods[kMoodChoices] = {":-((", ":-(", ":-|", ":-)", ":-))"};
    // The faces run from saddest to happiest, and their order fixes what each index means. The
    // array is captured by reference, which holds because ChoiceRow calls the function before it
    // returns.
    mood->_moodButtons = ChoiceRow("Mood", panel, -30, kMoodChoices, [&moods](int i) { return moods[i]; });
    auto* submit = MakeButton(
        "Submit", panel, {0, -150}, {260, 60}, Keys::BUTTON_CONTINUE, [mood] { mood->Submit(); }, mood,
        kButtonWords);
    // The component keeps the plain button inside the generic one.
    mood->_submitButton = platform::Ref<ui::Button>(submit->Component());
    return mood;
}

// A choice of the registration's lists: a toggle with its label, and an icon left of it when given.
Entity* RegistrationChoice() {
    // The profession grid's cells have this same size; change the two together.
    const glm::vec2 size{220, 60};
    Entity* root = Element("Choice", nullptr, {0, 0}, size);
    // The template stays inactive when it is returned, so a copy has to be activated by the code
    // that places it.
    root->SetActive(false);
    auto* background = root->AddComponent<ui::Image>();
    auto* toggle = root->AddComponent<ui::Toggle>();
    toggle->SetTargetGraphic(background);
    toggle->SetColors(kit::ButtonColors());
    auto* item = root->AddComponent<SelectableItem>();
    item->_toggle = platform::Ref<ui::Toggle>(toggle);
    ui::Text* label = Label("Label", root, {0, 0}, size - glm::vec2(16, 0), "", Kit().Size(kButtonWords));
    label->SetColor(kit::Style::ButtonText);
    label->SetRaycastTarget(false);
    item->_label = platform::Ref<ui::Text>(label);
    // With a width of 220 the icon is centred at -80 and covers -100 to -60, while the tick mark
    // is centred at 90 and covers 80 to 100. The label is centred between them.
    auto* icon = Element("Icon", root, {-size.x / 2 + 30, 0}, {40, 40})->AddComponent<ui::Image>();
    icon->SetColor(kit::Style::ButtonText);
    icon->SetRaycastTarget(false);
    // The icon is hidden until one is supplied, so choices without an icon show their words alone.
    // The item keeps the reference to it.
    icon->entity()->SetActive(false);
    item->_icon = platform::Ref<ui::Image>(icon);
    Entity* checkmark = Element(Onboarding::UIManager::kCheckmarkName, root, {size.x / 2 - 20, 0}, {20, 20});
    auto* mark = checkmark->AddComponent<ui::Image>();
    mark->SetColor(kit::Style::ButtonText);
    mark->SetRaycastTarget(false);
    toggle->SetCheckGraphic(mark);
    return root;
}

// A box the user ticks, with its localized words right of it.
SelectableItem* Checkbox(const std::string& name, Entity* parent, glm::vec2 at, const char* key) {
    // The row reaches from -280 to 280. The box covers -275 to -225 and the words -195 to 275,
    // which leaves 30 units between them.
    Entity* row = Element(name, parent, at, {560, 56});
    Entity* box = Element("Box", row, {-250, 0}, {50, 50});
    auto* background = box->AddComponent<ui::Image>();
    auto* toggle = box->AddComponent<ui::Toggle>();
    toggle->SetTargetGraphic(background);
    Entity* checkmark = Element(Onboarding::UIManager::kCheckmarkName, box, {0, 0}, {30, 30});
    auto* mark = checkmark->AddComponent<ui::Image>();
    mark->SetColor(kit::Style::PanelBackground);
    toggle->SetCheckGraphic(mark);
    // The item sits on the box, not on the row, and gets no label reference: the words beside it
    // are localized by their own label.
    auto* item = box->AddComponent<SelectableItem>();
    item->_toggle = platform::Ref<ui::Toggle>(toggle);
    ui::Text* words = KeyLabel("Label", row, {40, 0}, {470, 56}, key, Kit().Size(kButtonWords));
    words->SetAlignment(ui::TextAnchor::MiddleLeft);
    return item;
}

// A panel over the form with a text and its Close button.
Entity* TextPanel(const std::string& name, Entity* parent, const char* titleKey, const std::string& text,
                  std::function<void()> onClose, const platform::Object* owner) {
    Entity* panel = Panel(name, parent);
    KeyLabel("Title", panel, {0, 190}, {700, 60}, titleKey, 34);
    ui::Text* body = Label("Text", panel, {0, 30}, {680, 240}, text, SmallWords());
    body->SetAlignment(ui::TextAnchor::UpperLeft);
    MakeButton("Close", panel, {0, -180}, {260, 60}, Keys::BUTTON_OK, std::move(onClose), owner,
               kButtonWords);
    // The panel starts hidden. The owner shows it and hides it again from the close handler it
    // passed in.
    panel->SetActive(false);
    return panel;
}

// Creates a page at its place in the strip with its question on top. It does not add the page to
// the screen's list; the caller does that and must use the same index.
Entity* RegistrationPage(const std::string& name, Entity* strip, int index, const char* questionKey) {
    // Pages lie side by side, 800 units apart: page 0 is at x 0 and page 3 at 2400. Moving the
    // strip to -2400 brings page 3 into the viewport.
    Entity* page = Element(name, strip, {static_cast<float>(index) * kRegistrationPageWidth, 0},
                           {kRegistrationPageWidth, kRegistrationPagesHeight});
    // Two lines high: the closing page's words take two.
    KeyLabel("Question", page, {0, 125}, {700, 80}, questionKey, 32);
    return page;
}

// Turns a layout group into a list of choices by adding the selection component and a toggle group
// to the group's own entity. Exactly one of the two layouts should be given and the other should
// be null.
SelectionLayout* ChoiceLayout(Entity* page, platform::ui::HorizontalOrVerticalLayoutGroup* linear,
                              platform::ui::GridLayoutGroup* grid) {
    // The holder comes from the linear group when there is one and from the grid otherwise, so
    // passing null for both would dereference a null pointer.
    Entity* holder = linear ? linear->entity() : grid->entity();
    auto* layout = holder->AddComponent<SelectionLayout>();
    layout->_layoutLinear = platform::Ref<platform::ui::HorizontalOrVerticalLayoutGroup>(linear);
    layout->_layoutGrid = platform::Ref<platform::ui::GridLayoutGroup>(grid);
    // The choices are made later from this template name, which BuildSignInScreens registers
    // before it builds the form.
    layout->_prefab = kRegistrationChoiceTemplate;
    auto* group = holder->AddComponent<ui::ToggleGroup>();
    group->SetAllowSwitchOff(true);
    layout->_toggleGroup = platform::Ref<ui::ToggleGroup>(group);
    (void)page;
    return layout;
}

// Creates a row or a column, depending on the group type, with the same spacing and no resizing of
// its items. The type must have the child control and expand settings used below, as the
// horizontal and vertical groups have.
template <class Group>
Group* LinearChoices(Entity* page, glm::vec2 at, glm::vec2 size) {
    Entity* list = Element("Choices", page, at, size);
    auto* group = list->AddComponent<Group>();
    group->spacing = 16;
    group->childControlWidth = false;  // the items keep their own size
    group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = ui::TextAnchor::MiddleCenter;
    return group;
}

// Three digit fields and two separators; the date input gives the fields their kinds, placeholders and
// widths in the order the locale writes dates. The words inside a field stretch with it.
void BuildBirthday(Entity* page, RegistrationScreen* screen) {
    using ContentType = ui::InputField::ContentType;
    auto* date = page->AddComponent<Mindloft::UI::InputDate>();
    date->_registrationManager = platform::Ref<RegistrationScreen>(screen);
    const char* names[] = {"First", "Second", "Third"};
    const float xs[] = {-190, -30, 160};
    for (size_t i = 0; i < 3; ++i) {
        // No hint key is passed, so the placeholder starts empty and the date input can write the
        // right one for each position.
        auto* field = Field(names[i], page, {xs[i], 20}, nullptr, ContentType::IntegerNumber);
        for (const char* part : {"Text", "Placeholder"}) {
            // The parts are found by the names that Field gives them. Renaming "Text" or
            // "Placeholder" there would make this lookup fail.
            auto* rect = field->entity()->FindChild(part)->GetComponent<ui::RectTransform>();
            // Anchored to the field's corners, the words take their size from the field, and the
            // size delta becomes a difference: -20 leaves 10 units free on each side. A field
            // narrowed to 120 then has words 100 wide, where a fixed 400 would stick out.
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({-20, 0});
        }
        // The slots go by position on the screen, left to right, not by day, month or year.
        date->_inputs[i] = platform::Ref<Mindloft::UI::InteractiveTextField>(field);
    }
    const std::pair<const char*, float> separators[] = {{"Separator1", -110}, {"Separator2", 50}};
    for (const auto& [name, x] : separators) {
        date->_separators.emplace_back(Label(name, page, {x, 20}, {30, 50}, "/", SmallWords()));
    }
}

// Builds the last page: two tick boxes, two buttons that open the legal texts, and the texts
// themselves. It needs the page for the form's parts and the panel for the texts.
void BuildConfirmation(Entity* page, Entity* panel, RegistrationScreen* screen) {
    SelectableItem* agreement = Checkbox("Agreement", page, {0, 40}, Keys::LABEL_TERMS);
    // The handler drops the new value and only tells the screen that something changed; the screen
    // has the checkbox itself in userAgreementCheckbox. The newsletter box works in the same way.
    agreement->Component()->onValueChanged.Add([screen](bool) { screen->CheckAgreement(); }, screen);
    screen->userAgreementCheckbox = platform::Ref<SelectableItem>(agreement);
    SelectableItem* newsletter = Checkbox("Newsletter", page, {0, -25}, Keys::TOGGLE_PROMOTIONS);
    newsletter->Component()->onValueChanged.Add([screen](bool) { screen->CheckNewsletter(); }, screen);
    screen->newsletterCheckbox = platform::Ref<SelectableItem>(newsletter);
    MakeButton(
        "Terms", page, {-165, -95}, {300, 56}, Keys::BUTTON_TERMS, [screen] { screen->ShowUserAgreement(); },
        screen, kButtonWords);
    MakeButton(
        "Privacy", page, {165, -95}, {300, 56}, Keys::BUTTON_PRIVACY,
        [screen] { screen->ShowPrivacyPolicy(); }, screen, kButtonWords);
    // Both text panels are children of the whole registration panel and not of the page. Inside
    // the page they would be clipped to the viewport's height of 330 and would move with the
    // strip.
    screen->userAgreementPanel = platform::Ref<Entity>(TextPanel(
        "UserAgreement", panel, Keys::BUTTON_TERMS,
        "Tessel Training is a set of games for the mind. Your results are kept with your account so that "
        "you can follow your progress. You can ask for your account to be deleted at any time.",
        [screen] { screen->CloseUserAgreement(); }, screen));
    screen->privacyPolicyPanel = platform::Ref<Entity>(TextPanel(
        "PrivacyPolicy", panel, Keys::BUTTON_PRIVACY,
        "We keep your name, e-mail address, date of birth and the answers of this form to run your "
        "training. We share them with no one. News and offers come only when you ask for them.",
        [screen] { screen->ClosePrivacyPolicy(); }, screen));
}

// Builds the registration as a strip of nine pages behind a clipped viewport, with the counter,
// error line and buttons fixed outside it. Pages are added to the list in the order of their
// index, and that order is the order of the form.
RegistrationScreen* BuildRegistration(Entity* parent, Onboarding::LoadingScreen* loading, Dialog* dialog) {
    using ContentType = ui::InputField::ContentType;
    using Mindloft::UI::InteractiveTextField;
    using platform::Ref;
    Entity* panel = Panel("Registration", parent);
    auto* screen = panel->AddComponent<RegistrationScreen>();
    screen->loadingScreen = Ref<Onboarding::LoadingScreen>(loading);
    screen->_dialog = Ref<Dialog>(dialog);

    Entity* viewport =
        Element("Viewport", panel, {0, 70}, {kRegistrationPageWidth, kRegistrationPagesHeight});
    // The clip hides the neighbouring pages, which lie in the same strip to the left and right of
    // the current one.
    viewport->AddComponent<ui::RectClip>();
    Entity* strip = Element("Pages", viewport, {0, 0}, {kRegistrationPageWidth, kRegistrationPagesHeight});
    screen->pagesParent = Ref<Entity>(strip);

    // Makes a page with one text field and returns the field. The index sets the page's place in
    // the strip while the call order sets its place in the list, so calls must follow the index
    // without gaps.
    auto textPage = [&](const char* name, int index, const char* question, const char* hint,
                        ContentType type) {
        Entity* page = RegistrationPage(name, strip, index, question);
        screen->pages.emplace_back(page);
        return Ref<InteractiveTextField>(Field("Input", page, {0, 20}, hint, type));
    };
    screen->_inputNameFirst =
        textPage("FirstName", 0, Keys::LABEL_REGISTER_NAME_FIRST, Keys::INPUT_ANSWER_TYPE, ContentType::Name);
    screen->_inputNameLast =
        textPage("LastName", 1, Keys::LABEL_REGISTER_NAME_LAST, Keys::INPUT_ANSWER_TYPE, ContentType::Name);
    screen->_inputEmail =
        textPage("Email", 2, Keys::LABEL_REGISTER_EMAIL, Keys::INPUT_EMAIL_TYPE, ContentType::EmailAddress);
    screen->_inputPassword = textPage("Password", 3, Keys::LABEL_REGISTER_PASSWORD, Keys::INPUT_PASSWORD_TYPE,
                                      ContentType::Password);
    // The page just added is the last in the list, so this must stay directly after the password
    // page and before the next one is added.
    Entity* passwordPage = screen->pages.back().Get();
    // The first field moves up from 20 to 45 to make room for the second at -20. Both are 50 high,
    // so they cover 20 to 70 and -45 to 5, with 15 units between them.
    screen->_inputPassword->entity()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 45});
    screen->_inputPasswordConfirm = Ref<InteractiveTextField>(
        Field("Confirm", passwordPage, {0, -20}, Keys::INPUT_PASSWORD_CONFIRM, ContentType::Password));

    Entity* birthday = RegistrationPage("Birthday", strip, 4, Keys::LABEL_REGISTER_BIRTHDAY);
    screen->pages.emplace_back(birthday);
    BuildBirthday(birthday, screen);

    Entity* gender = RegistrationPage("Gender", strip, 5, Keys::LABEL_REGISTER_GENDER);
    screen->pages.emplace_back(gender);
    // Three choices of 220 with two gaps of 16 take 692 units, which fits the width of 720.
    screen->_layoutGenders = Ref<SelectionLayout>(
        ChoiceLayout(gender, LinearChoices<ui::HorizontalLayoutGroup>(gender, {0, 10}, {720, 80}), nullptr));
    screen->genderMaleIcon = GenderMaleIcon();
    screen->genderFemaleIcon = GenderFemaleIcon();
    screen->genderOtherIcon = GenderOtherIcon();

    Entity* education = RegistrationPage("Education", strip, 6, Keys::LABEL_REGISTER_EDUCATION);
    screen->pages.emplace_back(education);
    screen->_layoutEducation = Ref<SelectionLayout>(ChoiceLayout(
        education, LinearChoices<ui::VerticalLayoutGroup>(education, {0, -15}, {300, 200}), nullptr));

    Entity* profession = RegistrationPage("Profession", strip, 7, Keys::LABEL_REGISTER_JOB);
    screen->pages.emplace_back(profession);
    Entity* gridObject = Element("Choices", profession, {0, -15}, {720, 200});
    auto* grid = gridObject->AddComponent<ui::GridLayoutGroup>();
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns of 220 with two gaps of 12 take 684 of the 720 units; a fourth column would
    // not fit.
    grid->constraintCount = 3;
    grid->spacing = {12, 12};
    grid->cellSize = {220, 60};
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    screen->_layoutProfessions = Ref<SelectionLayout>(ChoiceLayout(profession, nullptr, grid));

    Entity* confirmation = RegistrationPage("Confirmation", strip, 8, Keys::LABEL_REGISTER_FINISH);
    screen->pages.emplace_back(confirmation);
    BuildConfirmation(confirmation, panel, screen);

    ui::Text* counter = Label("Counter", panel, {330, 215}, {100, 40}, "", SmallWords());
    counter->SetAlignment(ui::TextAnchor::MiddleRight);
    screen->_labelCounter = Ref<ui::Text>(counter);

    // The line covers y -150 to -110, between the viewport's lower edge at -95 and the top of the
    // buttons at -165, so a message covers neither the page nor the buttons.
    Entity* error = Element("Error", panel, {0, -130}, {700, 40});
    auto* errorLabel = error->AddComponent<ErrorLabel>();
    ui::Text* errorText = Label("Text", error, {0, 0}, {700, 40}, "", SmallWords());
    errorText->SetColor(kit::ColorsOf(kit::Tone::Error).text);
    errorLabel->_label = Ref<ui::Text>(errorText);
    error->SetActive(false);
    screen->_errorLabel = Ref<ErrorLabel>(errorLabel);

    const glm::vec2 buttonSize{220, 60};
    // Returns the plain button of the generic one, because the screen keeps these references to
    // show, hide and enable them.
    auto button = [&](const char* name, float x, const char* key, std::function<void()> onClick) {
        return Ref<ui::Button>(
            MakeButton(name, panel, {x, -195}, buttonSize, key, std::move(onClick), screen, kButtonWords)
                ->Component());
    };
    // The first two buttons share one place on the left and the same words, and the next two share
    // one place on the right. Only one of each pair can be seen at a time, so whoever changes the
    // page has to switch between them.
    screen->backHomeButton =
        button("BackHome", -200, Keys::BUTTON_BACK, [screen] { screen->UI_ButtonExit_Click(); });
    screen->previousPageButton =
        button("Previous", -200, Keys::BUTTON_BACK, [screen] { screen->PreviousScreen(); });
    screen->nextPageButton = button("Next", 200, Keys::BUTTON_CONTINUE, [screen] { screen->NextScreen(); });
    screen->joinButton = button("Join", 200, Keys::BUTTON_JOIN, [screen] { screen->SubmitRegistration(); });
    // Join is held back twice: it is hidden, and it cannot be pressed even once shown until it is
    // made interactable.
    screen->joinButton->entity()->SetActive(false);
    screen->joinButton->SetInteractable(false);
    // The agreement and privacy texts lie over the form.
    screen->userAgreementPanel->SetAsLastSibling();
    screen->privacyPolicyPanel->SetAsLastSibling();
    return screen;
}

}  // namespace

// Collects the screens from the living scene, for code that did not build them. When there is no
// root the result comes back with its members at their defaults, so callers should check root
// first.
SignInScreens SignInScreens::Find() {
    SignInScreens screens;
    Entity* root = platform::FindEntity(kSignInRootName);
    if (!root) {
        return screens;
    }
    screens.root = root;
    // The search is told to include inactive objects, because screens are normally switched off
    // while another one shows.
    screens.dialog = root->GetComponentInChildren<Dialog>(true);
    screens.loading = root->GetComponentInChildren<Onboarding::LoadingScreen>(true);
    screens.landing = root->GetComponentInChildren<LandingScreen>(true);
    screens.login = root->GetComponentInChildren<LoginScreen>(true);
    screens.welcome = root->GetComponentInChildren<WelcomeScreen>(true);
    screens.mood = root->GetComponentInChildren<MoodScreen>(true);
    screens.registration = root->GetComponentInChildren<RegistrationScreen>(true);
    screens.keyboard = root->GetComponentInChildren<Mindloft::UI::KeyboardManager>(true);
    screens.languages = root->GetComponentInChildren<Mindloft::UI::LanguageSelector>(true);
    screens.uiManager = root->GetComponentInChildren<Onboarding::UIManager>(true);
    return screens;
}

SignInScreens BuildSignInScreens() {
    // Both templates are registered before any screen is built, since the language selector and
    // the choice layouts refer to them by name.
    platform::TemplateRegistry::Register(kLanguageItemTemplate, LanguageItem);
    platform::TemplateRegistry::Register(kRegistrationChoiceTemplate, RegistrationChoice);

    SignInScreens screens;
    Entity* root = Element(kSignInRootName, nullptr, {0, 0}, {800, 500});
    // The root stays inactive until everything below it is built and wired, so no component wakes
    // with its references still empty.
    root->SetActive(false);
    // Places the canvas 1.5 m above the floor and 2 m ahead. The kit's reading distance is also 2
    // m; if one changes, the other has to follow, or the words will have the wrong size for where
    // the canvas stands.
    root->SetPosition({0.0f, 1.5f, 2.0f});
    root->SetLocalScale(glm::vec3(kCanvasScale));
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::GraphicRaycaster>();
    // The programme's controllers point at it.
    root->AddComponent<CanvasRaycaster>();
    root->AddComponent<ControllerRaycaster>();
    kit::MarkReadingDistance(*root, Kit().GetReading().distanceMetres);
    root->AddComponent<MainUI>();
    screens.root = root;
    screens.uiManager = root->AddComponent<Onboarding::UIManager>();
    screens.keyboard = BuildKeyboardPanels(root);

    // The loading screen comes first because landing, login and registration take it as an
    // argument.
    screens.loading = BuildLoadingScreen(root);
    screens.landing = BuildLanding(root, screens.loading);
    // The selector was created inside the landing screen and is taken from there, so landing must
    // be built before this.
    screens.languages = screens.landing->_languageSelector.Get();
    screens.login = BuildLogin(root, screens.loading);
    screens.welcome = BuildWelcome(root);
    screens.mood = BuildMood(root);
    // The dialog and the loading screen lie over every screen.
    screens.dialog = BuildDialog(root);
    screens.registration = BuildRegistration(root, screens.loading, screens.dialog);
    // The dialog had to exist before the registration that uses it, so the registration lies over
    // it until this moves it to the end. The loading screen goes last and so covers the dialog as
    // well.
    screens.dialog->entity()->SetAsLastSibling();
    screens.loading->entity()->SetAsLastSibling();

    // The tree is woken as a whole and the screens are switched off afterwards, so they go off
    // with the root already active. On return all seven are off, and one has to be enabled before
    // the user sees a screen.
    root->SetActive(true);
    screens.landing->Enable(false);
    screens.login->Enable(false);
    screens.welcome->Enable(false);
    screens.mood->Enable(false);
    // Registration and loading are switched off through their entities, while the others go
    // through their own Enable.
    screens.registration->entity()->SetActive(false);
    screens.dialog->Enable(false);
    screens.loading->entity()->SetActive(false);
    return screens;
}

}  // namespace tessel::scenes
