/*
 * Builds the training menu scene entirely in code: a world-space menu with four screens, the
 * session controller that refers to them, and the rig, arena and services around them.
 * Registration only hands builder functions to the registries, and the scene's objects appear when
 * its builder runs. That builder registers templates first, creates the objects next and wakes the
 * session controller last, once its canvas, screens, quitter and game configuration are set. Most
 * button presses travel through small closures into the owning screen as an action number. The
 * object that describes the experience comes either from its template or directly, switched off,
 * for an offer list.
 */
#include "scenes/TesselTrainingScene.h"

#include <memory>
#include <string>
#include <vector>

#include "app/ui/ReadingDistance.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "rooms/experiences/TesselThirdPartyExperience.h"
#include "scenes/OnboardingScene.h"
#include "scenes/SampleGameScene.h"
#include "scenes/TrainingArenaTemplates.h"
#include "scenes/TrainingHomeScreens.h"
#include "scenes/TrainingPlayerRig.h"
#include "scenes/TrainingScreenParts.h"
#include "training/minigames/GameSessionController.h"
#include "training/platform/charts/ChartTemplates.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/scenes/GameCanvas.h"
#include "training/platform/scenes/TesselSessionController.h"
#include "training/platform/ui/GenericButton.h"

namespace tessel::scenes {

namespace {

using namespace screenparts;
using Mindloft::Tessel::GameCanvas;
using Mindloft::Tessel::ScreenMain;
using Mindloft::Tessel::ScreenPause;
using Mindloft::Tessel::ScreenStats;
using Mindloft::Tessel::ScreenTutorial;
using Mindloft::Tessel::TesselGameConfig;
using platform::Entity;
using platform::Ref;
namespace ui = platform::ui;
namespace Keys = Mindloft::LocalizationKeys;

constexpr const char* kInRoomMenuRootName = "TesselTrainingMenu";
// The bullet's builder is registered under this name and the tutorial screen holds it as its
// prefab, so both must use the constant or the screen would ask for an unknown template.
constexpr const char* kInRoomStepBulletTemplate = "TesselStepBullet";
// Serves as template name, as the name of the created object and as the prefab reference in the
// experience data, which keeps the three in step.
constexpr const char* kInRoomExperienceTemplate = "ReactTraining";
constexpr glm::vec2 kInRoomMenuSize{800, 500};
// Two of these side by side at x -170 and 170 span -320 to -20 and 20 to 320, which leaves a gap
// of 40 and stays inside the menu's width of 800.
constexpr glm::vec2 kInRoomButtonSize{300, 66};

Entity* InRoomStepBullet() {
    Entity* bullet = Element("StepBullet", nullptr, {0, 0}, {24, 24});
    bullet->AddComponent<ui::Image>()->SetColor(kit::Style::Accent);
    return bullet;
}

// Makes a new configuration on each call. The shared pointer lets the controller that receives it
// keep it alive after this function returns.
std::shared_ptr<TesselGameConfig> InRoomSampleGameConfig() {
    auto config = std::make_shared<TesselGameConfig>();
    config->_gameType = Mindloft::Enums::GameType::React;
    config->_tutorialSteps = std::vector<TesselGameConfig::Step>{
        {nullptr, "Watch the lamps", "A row of lamps stands in front of you."},
        {nullptr, "Be quick", "When a lamp lights up, point at it and press the trigger."},
        {nullptr, "", ""},
    };
    return config;
}

// A button with words of its own, raising `action` of its screen.
ui::Button* InRoomWordsButton(const std::string& name, Entity* parent, glm::vec2 at, const std::string& words,
                              std::function<void()> onClick, const platform::Object* owner) {
    // The words are not passed here; they are written into the finished button's label below.
    Mindloft::UI::GenericButton* button = MakeButton(name, parent, at, kInRoomButtonSize, nullptr,
                                                     std::move(onClick), owner, kit::TextRole::Body);
    // A button that came without a label is returned as it is, and its words are dropped silently.
    if (button->_label) {
        button->_label->SetText(words);
    }
    // Callers get the platform button, because that is the type the screens' reference fields
    // hold.
    return button->Component();
}

// Makes a panel under the root and attaches a screen of type T. The panel is switched off before
// the component is added, so that the screen does not wake while its labels and buttons are still
// unset; the builders below fill them in afterwards. None of them switches the panel on again, so
// all four screens are hidden when the menu is finished.
template <class T>
T* InRoomScreen(const std::string& name, Entity* root) {
    Entity* object = Panel(name, root);
    object->SetActive(false);
    return object->AddComponent<T>();
}

// Lays out a title and a two by two grid of buttons. The title, the tutorial button and the
// statistics button are kept in the screen's fields; Play and Close are reached only through their
// click closures.
ScreenMain* InRoomBuildMain(Entity* root) {
    auto* screen = InRoomScreen<ScreenMain>("Main", root);
    Entity* object = screen->entity();
    screen->_labelTitle =
        Ref<ui::Text>(Label("Title", object, {0, 170}, {740, 90}, "", Kit().Size(kit::TextRole::Title)));
    // Returns a closure for each action. The action is copied into it, so every button keeps its
    // own value, and the cast is there because UI_Button_Click takes a plain number. The screen is
    // held as a bare pointer and must live as long as its buttons can be clicked.
    auto raise = [screen](ScreenMain::ActionType action) {
        return [screen, action] { screen->UI_Button_Click(static_cast<int32_t>(action)); };
    };
    InRoomWordsButton("Play", object, {-170, 40}, "Play", raise(ScreenMain::ActionType::Game), screen);
    screen->_buttonTutorial = Ref<ui::Button>(InRoomWordsButton(
        "HowToPlay", object, {170, 40}, "How to play", raise(ScreenMain::ActionType::Tutorial), screen));
    screen->_buttonStatistics = Ref<ui::Button>(InRoomWordsButton(
        "Statistics", object, {-170, -70}, "My results", raise(ScreenMain::ActionType::Profile), screen));
    InRoomWordsButton("Close", object, {170, -70}, "Close", raise(ScreenMain::ActionType::Close), screen);
    return screen;
}

// Puts two layouts on one panel. The menu title and the slide title share the spot (0, 120), and
// the Game and Close buttons reach into the instruction's area, so the panel is legible only while
// one set is shown at a time.
ScreenTutorial* InRoomBuildTutorial(Entity* root) {
    auto* screen = InRoomScreen<ScreenTutorial>("Tutorial", root);
    Entity* object = screen->entity();
    const int32_t body = Kit().Size(kit::TextRole::Body);
    screen->_gameTitleLabel = Ref<ui::Text>(Label("GameTitle", object, {0, 200}, {740, 60}, "", body));
    screen->_menuTitleLabel =
        Ref<ui::Text>(Label("MenuTitle", object, {0, 120}, {740, 90}, "", Kit().Size(kit::TextRole::Title)));
    screen->_slideTitleLabel = Ref<ui::Text>(Label("SlideTitle", object, {0, 120}, {740, 70}, "", body));
    screen->_instructionLabel = Ref<ui::Text>(Label("Instruction", object, {0, 20}, {740, 120}, "", body));
    // A fully transparent image of one by one unit gives the screen a valid reference without
    // drawing anything visible.
    auto* picture = Element("Picture", object, {0, 20}, {1, 1})->AddComponent<ui::Image>();
    picture->SetColor(platform::Color::Clear());
    screen->_imageStep = Ref<ui::Image>(picture);
    Entity* bullets = Kit().Row("Bullets", object, {200, 30}, {0, -80}, 16);
    screen->_stepBulletParent = Ref<Entity>(bullets);
    // The row above is a live entity but the bullet is only a name, so its template must be
    // registered before the first bullet is made.
    screen->_stepBulletPrefab = kInRoomStepBulletTemplate;
    // Next and Back call the screen's own paging methods instead of sending an action number as
    // Game and Close do.
    screen->_buttonNext = Ref<ui::Button>(InRoomWordsButton(
        "Next", object, {170, -170}, "Next", [screen] { screen->UI_ButtonNext_Click(); }, screen));
    InRoomWordsButton(
        "Back", object, {-170, -170}, "Back", [screen] { screen->UI_ButtonBack_Click(); }, screen);
    auto raise = [screen](ScreenTutorial::ActionType action) {
        return [screen, action] { screen->UI_Button_Click(static_cast<int32_t>(action)); };
    };
    screen->_buttonGame = Ref<ui::Button>(InRoomWordsButton("Game", object, {-170, -20}, "Play",
                                                            raise(ScreenTutorial::ActionType::Game), screen));
    screen->_buttonClose = Ref<ui::Button>(InRoomWordsButton(
        "Close", object, {170, -20}, "Close", raise(ScreenTutorial::ActionType::Close), screen));
    return screen;
}

// A counter's caption and its value side by side, left of the chart: the caption reads at the kit's
// label size, the value a step larger.
ui::Text* InRoomCounter(const std::string& name, Entity* parent, float y, const char* key) {
    // The caption spans x from -390 to -150 and the value from -150 to -26, so they meet without
    // overlapping. A change to one width means moving a centre as well.
    ui::Text* caption =
        KeyLabel(name + "Caption", parent, {-270, y}, {240, 50}, key, Kit().Size(kit::TextRole::Label), true);
    caption->SetColor(kit::Style::SurfaceHint);
    // Only the value's label is returned, still empty; the caption keeps the text of its key.
    return Label(name, parent, {-88, y}, {124, 50}, "", Kit().Size(kit::TextRole::Body));
}

// The counters stand at y 110, 40 and -30. With a height of 50 and a step of 70, a gap of 20 is
// left between them.
ScreenStats* InRoomBuildStats(Entity* root) {
    auto* screen = InRoomScreen<ScreenStats>("Statistics", root);
    Entity* object = screen->entity();
    Label("Title", object, {0, 205}, {740, 60}, "My results", Kit().Size(kit::TextRole::Title));
    screen->_labelScore = Ref<ui::Text>(InRoomCounter("Score", object, 110, Keys::LABEL_SCORE));
    screen->_labelHighscore = Ref<ui::Text>(InRoomCounter("Highscore", object, 40, Keys::LABEL_HIGHSCORE));
    screen->_labelTimesPlayed =
        Ref<ui::Text>(InRoomCounter("TimesPlayed", object, -30, Keys::LABEL_TOTAL_PLAYED));
    screen->_chart = Ref<Mindloft::Charts::UI::ChartLines>(BuildSessionsChart(object, {200, 20}));
    // Shares the chart's position, so that its words appear where the chart would be.
    screen->_labelNoData =
        Ref<ui::Text>(Label("NoData", object, {200, 20}, {300, 60}, "", Kit().Size(kit::TextRole::Body)));
    auto raise = [screen](ScreenStats::ActionType action) {
        return [screen, action] { screen->UI_Button_Click(static_cast<int32_t>(action)); };
    };
    InRoomWordsButton("Game", object, {-170, -170}, "Play again", raise(ScreenStats::ActionType::Game),
                      screen);
    InRoomWordsButton("Close", object, {170, -170}, "Close", raise(ScreenStats::ActionType::Close), screen);
    return screen;
}

// Fills no fields of the screen: the title is fixed and both buttons work through their closures
// alone.
ScreenPause* InRoomBuildPause(Entity* root) {
    auto* screen = InRoomScreen<ScreenPause>("Pause", root);
    Entity* object = screen->entity();
    Label("Title", object, {0, 150}, {740, 90}, "Paused", Kit().Size(kit::TextRole::Title));
    auto raise = [screen](ScreenPause::ActionType action) {
        return [screen, action] { screen->UI_Button_Click(static_cast<int32_t>(action)); };
    };
    InRoomWordsButton("Resume", object, {0, 20}, "Resume", raise(ScreenPause::ActionType::Resume), screen);
    InRoomWordsButton("Quit", object, {0, -90}, "Quit", raise(ScreenPause::ActionType::Quit), screen);
    return screen;
}

// Returns the controller still inactive. The caller has to switch it on once everything else in
// the scene stands.
Mindloft::Tessel::TesselSessionController* InRoomBuildWrapper() {
    Entity* root = Element(kInRoomMenuRootName, nullptr, {0, 0}, kInRoomMenuSize);
    root->SetPosition({0.0f, 1.5f, 2.0f});
    // The menu is laid out in canvas units, and this scale brings it to world size: its width
    // there is 800 times kCanvasScale.
    root->SetLocalScale(glm::vec3(kCanvasScale));
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::GraphicRaycaster>();
    // The distance comes from the same kit that picks the text sizes below, so the two stay
    // matched.
    kit::MarkReadingDistance(*root, Kit().GetReading().distanceMetres);
    auto* canvas = root->AddComponent<GameCanvas>();
    ScreenMain* main = InRoomBuildMain(root);
    ScreenTutorial* tutorial = InRoomBuildTutorial(root);
    ScreenStats* stats = InRoomBuildStats(root);
    ScreenPause* pause = InRoomBuildPause(root);
    // The canvas gets the screens as a list of their base type, while the controller below gets
    // each by its exact type. A further screen has to be added in both places.
    canvas->_screens = {Ref<Mindloft::Tessel::ScreenBase>(main), Ref<Mindloft::Tessel::ScreenBase>(tutorial),
                        Ref<Mindloft::Tessel::ScreenBase>(stats), Ref<Mindloft::Tessel::ScreenBase>(pause)};
    // Called when the whole menu stands, so that the buttons of all four screens are already under
    // the root.
    MakePointable(root);

    Entity* object = Entity::Create("TesselSessionController");
    object->SetActive(false);  // its references are set before it wakes
    auto* wrapper = object->AddComponent<Mindloft::Tessel::TesselSessionController>();
    wrapper->_canvas = Ref<GameCanvas>(canvas);
    wrapper->_screenMain = Ref<ScreenMain>(main);
    wrapper->_screenTutorial = Ref<ScreenTutorial>(tutorial);
    wrapper->_screenStats = Ref<ScreenStats>(stats);
    wrapper->_screenPause = Ref<ScreenPause>(pause);
    // The quitter sits on the controller's own inactive entity, so the two wake together.
    wrapper->_quitter =
        Ref<Mindloft::Tessel::TesselQuitter>(object->AddComponent<Mindloft::Tessel::TesselQuitter>());
    wrapper->_gameConfig = InRoomSampleGameConfig();
    return wrapper;
}

ThirdPartyExperienceData InRoomTrainingExperienceData() {
    ThirdPartyExperienceData data;
    data.PrefabReference = kInRoomExperienceTemplate;
    data.ExperienceType = ThirdPartyExperienceType::NewScene;
    // Has to be the name under which the scene is registered, or the experience would point at a
    // scene that cannot be found.
    data.SceneName = kTesselTrainingSceneName;
    data.ExperienceName = kTesselTrainingExperienceName;
    data.ExperienceDescription = "A quick reaction game: light up the lamps as fast as you can.";
    data.MinimumPlayers = 1;
    data.MaximumPlayers = 1;
    return data;
}

// Used both as the template's builder and by BuildOfferedTesselTraining, so the two ways give
// objects with the same data. The root is returned active.
Entity* InRoomBuildExperienceRoot() {
    Entity* root = Entity::Create(kInRoomExperienceTemplate);
    root->AddComponent<platform::relay::NetworkView>();
    root->AddComponent<TesselThirdPartyExperience>()->m_Data = InRoomTrainingExperienceData();
    return root;
}

}  // namespace

// Has to run before the scene is opened by name. It stores the builders and creates no objects
// itself.
void RegisterTesselTrainingScene() {
    platform::SceneRegistry::Register(kTesselTrainingSceneName, kTesselTrainingSceneIndex,
                                      BuildTesselTrainingScene);
    platform::TemplateRegistry::Register(kInRoomExperienceTemplate, InRoomBuildExperienceRoot, 1);
}

// Calls the builder directly and so does not depend on the template being registered; opening the
// scene still depends on its registration.
platform::Entity* BuildOfferedTesselTraining() {
    Entity* root = InRoomBuildExperienceRoot();
    root->SetActive(false);
    return root;
}

void BuildTesselTrainingScene() {
    RegisterTrainingPlayerTemplates();
    RegisterTrainingArenaTemplates();
    RegisterSampleGameScenes();
    Mindloft::Charts::UI::ChartTemplates::Register();
    // Must come before the menu is built and woken, since the tutorial screen knows the bullet
    // only by name.
    platform::TemplateRegistry::Register(kInRoomStepBulletTemplate, InRoomStepBullet);
    BuildSceneLoading(kTesselTrainingSceneName);
    BuildProgrammeServices();
    BuildTrainingRigSpawner();
    BuildTrainingArena();
    Entity::Create("GameSessionController")->AddComponent<Mindloft::MiniGames::GameSessionController>();
    Mindloft::Tessel::TesselSessionController* wrapper = InRoomBuildWrapper();
    // By now the services, rig spawner, arena and game session controller exist. Waking the
    // controller any earlier would let it start before them.
    wrapper->entity()->SetActive(true);
}

// Searches on every call, so a caller that needs the controller often should keep the result for
// as long as the scene is loaded.
Mindloft::Tessel::TesselSessionController* FindTesselTraining() {
    return platform::FindFirst<Mindloft::Tessel::TesselSessionController>();
}

}  // namespace tessel::scenes
