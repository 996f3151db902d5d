/*
 * Builds the training programme's home screen and what opens from it: four tabs under a bar, the
 * game details, the results screen and the pause menu. BuildHomeScreens registers the card and
 * label templates, builds the parts inactive, wires them to each other and to the dialog and
 * loading screen of the sign-in screens, and leaves the home screen hidden. Small helpers make the
 * repeated parts, such as score boxes, settings rows and cards, and return the component that the
 * screens keep. Presses run from a button's callback to a method of the owning screen.
 * HomeScreens::Find collects the same screens again from a world that already has them.
 */
#include "scenes/TrainingHomeScreens.h"

#include <array>
#include <functional>
#include <string>

#include "app/ui/Builder.h"
#include "app/ui/ReadingDistance.h"
#include "app/ui/Style.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/TrainingScreenParts.h"
#include "scenes/TrainingSignInScreens.h"
#include "training/platform/charts/ChartLayouts.h"
#include "training/platform/charts/ChartLines.h"
#include "training/platform/charts/ChartSpider.h"
#include "training/platform/charts/ChartTemplates.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/CognitiveSkillsPanel.h"
#include "training/platform/screens/DailyWorkoutTab.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/GameButton.h"
#include "training/platform/screens/GameButtonConfig.h"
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
#include "training/platform/screens/TabBarButton.h"
#include "training/platform/screens/TabProfile.h"
#include "training/platform/ui/GenericButton.h"
#include "training/platform/ui/TextureFitter.h"
#include "training/platform/ui/ThemedKinds.h"

namespace tessel::scenes {
namespace {

using namespace screenparts;

using platform::Entity;
namespace ui = platform::ui;
namespace Keys = Mindloft::LocalizationKeys;

constexpr float kBarY = 212;
// Four buttons with gaps of 8 take 4 * 186 + 3 * 8 = 768 of the bar's 800 units. A wider button or
// a fifth tab no longer fits.
constexpr glm::vec2 kTabButtonSize{186, 58};
// The tab area lies under the bar.
constexpr glm::vec2 kTabAreaSize{800, 420};
// The area's upper edge is at -40 + 210 = 170, and the bar, 76 high around 212, ends at 174. This
// leaves 4 units between them.
constexpr float kTabAreaY = -40;
// Applied to the entity around a chart, so it enlarges the words and lines together. A chart laid
// out 90 wide takes 157.5 units of the screen.
constexpr float kChartScale = 1.75f;
// Used twice in BuildPause, for where the menu stands and for the distance its words are sized to
// be read from. The two must stay the same value.
constexpr float kPauseDistance = 1.8f;
// The profile's rows and the score boxes' captions read at label size, as the in-room statistics' do.
constexpr kit::TextRole kCaptionWords = kit::TextRole::Label;

// A secondary skill: the words on the template's root, which the panel destroys when it clears.
Entity* SkillLabel() {
    // Made without a parent and handed back inactive, as a template from which the skills panel's
    // rows come.
    Entity* root = Element("SkillLabel", nullptr, {0, 0}, {300, 40});
    root->SetActive(false);
    auto* text = root->AddComponent<ui::Text>();
    text->SetFontSize(SmallWords());
    text->SetAlignment(ui::TextAnchor::MiddleLeft);
    text->SetColor(kit::Style::SurfaceText);
    return root;
}

// A tab button in two colours that trade places: the bar's light face with dark words, and dark with
// light words when selected or pointed at.
TabBarButton* MakeTabButton(const std::string& name, Entity* bar, float x, const char* key) {
    Entity* object = Element(name, bar, {x, 0}, kTabButtonSize);
    auto* face = object->AddComponent<ui::Image>();
    auto* button = object->AddComponent<ui::Button>();
    button->SetTargetGraphic(face);
    // Starts from the common button colours and replaces four of them, so the states not named
    // here look as they do on other buttons.
    ui::ColorBlock colors = kit::ButtonColors();
    colors.normalColor = kit::Style::Surface;
    colors.highlightedColor = kit::Style::Row;
    colors.pressedColor = kit::Style::PanelBackground;
    colors.selectedColor = kit::Style::PanelBackground;
    button->SetColors(colors);
    auto* themed = object->AddComponent<Mindloft::UI::ThemedButton>();
    auto* tabButton = object->AddComponent<TabBarButton>();
    tabButton->_button = platform::Ref<ui::Button>(button);
    tabButton->_themedButton = platform::Ref<Mindloft::UI::ThemedButton>(themed);
    ui::Text* label = KeyLabel("Label", object, {0, 0}, kTabButtonSize, key, Kit().Size(kButtonWords), true);
    // The label covers the whole button. It ignores the pointer so that presses land on the face
    // beneath it.
    label->SetRaycastTarget(false);
    tabButton->_labelButton = platform::Ref<ui::Text>(label);
    // The callback holds a checked reference instead of the bare pointer, and does nothing once
    // the tab button is gone.
    platform::Ref<TabBarButton> pressed(tabButton);
    button->onClick.Add(
        [pressed] {
            if (pressed) {
                pressed->UI_Button_Click();
            }
        },
        tabButton);
    return tabButton;
}

// Makes the empty place of one tab and gives it the shared loading screen and dialog, so T must
// have both of these members. All tabs get the same position and size and therefore cover each
// other. They start inactive, and the tab bar decides which one shows.
template <class T>
T* TabPlace(const std::string& name, Entity* area, const SignInScreens& signIn) {
    Entity* object = Element(name, area, {0, 0}, kTabAreaSize);
    auto* tab = object->AddComponent<T>();
    tab->_loadingScreen = platform::Ref<Onboarding::LoadingScreen>(signIn.loading);
    tab->_dialog = platform::Ref<Dialog>(signIn.dialog);
    object->SetActive(false);
    return tab;
}

// A chart of one series: its colour needs no legend.
void HideLegend(Mindloft::Charts::UI::ChartBase& chart) {
    // The container is optional: a chart without one has no legend to hide and is left as it is.
    if (chart._containerLabels) {
        chart._containerLabels->entity()->SetActive(false);
    }
}

// A caption on the left and its value beside it.
ui::Text* ProfileRow(const std::string& name, Entity* tab, float y, const char* key) {
    // The caption spans -390 to -230 and the value -220 to 20, so they sit side by side with a gap
    // of 10. Only the value is returned, since the caption's words come from its key and need no
    // further handling.
    ui::Text* caption =
        KeyLabel(name + "Caption", tab, {-310, y}, {160, 40}, key, Kit().Size(kCaptionWords), true);
    caption->SetAlignment(ui::TextAnchor::MiddleLeft);
    caption->SetColor(kit::Style::SurfaceHint);
    ui::Text* value = Label(name, tab, {-100, y}, {240, 40}, "", Kit().Size(kCaptionWords));
    value->SetAlignment(ui::TextAnchor::MiddleLeft);
    return value;
}

// The height in the tab is fixed at -140 and only x is chosen by the caller. Boxes are placed 131
// apart (-331, -200, -69), which leaves 5 units between them. A screen that needs another height
// moves the boxes afterwards, as the results screen does.
ScoreBox* MakeScoreBox(const std::string& name, Entity* tab, float x, const char* key) {
    // As wide as the row of three leaves them, for the workouts' caption.
    Entity* object = Element(name, tab, {x, -140}, {126, 116});
    object->AddComponent<ui::Image>()->SetColor(kit::Style::PanelBackground);
    auto* box = object->AddComponent<ScoreBox>();
    // The value above and its caption of up to two lines below share the box's height.
    ui::Text* value = Label("Value", object, {0, 30}, {124, 54}, "0", Kit().Size(kit::TextRole::Title));
    value->SetColor(kit::Style::PanelText);
    // The caption reaches from -57 to 3 and the value from 3 to 57: they meet without overlapping
    // and use 114 of the box's 116 units. A larger font for one has to take its room from the
    // other.
    ui::Text* caption = KeyLabel("Name", object, {0, -27}, {124, 60}, key, Kit().Size(kCaptionWords), true);
    caption->SetColor(kit::Style::PanelText);
    box->_labelValue = platform::Ref<ui::Text>(value);
    box->_labelName = platform::Ref<ui::Text>(caption);
    return box;
}

TabProfile* BuildProfile(Entity* area, const SignInScreens& signIn) {
    auto* profile = TabPlace<TabProfile>("ProfileTab", area, signIn);
    Entity* tab = profile->entity();
    // The five rows are 40 high and 40 apart, so they touch but do not overlap. The last ends at
    // -15, well above the score boxes, which begin at -82.
    profile->_inputName = platform::Ref<ui::Text>(ProfileRow("Name", tab, 165, Keys::LABEL_NAME));
    profile->_inputAge = platform::Ref<ui::Text>(ProfileRow("Age", tab, 125, Keys::LABEL_AGE));
    profile->_inputGender = platform::Ref<ui::Text>(ProfileRow("Gender", tab, 85, Keys::LABEL_GENDER));
    profile->_inputEducation =
        platform::Ref<ui::Text>(ProfileRow("Education", tab, 45, Keys::LABEL_EDUCATION));
    profile->_inputProfession = platform::Ref<ui::Text>(ProfileRow("Profession", tab, 5, Keys::LABEL_JOB));
    profile->_index = platform::Ref<ScoreBox>(MakeScoreBox("Index", tab, -331, Keys::LABEL_INDEX));
    profile->_timesPlayed =
        platform::Ref<ScoreBox>(MakeScoreBox("Played", tab, -200, Keys::LABEL_TOTAL_PLAYED));
    profile->_workoutsCompleted =
        platform::Ref<ScoreBox>(MakeScoreBox("Workouts", tab, -69, Keys::LABEL_WORKOUTS));
    // The chart's own words are small: the chart is drawn larger so that they read from the seat.
    Entity* chartPlace = Element("Skills", tab, {205, 0}, {200, 220});
    // The place of 200 by 220 grows to 350 by 385 around x = 205 and so reaches from 30 to 380.
    // That keeps it right of the value column, which ends at 20, and inside the area's edge at
    // 400.
    chartPlace->SetLocalScale(glm::vec3(kChartScale));
    auto* chart = Mindloft::Charts::UI::ChartLayouts::Spider(chartPlace, {90, 90});
    // The spider chart's shape needs a material of its own; the layout is not relied on to bring
    // one.
    chart->_shapeMaterial = std::make_shared<platform::Material>("UI/Default");
    HideLegend(*chart);
    profile->_chart = platform::Ref<Mindloft::Charts::UI::ChartSpider>(chart);
    return profile;
}

Mindloft::UI::GenericButton* SymbolButton(const std::string& name, Entity* tab, glm::vec2 at,
                                          const char* symbol, std::function<void()> onClick,
                                          const platform::Object* owner) {
    // No key is passed, so the symbol is not looked up as a translatable text. It is written
    // straight to the label below, in a larger size than button words.
    auto* button = MakeButton(name, tab, at, {70, 58}, nullptr, std::move(onClick), owner);
    button->_label->SetText(symbol);
    button->_label->SetFontSize(Kit().Size(kit::TextRole::Title));
    return button;
}

// A settings row's caption, left of its buttons; wide enough for the sound effects' two words.
ui::Text* SettingsCaption(const std::string& name, Entity* tab, float y, const char* key) {
    ui::Text* caption = KeyLabel(name, tab, {-260, y}, {240, 44}, key, Kit().Size(kButtonWords), true);
    caption->SetAlignment(ui::TextAnchor::MiddleLeft);
    return caption;
}

// Music and sound effects share this row. The member function pointers say which methods of the
// settings tab its minus button, plus button and slider call. From left to right the caption ends
// at -140, minus takes -135 to -65, the slider -35 to 195 and plus 225 to 295.
ui::Slider* VolumeRow(const std::string& name, Entity* tab, float y, const char* key, SettingsTab* settings,
                      void (SettingsTab::*minus)(), void (SettingsTab::*plus)(),
                      void (SettingsTab::*update)()) {
    SettingsCaption(name + "Caption", tab, y, key);
    SymbolButton(
        name + "Minus", tab, {-100, y}, "-", [settings, minus] { (settings->*minus)(); }, settings);
    ui::Slider* slider = Kit().Slider(name + "Slider", tab, {230, 28}, {80, y});
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Set without notifying, and before the listener is added, so that building the row does not
    // run the volume update.
    slider->SetValueWithoutNotify(10);
    // The slider's new value is dropped here because the update method takes no argument.
    slider->onValueChanged.Add([settings, update](float) { (settings->*update)(); }, settings);
    SymbolButton(
        name + "Plus", tab, {260, y}, "+", [settings, plus] { (settings->*plus)(); }, settings);
    return slider;
}

SettingsTab* BuildSettings(Entity* area, const SignInScreens& signIn) {
    auto* settings = TabPlace<SettingsTab>("SettingsTab", area, signIn);
    Entity* tab = settings->entity();
    settings->_musicVolumeSlider = platform::Ref<ui::Slider>(
        VolumeRow("Music", tab, 140, Keys::LABEL_MUSIC, settings, &SettingsTab::UI_MusicButtonMinus_Click,
                  &SettingsTab::UI_MusicButtonPlus_Click, &SettingsTab::UI_UpdateMusicVolume));
    settings->_SFXVolumeSlider = platform::Ref<ui::Slider>(
        VolumeRow("Sfx", tab, 60, Keys::LABEL_SFX, settings, &SettingsTab::UI_SFXButtonMinus_Click,
                  &SettingsTab::UI_SFXButtonPlus_Click, &SettingsTab::UI_UpdateSFXVolume));

    // The language row uses the same three columns as the volume rows (-100, 80 and 260), with the
    // language's name where the slider would be.
    SettingsCaption("LanguageCaption", tab, -20, Keys::LABEL_LANGUAGE);
    SymbolButton(
        "LanguageBack", tab, {-100, -20}, "<", [settings] { settings->UI_LanguageButtonBack_Click(); },
        settings);
    settings->_labelLanguage =
        platform::Ref<ui::Text>(Label("Language", tab, {80, -20}, {230, 44}, "", Kit().Size(kButtonWords)));
    SymbolButton(
        "LanguageNext", tab, {260, -20}, ">", [settings] { settings->UI_LanguageButtonNext_Click(); },
        settings);

    MakeButton(
        "Logout", tab, {-130, -140}, {230, 62}, Keys::BUTTON_LOGOUT,
        [settings] { settings->UI_ButtonLogout_Click(); }, settings, kButtonWords);
    // Kept in a member, unlike the logout button, because whether quitting is offered can change.
    settings->_buttonQuit = platform::Ref<Mindloft::UI::GenericButton>(MakeButton(
        "Quit", tab, {130, -140}, {230, 62}, Keys::BUTTON_QUIT,
        [settings] { settings->UI_ButtonQuit_Click(); }, settings, kButtonWords));
    // Quitting is off to begin with. The call comes after the button's reference has been set.
    settings->EnableQuit(false);
    return settings;
}

// The cognitive-skills panel of a game screen: the primary skill, then the list of secondary ones.
CognitiveSkillsPanel* SkillsPanel(Entity* parent, glm::vec2 at) {
    // The panel's 130 units are filled exactly: three lines of 30 from 65 down to -25, then the
    // list of 40 from -25 to -65. A larger word size or another line needs a taller panel.
    Entity* skills = Element("Skills", parent, at, {240, 130});
    auto* panel = skills->AddComponent<CognitiveSkillsPanel>();
    ui::Text* primaryTitle = Label("PrimaryTitle", skills, {0, 50}, {240, 30}, "", SmallWords());
    panel->_labelPrimaryTitle = platform::Ref<ui::Text>(primaryTitle);
    panel->_labelPrimarySkill =
        platform::Ref<ui::Text>(Label("PrimarySkill", skills, {0, 20}, {240, 30}, "", SmallWords()));
    ui::Text* secondaryTitle = Label("SecondaryTitle", skills, {0, -10}, {240, 30}, "", SmallWords());
    panel->_labelSecondaryTitle = platform::Ref<ui::Text>(secondaryTitle);
    Entity* list = Element("List", skills, {0, -45}, {240, 40});
    list->AddComponent<ui::VerticalLayoutGroup>();
    panel->_layout = platform::Ref<Entity>(list);
    // The list stays empty here. Its rows come from this template name, which BuildHomeScreens
    // registers before it builds a screen with this panel.
    panel->_labelPrefab = kSkillLabelTemplate;
    return panel;
}

// A game's picture, cropped to its frame.
Mindloft::UI::TextureFitter* Picture(Entity* parent, glm::vec2 at, glm::vec2 size) {
    // The frame clips and the image is a child of it, so the fitter can let the image grow beyond
    // the frame to keep a picture's proportions, and the excess is cut off.
    Entity* frame = Element("Picture", parent, at, size);
    frame->AddComponent<ui::RectClip>();
    auto* fitter = frame->AddComponent<Mindloft::UI::TextureFitter>();
    auto* picture = Element("Image", frame, {0, 0}, size)->AddComponent<ui::RawImage>();
    picture->SetRaycastTarget(false);
    fitter->_rawImage = platform::Ref<ui::RawImage>(picture);
    return fitter;
}

// The sessions chart, drawn larger so that its own small words read from the seat.
Mindloft::Charts::UI::ChartLines* SessionsChart(Entity* parent, glm::vec2 at) {
    // Returns the chart without data. The 170 by 90 layout appears as 297.5 by 157.5 units on the
    // screen.
    Entity* chartPlace = Element("Sessions", parent, at, {200, 180});
    chartPlace->SetLocalScale(glm::vec3(kChartScale));
    auto* chart = Mindloft::Charts::UI::ChartLayouts::Lines(chartPlace, {170, 90});
    HideLegend(*chart);
    // The axes' names in the panel's own words colour.
    for (ui::Text* label : chartPlace->GetComponentsInChildren<ui::Text>(true)) {
        // Inactive labels are included in the search. It reaches the labels that exist at this
        // moment; those a chart creates later, when it is drawn, are not recoloured here.
        label->SetColor(kit::Style::SurfaceText);
    }
    return chart;
}

constexpr glm::vec2 kCardSize{180, 250};
// The library sizes its cards to share the row, so a card's parts follow its width: they keep these
// margins to the card's sides rather than a width of their own.
constexpr float kCardPictureMargin = 10;
constexpr float kCardWordsMargin = 4;

// Keeps the element `margin` inside its parent's left and right sides, at its own height.
Entity* FollowParentWidth(Entity* element, float margin) {
    // With the anchors on the parent's left and right sides, the width given is a difference from
    // the parent's: a margin of 10 gives -20, so 160 in a card of 180 and 140 in one of 160. Both
    // vertical anchors sit at the middle, which leaves the height an absolute value. Position and
    // height are read before the anchors change, because they are measured against the anchors.
    // Any sideways offset is lost, as the element is centred.
    auto* rect = element->GetComponent<ui::RectTransform>();
    const glm::vec2 at = rect->AnchoredPosition();
    const float height = rect->SizeDelta().y;
    rect->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect->SetSizeDelta({-2 * margin, height});
    rect->SetAnchoredPosition({0.0f, at.y});
    return element;
}

// Keeps the element at its place from its parent's top right corner.
void PinToTopRight(Entity* element, glm::vec2 inset) {
    // Both anchors go to the same corner, so the size stays fixed while the card's width changes.
    // The inset is measured to the element's own position, not to its edge, and is negated because
    // the card lies to the left of and below that corner.
    auto* rect = element->GetComponent<ui::RectTransform>();
    const glm::vec2 size = rect->SizeDelta();
    rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(-inset);
}

// A button of a card's quick actions, with words.
Mindloft::UI::GenericButton* QuickAction(const std::string& name, Entity* group, float y, float height,
                                         const char* key, GameButton* card, void (GameButton::*action)()) {
    // The action is a method of the base class GameButton, so the same helper serves plain and
    // workout cards.
    Mindloft::UI::GenericButton* button = MakeButton(
        name, group, {0, y}, {170, height}, key, [card, action] { (card->*action)(); }, card, kButtonWords);
    // The button takes the group's full width and its words keep a small margin. Both have to be
    // set, since the label does not follow the button by itself.
    FollowParentWidth(button->entity(), 0);
    for (ui::Text* words : button->entity()->GetComponentsInChildren<ui::Text>(true)) {
        FollowParentWidth(words->entity(), kCardWordsMargin);
    }
    return button;
}

// A game card: its face with the picture and title, and the quick actions that slide out below it
// from behind the face (drawn first, so the face hides them while they are in).
template <class Card>
Entity* GameCard() {
    // Works for GameButton and for classes derived from it. The card is returned inactive, and
    // both the button's target graphic and the references of the card component are set before it
    // can wake.
    Entity* root = Element("GameCard", nullptr, {0, 0}, kCardSize);
    root->SetActive(false);
    auto* card = root->AddComponent<Card>();
    root->AddComponent<GameButtonConfig>();
    // How to play takes two lines of the card's width.
    Entity* group = FollowParentWidth(Element("QuickActions", root, {0, 0}, {170, 150}), 5);
    // The group is 150 high. Play covers 21 to 75 and the tutorial button -75 to 5, which leaves a
    // gap of 16 between the two.
    card->quickActionsGroup = platform::Ref<Entity>(group);
    card->_buttonStart = platform::Ref<Mindloft::UI::GenericButton>(
        QuickAction("Play", group, 48, 54, Keys::BUTTON_PLAY, card, &GameButton::LaunchGame));
    card->_buttonTutorial = platform::Ref<Mindloft::UI::GenericButton>(
        QuickAction("Tutorial", group, -35, 80, Keys::BUTTON_TUTORIAL, card, &GameButton::LaunchTutorial));
    // Marks where the group's centre goes when shown: at -205 its top lies at -130, 5 units below
    // the card's lower edge. The hidden anchor at 0 puts all 150 units behind the face, which is
    // 250 high.
    card->quickActionsShownAnchor = platform::Ref<Entity>(Element("ShownAnchor", root, {0, -205}, {1, 1}));
    card->quickActionsHiddenAnchor = platform::Ref<Entity>(Element("HiddenAnchor", root, {0, 0}, {1, 1}));

    Entity* faceObject = Element("Face", root, {0, 0}, kCardSize);
    // The face fills the root at any size, so it follows when the library changes a card's width.
    faceObject->GetComponent<ui::RectTransform>()->Stretch();
    auto* face = faceObject->AddComponent<ui::Image>();
    face->SetColor(kit::Style::PanelBackground);
    // The button sits on the root while its colours change the face, because the root is what the
    // card component lives on and what a layout resizes.
    auto* button = root->AddComponent<ui::Button>();
    button->SetTargetGraphic(face);
    ui::ColorBlock colors = kit::ButtonColors();
    colors.normalColor = kit::Style::PanelBackground;
    colors.highlightedColor = kit::Style::Row;
    colors.pressedColor = kit::Style::Row;
    colors.selectedColor = kit::Style::PanelBackground;
    // This is what dims a card whose button is disabled, which is how a locked workout card looks
    // darker without another overlay.
    colors.disabledColor = kit::Style::Backdrop;
    button->SetColors(colors);
    card->_button = platform::Ref<ui::Button>(button);
    platform::Ref<GameButton> opened(card);
    button->onClick.Add(
        [opened] {
            if (opened) {
                opened->OpenGameDetail();
            }
        },
        card);

    // The picture covers -10 to 110 and the title below it -122 to -10, so they meet exactly. A
    // taller title needs a smaller or higher picture.
    Mindloft::UI::TextureFitter* picture = Picture(faceObject, {0, 50}, {160, 120});
    FollowParentWidth(picture->entity(), kCardPictureMargin);
    card->_thumbnail = platform::Ref<Mindloft::UI::TextureFitter>(picture);
    // Room for a name of three words on three lines, on a card of the library's narrowest.
    ui::Text* title = Label("Title", faceObject, {0, -66}, {170, 112}, "", Kit().Size(kButtonWords));
    FollowParentWidth(title->entity(), kCardWordsMargin);
    title->SetColor(kit::Style::PanelText);
    title->SetRaycastTarget(false);
    card->_gameTitle = platform::Ref<ui::Text>(title);
    return root;
}

// A badge's centre, from the card's top right corner.
constexpr glm::vec2 kBadgeInset{kCardSize.x / 2 - 62, kCardSize.y / 2 - 98};

// A workout card adds a lock over a card not yet open and a badge on a card already played.
Entity* WorkoutCard() {
    Entity* root = GameCard<GameButtonWorkout>();
    auto* card = root->GetComponent<GameButtonWorkout>();
    // The workout plays its games in order: a tutorial is not offered from it.
    platform::DestroyImmediate(card->_buttonTutorial->entity());
    // The button's entity has just been destroyed, at once and not at the end of the frame, so
    // cards made from this template have no such button. The reference is cleared to say the same.
    card->_buttonTutorial = {};
    // Finds the face by the name GameCard gives it; renaming it there breaks this lookup.
    Entity* face = root->FindChild("Face");
    // A locked card is dimmed by its button; the grey badge says it waits for the games before it.
    auto* lock = Element("Locked", face, {62, 98}, {48, 48})->AddComponent<ui::Image>();
    // The inset is (90 - 62, 125 - 98) = (28, 27). A badge of 48 units thus ends 4 units from the
    // card's right side and 3 from its top, and stays there on a narrower card. Both badges share
    // this place, so showing both would put the second over the first.
    PinToTopRight(lock->entity(), kBadgeInset);
    lock->SetColor(kit::ColorsOf(kit::Tone::Disabled).background);
    // The badge lies over the face but must not take presses meant for the card.
    lock->SetRaycastTarget(false);
    card->_iconLocked = platform::Ref<Entity>(lock->entity());
    auto* done = Element("Completed", face, {62, 98}, {48, 48})->AddComponent<ui::Image>();
    PinToTopRight(done->entity(), kBadgeInset);
    done->SetColor(kit::Style::Fill);
    done->SetRaycastTarget(false);
    ui::Text* mark = Label("Label", done->entity(), {0, 0}, {48, 48}, "✓", Kit().Size(kit::TextRole::Title));
    mark->SetColor(kit::Style::ButtonText);
    card->_iconCompleted = platform::Ref<Entity>(done->entity());
    // Both badges start hidden, so a card shows neither until its state is known.
    lock->entity()->SetActive(false);
    done->entity()->SetActive(false);
    return root;
}

Entity* CardRow(const std::string& name, Entity* tab, float y, glm::vec2 size) {
    return Kit().Row(name, tab, size, {0, y}, 20);
}

// The message above ends at 145, exactly where the row of cards begins: 20 plus half a card's
// height of 250. The list starts empty and its cards come from the workout card template.
DailyWorkoutTab* BuildWorkout(Entity* area, const SignInScreens& signIn) {
    auto* workout = TabPlace<DailyWorkoutTab>("WorkoutTab", area, signIn);
    Entity* tab = workout->entity();
    workout->workoutMessage = platform::Ref<ui::Text>(
        Label("Message", tab, {0, 170}, {760, 50}, "", Kit().Size(kit::TextRole::Body)));
    workout->workoutsListParent = platform::Ref<Entity>(CardRow("Cards", tab, 20, {760, kCardSize.y}));
    workout->workoutGameButtonPrefab = kWorkoutCardTemplate;
    return workout;
}

GameLibraryTab* BuildLibrary(Entity* area, const SignInScreens& signIn) {
    auto* library = TabPlace<GameLibraryTab>("GamesTab", area, signIn);
    // The row is 40 units higher than the workout tab's. Library cards also have the tutorial
    // among their quick actions, so what slides out below them is longer and needs that room.
    Entity* row = CardRow("Cards", library->entity(), 60, {760, kCardSize.y});
    library->_gamesListParent = platform::Ref<Entity>(row);
    // The library keeps the row's layout group besides the row itself, because it works out the
    // cards' widths. The row must therefore be one that has a horizontal layout group.
    library->_layout =
        platform::Ref<ui::HorizontalLayoutGroup>(row->GetComponent<ui::HorizontalLayoutGroup>());
    library->gameButtonPrefab = kGameCardTemplate;
    return library;
}

GameDetailScreen* BuildDetail(Entity* area, const SignInScreens& signIn) {
    Entity* object = Element("GameDetail", area, {0, 0}, kTabAreaSize);
    // A filled background over the whole tab area, so the tab underneath does not show through the
    // details.
    object->AddComponent<ui::Image>()->SetColor(kit::Style::Surface);
    auto* detail = object->AddComponent<GameDetailScreen>();
    detail->_loadingScreen = platform::Ref<Onboarding::LoadingScreen>(signIn.loading);
    detail->_dialog = platform::Ref<Dialog>(signIn.dialog);
    detail->_labelTitle = platform::Ref<ui::Text>(
        Label("Title", object, {-200, 180}, {380, 50}, "", Kit().Size(kit::TextRole::Body)));
    ui::Text* description = Label("Description", object, {-200, 110}, {380, 90}, "", SmallWords());
    description->SetAlignment(ui::TextAnchor::UpperLeft);
    detail->_labelDescription = platform::Ref<ui::Text>(description);

    detail->_textureFitter =
        platform::Ref<Mindloft::UI::TextureFitter>(Picture(object, {-320, -10}, {130, 130}));
    detail->_panelCognitiveSkills = platform::Ref<CognitiveSkillsPanel>(SkillsPanel(object, {-130, -10}));

    auto* best = MakeScoreBox("Highscore", object, -331, Keys::LABEL_HIGHSCORE);
    auto* played = MakeScoreBox("TimesPlayed", object, -200, Keys::LABEL_TOTAL_PLAYED);
    auto* index = MakeScoreBox("IndexBox", object, -69, Keys::LABEL_INDEX);
    // The details keep the value labels of the three boxes; their captions are fixed by key. For
    // the index the box itself is kept as well, so that it can be shown or hidden as a whole, and
    // it starts hidden.
    detail->_labelHighscore = best->_labelValue;
    detail->_labelTimesPlayed = played->_labelValue;
    detail->_labelIndex = index->_labelValue;
    detail->_indexBox = platform::Ref<ScoreBox>(index);
    index->entity()->SetActive(false);

    auto* chart = SessionsChart(object, {200, 65});
    detail->_chart = platform::Ref<Mindloft::Charts::UI::ChartLines>(chart);
    // Lies over the chart's place as an alternative to it. It starts empty and hidden; the screen
    // supplies the words when there is nothing to draw.
    ui::Text* noData = Label("NoData", object, {200, 40}, {360, 120}, "", SmallWords());
    noData->SetColor(kit::Style::SurfaceHint);
    detail->_chartNoDataLabel = platform::Ref<ui::Text>(noData);
    noData->entity()->SetActive(false);

    MakeButton(
        "Back", object, {110, -172}, {170, 62}, Keys::BUTTON_BACK,
        [detail] { detail->UI_ButtonBack_Click(); }, detail, kButtonWords);
    MakeButton(
        "Play", object, {300, -172}, {170, 62}, Keys::BUTTON_PLAY,
        [detail] { detail->UI_ButtonStart_Click(); }, detail, kButtonWords);
    // Hidden until a tab opens it. The callbacks above are already attached and hold the screen
    // itself, which is also given as their owner.
    object->SetActive(false);
    return detail;
}

// Sits under the sign-in root beside the home screen and not inside it, so it can show while the
// home screen is hidden. It is returned inactive.
GameStatsScreen* BuildResults(Entity* root) {
    Entity* object = Panel(kResultsScreenName, root);
    object->SetActive(false);
    auto* results = object->AddComponent<GameStatsScreen>();
    results->_imageGameTexture =
        platform::Ref<Mindloft::UI::TextureFitter>(Picture(object, {-320, 170}, {110, 110}));
    results->_labelGameName = platform::Ref<ui::Text>(
        Label("Name", object, {-110, 190}, {300, 50}, "", Kit().Size(kit::TextRole::Body)));
    auto* score = MakeScoreBox("Score", object, -331, Keys::LABEL_SCORE);
    auto* best = MakeScoreBox("Highscore", object, -200, Keys::LABEL_HIGHSCORE);
    auto* level = MakeScoreBox("Level", object, -69, Keys::LABEL_LEVEL);
    // MakeScoreBox puts its boxes at -140. Here they go up by 100 to -40, where they end at -98
    // and clear the skills panel, which begins at -110.
    for (ScoreBox* box : {score, best, level}) {
        box->entity()->GetComponent<ui::RectTransform>()->SetAnchoredPosition(
            box->entity()->GetComponent<ui::RectTransform>()->AnchoredPosition() + glm::vec2(0, 100));
    }
    results->_labelScore = score->_labelValue;
    results->_labelHighscore = best->_labelValue;
    results->_labelLevel = level->_labelValue;
    results->_panelCognitiveSkills = platform::Ref<CognitiveSkillsPanel>(SkillsPanel(object, {-200, -175}));
    results->_chartLines = platform::Ref<Mindloft::Charts::UI::ChartLines>(SessionsChart(object, {200, 60}));
    using Action = GameStatsScreen::ActionType;
    results->_buttonBack = platform::Ref<ui::Button>(
        MakeButton(
            "Back", object, {95, -190}, {170, 62}, Keys::BUTTON_BACK,
            [results] { results->UI_Button_Click(Action::Back); }, results, kButtonWords)
            ->Component());
    results->_buttonPlayAgain = platform::Ref<ui::Button>(
        MakeButton(
            "PlayAgain", object, {290, -190}, {200, 62}, Keys::BUTTON_PLAY_AGAIN,
            [results] { results->UI_Button_Click(Action::PlayAgain); }, results, kButtonWords)
            ->Component());
    // Shares its row with the two buttons before it: it covers 75 to 335, Back 10 to 180 and
    // PlayAgain 190 to 390. It is therefore an alternative to that pair and not a third button
    // beside them. It has no key, so its words must be set by the screen.
    results->_buttonNextGame = platform::Ref<Mindloft::UI::GenericButton>(MakeButton(
        "NextGame", object, {205, -190}, {260, 62}, nullptr,
        [results] { results->UI_Button_Click(Action::NextGame); }, results, kButtonWords));
    return results;
}

PauseMenu* BuildPause(Dialog* dialog) {
    // Has no parent and so needs its own canvas, scale and raycaster; without the raycaster its
    // buttons would not receive the pointer. It stays inactive when returned.
    Entity* root = Element(kPauseMenuName, nullptr, {0, 0}, {500, 560});
    root->SetActive(false);
    root->SetLocalScale(glm::vec3(kCanvasScale));
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::GraphicRaycaster>();
    // Nearer than the default 3 m, so that the menu stands in front of the room's furniture, and read
    // from there.
    kit::MarkReadingDistance(*root, kPauseDistance);
    root->AddComponent<ui::Image>()->SetColor(kit::Style::Surface);
    auto* menu = root->AddComponent<PauseMenu>();
    menu->_distanceToPlayer = kPauseDistance;
    menu->_dialog = platform::Ref<Dialog>(dialog);
    menu->_labelGame = platform::Ref<ui::Text>(
        Label("Title", root, {0, 230}, {460, 60}, "", Kit().Size(kit::TextRole::Body)));
    Entity* container = Element("Buttons", root, {0, -30}, {500, 440});
    menu->_container = platform::Ref<Entity>(container);
    // The order is that of ResumeActionType, because the index is cast to it below. A new entry
    // has to be put at the same position in both, or a button would carry out a different action
    // from the one it names.
    const std::pair<const char*, const char*> buttons[] = {
        {"Resume", Keys::BUTTON_RESUME},      {"Restart", Keys::BUTTON_RESTART},
        {"HowToPlay", Keys::BUTTON_TUTORIAL}, {"SkipHowToPlay", Keys::BUTTON_TUTORIAL_SKIP},
        {"Exit", Keys::BUTTON_QUIT},
    };
    float y = 170;
    for (size_t i = 0; i < std::size(buttons); ++i) {
        const auto action = static_cast<ResumeActionType>(i);
        auto* button = MakeButton(
            buttons[i].first, container, {0, y}, {360, 66}, buttons[i].second,
            [menu, action] { menu->ActionSelected(action); }, menu, kButtonWords);
        // Added in loop order, so a button's index in this list is also the number of its action.
        menu->_buttons.emplace_back(button->Component());
        // How-to-play and its skip share a place: only one of them shows.
        y -= action == ResumeActionType::HowToPlay ? 0 : 86;
    }
    return menu;
}

}  // namespace

// Inactive objects are searched too, since most of these screens are hidden at any given time.
// Without a home screen the result comes back early with nothing filled in, so callers should test
// home before using the rest.
HomeScreens HomeScreens::Find() {
    HomeScreens screens;
    SignInScreens signIn = SignInScreens::Find();
    screens.home = signIn.root ? signIn.root->GetComponentInChildren<HomeScreen>(true) : nullptr;
    if (!screens.home) {
        return screens;
    }
    Entity* object = screens.home->entity();
    screens.tabBar = object->GetComponentInChildren<TabBar>(true);
    if (screens.tabBar) {
        // The bar returns the general tab type. The cast gives null when the tab at that place is
        // of another kind, so these two may be null although home was found.
        screens.workout =
            dynamic_cast<DailyWorkoutTab*>(screens.tabBar->GetTab(TabBar::TabType::DailyWorkout));
        screens.games = dynamic_cast<GameLibraryTab*>(screens.tabBar->GetTab(TabBar::TabType::Games));
    }
    screens.profile = object->GetComponentInChildren<TabProfile>(true);
    screens.settings = object->GetComponentInChildren<SettingsTab>(true);
    screens.detail = object->GetComponentInChildren<GameDetailScreen>(true);
    // Searched from the sign-in root, as the results screen is a neighbour of the home screen and
    // not a part of it.
    screens.results = signIn.root->GetComponentInChildren<GameStatsScreen>(true);
    // The pause menu has no parent among these screens, so the whole world is searched. If several
    // exist, the last one found is taken.
    for (PauseMenu* menu : platform::FindAll<PauseMenu>(true)) {
        screens.pause = menu;
    }
    screens.dialog = signIn.dialog;
    screens.loading = signIn.loading;
    return screens;
}

// Needs the root, dialog and loading screen of the sign-in screens to be present: they are used
// below without a test.
HomeScreens BuildHomeScreens(const SignInScreens& signIn) {
    platform::TemplateRegistry::Register(kSkillLabelTemplate, SkillLabel);
    // Templates are kept by name, and the workout tab, library and skills panels refer to these
    // names only. They are registered before the screens are built so that no lookup can come too
    // early.
    platform::TemplateRegistry::Register(kGameCardTemplate, [] { return GameCard<GameButton>(); });
    platform::TemplateRegistry::Register(kWorkoutCardTemplate, WorkoutCard);
    Mindloft::Charts::UI::ChartTemplates::Register();

    HomeScreens screens;
    screens.dialog = signIn.dialog;
    screens.loading = signIn.loading;
    // Built asleep: its labels wake once their keys are set.
    Entity* panel = Panel(kHomeScreenName, signIn.root);
    panel->SetActive(false);
    screens.home = panel->AddComponent<HomeScreen>();

    Entity* area = Element("Tabs", panel, {0, kTabAreaY}, kTabAreaSize);
    Entity* bar = Element("TabBar", panel, {0, kBarY}, {800, 76});
    bar->AddComponent<ui::Image>()->SetColor(kit::Style::Caption);
    // Keys, names and the list of tabs given to the bar further down share one order: workout,
    // games, profile, settings. They are paired by index, so a tab moved in one list has to be
    // moved in all three.
    const std::array<const char*, 4> keys = {Keys::TAB_WOD, Keys::TAB_GAMES, Keys::TAB_PROFILE,
                                             Keys::TAB_SETTINGS};
    const std::array<const char*, 4> names = {"WorkoutButton", "GamesButton", "ProfileButton",
                                              "SettingsButton"};
    std::vector<platform::Ref<TabBarButton>> buttons;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Centres the row of four around zero: with a step of 186 + 8 = 194 the buttons stand at
        // -291, -97, 97 and 291. The 1.5 is half of the last index and has to change with the
        // number of tabs.
        const float x = (static_cast<float>(i) - 1.5f) * (kTabButtonSize.x + 8);
        buttons.emplace_back(MakeTabButton(names[i], bar, x, keys[i]));
    }
    screens.workout = BuildWorkout(area, signIn);
    screens.games = BuildLibrary(area, signIn);
    screens.profile = BuildProfile(area, signIn);
    screens.settings = BuildSettings(area, signIn);
    // The details lie over the tabs that open them.
    screens.detail = BuildDetail(area, signIn);
    // The details are built after the tabs so as to lie over them, which is why these two
    // references can only be set now.
    screens.workout->_gameDetailScreen = platform::Ref<GameDetailScreen>(screens.detail);
    screens.games->_gameDetailPanel = platform::Ref<GameDetailScreen>(screens.detail);

    // The bar takes its buttons' presses when it wakes: wired while inactive, woken below.
    bar->SetActive(false);
    screens.tabBar = bar->AddComponent<TabBar>();
    screens.tabBar->_tabsRoot = platform::Ref<Entity>(area);
    screens.tabBar->_buttons = std::move(buttons);
    screens.tabBar->_tabs = {platform::Ref<Tab>(screens.workout), platform::Ref<Tab>(screens.games),
                             platform::Ref<Tab>(screens.profile), platform::Ref<Tab>(screens.settings)};
    screens.home->_tabBar = platform::Ref<TabBar>(screens.tabBar);
    // This only marks the bar as active. The panel above it is still inactive, so the bar wakes
    // when the home screen is shown.
    bar->SetActive(true);

    screens.results = BuildResults(signIn.root);
    screens.pause = BuildPause(signIn.dialog);
    // The menu can be used while other scenes are loaded, so it must not go away with the one it
    // was built in. Being without a parent, it can be kept on its own.
    platform::KeepAcrossLoads(screens.pause->entity());

    // The dialog and the loading screen lie over the home screen.
    signIn.dialog->entity()->SetAsLastSibling();
    // The last sibling is drawn on top, so the loading screen also covers the dialog. Both calls
    // have to come after the last panel is added to the root.
    signIn.loading->entity()->SetAsLastSibling();
    screens.home->Enable(false);
    return screens;
}

// Lets code outside this file use the same scaled and recoloured chart as the screens here. The
// chart templates are registered by BuildHomeScreens, not by this function.
Mindloft::Charts::UI::ChartLines* BuildSessionsChart(Entity* parent, glm::vec2 at) {
    return SessionsChart(parent, at);
}

}  // namespace tessel::scenes
