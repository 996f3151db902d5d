/*
 * Builds the Memory Wall scene in code: the wall's grid and rules, the pointer held in the hand,
 * and a floating menu with main, tutorial, results and pause screens. BuildMemoryWallShellScene
 * registers the templates first, then hangs the parts under one inactive root, links the
 * components to each other and wakes the root last. Tiles and pointer are not placed here; the
 * grid and the hand objects are given their template names instead. The screen builders share
 * Screen, which leaves a page hidden, and the tutorial's pictures use the same colours as the
 * wall.
 */
#include "scenes/MemoryWallShellScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/Builder.h"
#include "app/ui/Style.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/TrainingArenaTemplates.h"
#include "scenes/TrainingPlayerRig.h"
#include "training/minigames/GameHandControllers.h"
#include "training/minigames/memorywall/GameManager.h"
#include "training/minigames/memorywall/Grid.h"
#include "training/minigames/memorywall/GridHighlighter.h"
#include "training/minigames/memorywall/MaterialsDispenser.h"
#include "training/minigames/memorywall/ProgressionManager.h"
#include "training/minigames/memorywall/Tile.h"
#include "training/minigames/memorywall/TileAnimator.h"
#include "training/minigames/memorywall/TilesDisplay.h"
#include "training/minigames/memorywall/shell/MemoryWallGameCanvas.h"
#include "training/minigames/memorywall/shell/MemoryWallGameController.h"
#include "training/minigames/memorywall/shell/MemoryWallScreenMain.h"
#include "training/minigames/memorywall/shell/MemoryWallScreenStats.h"
#include "training/platform/audio/SFXPlayer.h"
#include "training/platform/charts/ChartLayouts.h"
#include "training/platform/charts/ChartLines.h"
#include "training/platform/charts/ChartTemplates.h"
#include "training/platform/rig/CanvasRaycaster.h"
#include "training/platform/rig/ControllerAttachment.h"
#include "training/platform/rig/ControllerRaycaster.h"
#include "training/platform/rig/Pointer.h"
#include "training/platform/rig/PointerHitable.h"
#include "training/platform/rig/PointerLine.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/scenes/MemoryWallScreenTutorial.h"
#include "training/platform/scenes/SceneLabelEffect.h"
#include "training/platform/scenes/SceneLabelTemplate.h"
#include "training/platform/scenes/ScreenPause.h"

namespace tessel::scenes {
namespace {

using platform::Entity;
using platform::Ref;
namespace Wall = Mindloft::MiniGames::MemoryWall;
namespace Shell = Mindloft::MemoryWall;

// The menu stands 2 m ahead of the player at eye height and is read from there; 2 mm canvas units.
const kit::Builder kMenuKit({0.002f, 2.0f});
// At 2 mm a unit the menu is 1.64 m wide and 1.2 m high.
constexpr glm::vec2 kMenuSize{820, 600};
constexpr glm::vec3 kMenuPlace{0.0f, 1.55f, 2.0f};
// Two of these side by side at x = -195 and 195 leave 30 units between them and span 750 of the
// menu's 820.
constexpr glm::vec2 kButtonSize{360, 90};
// The slides' row of three buttons: Back, Close (closing page) and Next or Play.
constexpr glm::vec2 kSlideButtonSize{240, 90};
// A tile is half a metre square with a 10 cm gap: 52 places around the circle of 5 m.
constexpr float kWallTileSize = 0.5f;
constexpr float kWallTileDepth = 0.06f;
// Length of the drawn line in metres. It is longer than the 5 m set as the tiles' distance in
// MemoryWallShellConfig, so the line does not stop short of the wall.
constexpr float kPointerLength = 8.0f;

// Hover is a flag that moves the tile between Idle and Hover both ways as it is set and cleared;
// Wrong is a trigger that sets off a single run. Each call makes a new controller, so two tiles do
// not share one.
std::shared_ptr<platform::AnimatorController> TileAnimation() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "MemoryWallTile";
    controller->AddParameter(Wall::TileAnimator::kHover, platform::AnimatorParameterType::Bool);
    controller->AddParameter(Wall::TileAnimator::kWrong, platform::AnimatorParameterType::Trigger);
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Hover", 1.0f, true);
    controller->AddState("Wrong", 0.4f);
    controller->SetDefaultState("Idle");
    controller->AddTransition("Idle", "Hover",
                              {{platform::ConditionMode::If, Wall::TileAnimator::kHover, 0.0f}});
    controller->AddTransition("Hover", "Idle",
                              {{platform::ConditionMode::IfNot, Wall::TileAnimator::kHover, 0.0f}});
    controller->AddTransition("", "Wrong", {{platform::ConditionMode::If, Wall::TileAnimator::kWrong, 0.0f}});
    // Wrong gives way to Idle at the end of its run, as an exit time of 1 is its full length. If
    // the hover flag is still set then, the transition out of Idle takes the tile on to Hover.
    auto& back = controller->AddTransition("Wrong", "Idle");
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    return controller;
}

// A tile: its collider and pointer target on the root, the face a thin box seen from both sides.
Entity* BuildTile() {
    Entity* object = Entity::Create("Tile");
    // The collider has the same measures as the face, so what the pointer can hit is what the
    // player sees.
    object->AddComponent<platform::BoxCollider>(glm::vec3(kWallTileSize, kWallTileSize, kWallTileDepth));
    auto* body = object->AddComponent<platform::Rigidbody>();
    // A kinematic body is moved by code and not by forces, so a tile is not pushed out of its
    // place by a collision.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    Entity* face = Entity::Create("Face", object);
    // The scale turns the unit cube into the tile's box. It sits on the child because a scale on
    // the root would also shrink the collider, which is already sized in metres.
    face->SetLocalScale({kWallTileSize, kWallTileSize, kWallTileDepth});
    face->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    auto* renderer = face->AddComponent<platform::MeshRenderer>();
    auto* animator = object->AddComponent<Wall::TileAnimator>();
    // Two fields are called _animator: this one, in TileAnimator, points to the platform's
    // animator, while the one in Tile below points to the TileAnimator.
    animator->_animator = Ref<platform::Animator>(object->AddComponent<platform::Animator>(TileAnimation()));
    auto* tile = object->AddComponent<Wall::Tile>();
    tile->_width = kWallTileSize;
    tile->_height = kWallTileSize;
    tile->_rigidbody = Ref<platform::Rigidbody>(body);
    tile->_renderer = Ref<platform::MeshRenderer>(renderer);
    tile->_pointerHitable = Ref<tessel::PointerHitable>(object->AddComponent<tessel::PointerHitable>());
    tile->_animator = Ref<Wall::TileAnimator>(animator);
    return object;
}

// The hand-held pointer the tiles are picked with: a ray from the controller and its line.
Entity* BuildHandPointer() {
    Entity* object = Entity::Create("MemoryWallPointer");
    // Inactive while it is put together, so its components do not wake before their references are
    // set; it is switched on again at the end.
    object->SetActive(false);
    auto* attachment = object->AddComponent<tessel::ControllerAttachment>();
    auto* pointer = object->AddComponent<tessel::Pointer>();
    pointer->_attachment = Ref<tessel::ControllerAttachment>(attachment);
    Entity* lineObject = Entity::Create("Line", object);
    auto* lineRenderer = lineObject->AddComponent<platform::LineRenderer>();
    // The two points are taken relative to the line's own entity, so the line turns and moves with
    // the hand without being set again.
    lineRenderer->useWorldSpace = false;
    lineRenderer->SetPositions({glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, kPointerLength)});
    auto* line = lineObject->AddComponent<tessel::PointerLine>();
    line->_lineRenderer = Ref<platform::LineRenderer>(lineRenderer);
    pointer->_line = Ref<tessel::PointerLine>(line);
    object->SetActive(true);
    return object;
}

platform::ui::Button* Button(Entity* parent, const std::string& name, const std::string& words,
                             glm::vec2 at) {
    return kMenuKit.TextButton(name, parent, words, kButtonSize, at);
}

// A page with its titled background, hidden from the start. The four pages lie on the same spot of
// the canvas, so one is to be shown at a time.
Entity* Screen(Entity* canvas, const std::string& name, const std::string& title) {
    Entity* screen = kMenuKit.Element(name, canvas, kMenuSize);
    kMenuKit.TitledPanel("Background", screen, kMenuSize, {0, 0}, title);
    screen->SetActive(false);
    return screen;
}

// The buttons are handed to the screen component through its fields and get no click action here,
// unlike those of the tutorial and the pause screen.
Shell::MemoryWallScreenMain* BuildMainScreen(Entity* canvas) {
    Entity* screen = Screen(canvas, "MainScreen", "Memory Wall");
    kMenuKit.Label("Hint", screen, "Remember the tiles that light up, then point at them.", {740, 110},
                   {0, 140});
    auto* main = screen->AddComponent<Shell::MemoryWallScreenMain>();
    main->_buttonGame = Button(screen, "GameButton", "Play", {-195, 10});
    main->_buttonTutorial = Button(screen, "TutorialButton", "How to play", {195, 10});
    main->_buttonProfile = Button(screen, "ProfileButton", "My results", {-195, -120});
    main->_buttonClose = Button(screen, "CloseButton", "Close", {195, -120});
    return main;
}

// A slide's picture: a small wall seen from the front, its tiles in the wall's own colours.
platform::SpritePtr WallPicture(int32_t cols, int32_t rows, const std::vector<int32_t>& lit,
                                platform::Color litColor) {
    // Sizes in pixels. A tile and its gap take 22, and one more gap closes the far edge: three
    // columns give 3 * 22 + 4 = 70 pixels, four give 92.
    constexpr int32_t kTile = 18;
    constexpr int32_t kGap = 4;
    auto texture =
        std::make_shared<platform::Texture>(cols * (kTile + kGap) + kGap, rows * (kTile + kGap) + kGap);
    // What no tile covers stays transparent, so the page shows through the gaps.
    texture->Fill(platform::Color::Clear());
    for (int32_t index = 0; index < cols * rows; ++index) {
        // Indices in lit that lie outside the wall match no tile and have no effect.
        const bool isLit = std::find(lit.begin(), lit.end(), index) != lit.end();
        const platform::Color32 color = (isLit ? litColor : kit::Style::Track).ToColor32();
        // Tiles are counted along a row and then upwards from the lowest y. In a 3 x 3 wall, index
        // 5 is column 2 of row 1, so it begins at x = 4 + 2 * 22 = 48 and y = 4 + 22 = 26.
        const int32_t left = kGap + (index % cols) * (kTile + kGap);
        const int32_t bottom = kGap + (index / cols) * (kTile + kGap);
        for (int32_t y = bottom; y < bottom + kTile; ++y) {
            for (int32_t x = left; x < left + kTile; ++x) {
                texture->SetPixel32(x, y, color);
            }
        }
    }
    texture->Apply();
    return platform::Sprite::FromTexture(texture, "MemoryWallSlide");
}

platform::ui::Image* Picture(Entity* parent, const std::string& name, glm::vec2 size, glm::vec2 at) {
    auto* image = kMenuKit.Element(name, parent, size, at)->AddComponent<platform::ui::Image>();
    // Keeps the pictures undistorted in their square places: the third slide's wall is 92 by 70
    // pixels, not square.
    image->SetPreserveAspect(true);
    return image;
}

// Adds the new bullets to the end of the given list, in order from the first. Four bullets take 4
// * 24 + 3 * 16 = 144 units of a row 160 wide.
Entity* BulletRow(Entity* parent, size_t count, std::vector<Ref<platform::ui::Image>>& bullets) {
    Entity* row = kMenuKit.Row("Bullets", parent, {count * 40.0f, 30}, {0, -100}, 16);
    for (size_t i = 0; i < count; ++i) {
        auto* bullet = kMenuKit.Element("Bullet" + std::to_string(i), row, {24, 24})
                           ->AddComponent<platform::ui::Image>();
        bullet->SetColor(kit::Style::Accent);
        bullets.emplace_back(bullet);
    }
    return row;
}

// The handlers passed in hold a plain pointer to the slides component, and the same component is
// passed as their owner.
platform::ui::Button* SlideButton(Entity* parent, const std::string& name, const std::string& words, float x,
                                  std::function<void()> onClick, const platform::Object* owner) {
    platform::ui::Button* button = kMenuKit.TextButton(name, parent, words, kSlideButtonSize, {x, -200});
    button->onClick.Add(std::move(onClick), owner);
    return button;
}

// Three slides, each a picture and an instruction, then the closing page with Play and Close.
Mindloft::Tessel::MemoryWallScreenTutorial* BuildTutorial(Entity* canvas) {
    using Slides = Mindloft::Tessel::MemoryWallScreenTutorial;
    Entity* screen = Screen(canvas, "TutorialScreen", "How to play");
    auto* slides = screen->AddComponent<Slides>();
    slides->_imageStep = Picture(screen, "StepPicture", {220, 220}, {-245, 60});
    slides->_labelStep = kMenuKit.Label("StepText", screen, "", {470, 230}, {125, 60});
    slides->_labelTitle =
        kMenuKit.Label("ClosingTitle", screen, "Ready to play?", {740, 80}, {0, 125}, kit::TextRole::Title);
    slides->_imageDecor = Picture(screen, "ClosingPicture", {130, 130}, {0, 10});
    // The whole wall is drawn in the colour that BuildMaterials sets for success.
    slides->_imageDecor->SetSprite(WallPicture(3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, kit::Style::Fill));
    slides->_stepInstructions = {
        "A wall of tiles builds up around you. A few tiles light up for a moment.",
        "When they go dark, point at each tile that was lit and pull the trigger.",
        "Get them all right and the next wall has one more tile to remember.",
    };
    // One picture for each instruction, in the same order, so the two lists have to change
    // together. The first and third use the highlight colour and the second the success colour;
    // the third shows four lit tiles against three in the first, to go with its words about one
    // more tile.
    slides->_stepSprites = {WallPicture(3, 3, {1, 5, 6}, kit::Style::Button),
                            WallPicture(3, 3, {5}, kit::Style::Fill),
                            WallPicture(4, 3, {0, 6, 9, 11}, kit::Style::Button)};
    // One bullet more than there are instructions, since the closing page has its own: three
    // slides make four bullets.
    BulletRow(screen, slides->_stepInstructions.size() + 1, slides->_steps);
    SlideButton(
        screen, "BackButton", "Back", -260, [slides] { slides->UI_ButtonBack_Click(); }, slides);
    slides->_buttonClose = SlideButton(
        screen, "CloseButton", "Close", 0,
        [slides] { slides->UI_Button_Click(static_cast<int32_t>(Slides::ActionType::Close)); }, slides);
    // Next and Play stand on the same spot, so showing both at once would put one on top of the
    // other.
    slides->_buttonNext = SlideButton(
        screen, "NextButton", "Next", 260, [slides] { slides->UI_ButtonNext_Click(); }, slides);
    slides->_buttonGame = SlideButton(
        screen, "PlayButton", "Play", 260,
        [slides] { slides->UI_Button_Click(static_cast<int32_t>(Slides::ActionType::Game)); }, slides);
    return slides;
}

Shell::MemoryWallScreenStats* BuildStatistics(Entity* canvas) {
    Entity* screen = Screen(canvas, "StatsScreen", "My results");
    auto* stats = screen->AddComponent<Shell::MemoryWallScreenStats>();
    kMenuKit.Panel("ChartBackground", screen, {500, 320}, {-140, 25}, kit::Tone::Surface);
    // The scale below applies to what is inside this element too: the chart of 190 by 120 comes
    // out at 342 by 216 units, within the 500 by 320 of its background.
    Entity* chartPlace = kMenuKit.Element("Chart", screen, {260, 170}, {-110, 15});
    // The chart's own smallest words (14 units) read at the menu's distance only this much larger.
    chartPlace->SetLocalScale(glm::vec3(1.8f));
    auto* chart = Mindloft::Charts::UI::ChartLayouts::Lines(chartPlace, {190, 120});
    // The layout may come without a label container, so it is tested before it is hidden.
    if (chart->_containerLabels) {
        chart->_containerLabels->entity()->SetActive(false);
    }
    // Recolours the texts the chart has at this moment, to suit the Surface panel behind them.
    // This has to follow the call to Lines, which builds them; texts added later are not reached.
    for (platform::ui::Text* label : chartPlace->GetComponentsInChildren<platform::ui::Text>(true)) {
        label->SetColor(kit::Style::SurfaceText);
    }
    stats->_chart = Ref<Mindloft::Charts::UI::ChartLines>(chart);
    const std::pair<const char*, float> rows[] = {
        {"Last score", 130}, {"Best score", 30}, {"Games played", -70}};
    // Points to the fields themselves, so the loop can fill them by index. The order must match
    // rows: entry 1 puts the "Best score" value into _labelHighscore.
    Ref<platform::ui::Text>* values[] = {&stats->_labelScore, &stats->_labelHighscore,
                                         &stats->_labelTimesPlayed};
    // Each row's height is the middle between its caption, 25 above, and its value, 25 below:
    // "Best score" at 30 has them at 55 and 5.
    for (size_t i = 0; i < 3; ++i) {
        kMenuKit.Label(std::string(rows[i].first) + "Caption", screen, rows[i].first, {260, 50},
                       {250, rows[i].second + 25}, kit::TextRole::Label);
        *values[i] = kMenuKit.Label(std::string(rows[i].first) + "Value", screen, "0", {260, 60},
                                    {250, rows[i].second - 25}, kit::TextRole::Title);
    }
    stats->_buttonGame = Button(screen, "GameButton", "Play again", {-195, -200});
    stats->_buttonClose = Button(screen, "CloseButton", "Back", {195, -200});
    return stats;
}

Mindloft::Tessel::ScreenPause* BuildPause(Entity* canvas) {
    using Pause = Mindloft::Tessel::ScreenPause;
    Entity* screen = Screen(canvas, "PauseScreen", "Paused");
    kMenuKit.Label("Hint", screen, "The game waits for you.", {740, 90}, {0, 120});
    auto* pause = screen->AddComponent<Pause>();
    const std::pair<const char*, Pause::ActionType> choices[] = {{"Resume", Pause::ActionType::Resume},
                                                                 {"Quit", Pause::ActionType::Quit}};
    // The sign flips after each button, which puts Resume at -195 and Quit at 195. This works for
    // two choices; a third would land on the first.
    float x = -195;
    for (const auto& [words, action] : choices) {
        platform::ui::Button* button = Button(screen, std::string(words) + "Button", words, {x, -40});
        // The action is captured by value, so each button keeps its own choice after the loop has
        // moved on.
        button->onClick.Add([pause, action] { pause->UI_Button_Click(static_cast<int32_t>(action)); }, pause);
        x = -x;
    }
    return pause;
}

Shell::MemoryWallGameCanvas* BuildCanvas(Entity* root) {
    Entity* canvasObject = kMenuKit.WorldCanvas("MemoryWallCanvas", root, kMenuSize, kMenuPlace, false);
    // The canvas stays inactive when this function returns, so waking the root does not bring the
    // menu up by itself.
    canvasObject->SetActive(false);
    // Pressed by the training rig's controllers, through the active controller's ray.
    canvasObject->AddComponent<platform::ui::GraphicRaycaster>();
    canvasObject->AddComponent<tessel::CanvasRaycaster>();
    canvasObject->AddComponent<tessel::ControllerRaycaster>();
    auto* canvas = canvasObject->AddComponent<Shell::MemoryWallGameCanvas>();
    // The screens are built as children of the canvas, and the canvas component keeps their
    // controllers, not their entities.
    canvas->m_MemoryWallScreenMain = BuildMainScreen(canvasObject);
    canvas->_screenTutorial = BuildTutorial(canvasObject);
    canvas->m_MemoryWallScreenStats = BuildStatistics(canvasObject);
    canvas->_screenPause = BuildPause(canvasObject);
    return canvas;
}

// Sits on the grid's own entity and holds one reference material with the four colours a tile can
// take. The tutorial's pictures use the default, highlight and success colours too, so a change
// here should be matched there.
Wall::MaterialsDispenser* BuildMaterials(Entity* grid) {
    auto* dispenser = grid->AddComponent<Wall::MaterialsDispenser>();
    dispenser->_referenceMaterial = std::make_shared<platform::Material>("MemoryWall/Tile");
    dispenser->_colorDefault = kit::Style::Track;  // a mid grey: seen on the dark arena, far darker than lit
    dispenser->_colorHighlight = kit::Style::Button;
    dispenser->_colorSuccess = kit::Style::Fill;
    dispenser->_colorError = kit::Style::Warning;
    return dispenser;
}

// Stands 3 m ahead, between the menu at 2 m and the tiles at 5 m. Its own entity is also the root
// for the effect, and it is left inactive.
tessel::Countdown* BuildCountdown(Entity* root) {
    Entity* object = Entity::Create("Countdown", root);
    object->SetPosition({0.0f, 1.7f, 3.0f});
    auto* countdown = object->AddComponent<tessel::Countdown>();
    countdown->_effectRoot = object;
    // This is the path of a template and not an entity, so the label template has to be registered
    // by the time the countdown makes its effect.
    countdown->_effectPrefab = tessel::SceneLabelTemplate::kPath;
    object->SetActive(false);
    return countdown;
}

Wall::TilesDisplay* BuildTilesDisplay(Entity* root) {
    Entity* object = Entity::Create("TilesDisplay", root);
    auto* display = object->AddComponent<Wall::TilesDisplay>();
    // The label is made at once, not on first use, so SceneLabelTemplate must already be
    // registered when this runs.
    Entity* label = platform::Resources::InstantiateTemplate(tessel::SceneLabelTemplate::kPath, object);
    label->SetPosition({0.0f, 2.9f, 4.5f});
    display->_label = Ref<tessel::SceneLabelEffect>(label->GetComponent<tessel::SceneLabelEffect>());
    // Only the label is hidden; the display itself stays active and wakes with the root.
    label->SetActive(false);
    return display;
}

}  // namespace

// Within the rules' limits: at the last level (7) the wall is 6 x 6 with 10 tiles to remember.
Wall::GameConfig MemoryWallShellConfig() {
    Wall::GameConfig config;
    config.MaxRounds = 5;
    config.HighlightDuration = 2.0f;  // long enough to take in ten tiles
    config.TimeAfterLevelEnd = 1.5f;
    config.PointsForTile = 10;
    config.PointsForCompletion = 5;
    config.GridInitialCols = 3;
    config.GridInitialRows = 3;
    config.GridInitialTiles = 3;
    // The figures given above fit one more tile a level, 3 + 7 = 10, and one more column and row
    // every second level, 3 + 7 / 2 = 6 in whole numbers.
    config.SizeIncreaseFrequency = 2;
    config.MaxLevel = 8;
    config.GridConfig.SpawnRadius = 12.0f;
    config.GridConfig.PopulateDuration = 1.5f;
    // Added to the tile's width of 0.5 this gives a step of 0.6 m. A circle of 5 m radius is about
    // 31.4 m round, which makes the 52 places; changing the gap, the tile size or the distance
    // changes that count.
    config.GridConfig.TilesSpacing = 0.1f;
    config.GridConfig.DistanceFromPlayer = 5.0f;
    config.GridConfig.DestroyDuration = 0.6f;
    config.GridConfig.DestroyDelay = 0.03f;
    config.GridConfig.PopulateDelay = 0.05f;
    return config;
}

void RegisterMemoryWallTemplates() {
    // The tile's entry stands for both templates, as they are registered together, so building the
    // scene again registers neither twice. A further template belongs inside this block.
    if (!platform::TemplateRegistry::Has(kMemoryWallTileTemplate)) {
        platform::TemplateRegistry::Register(kMemoryWallTileTemplate, BuildTile);
        platform::TemplateRegistry::Register(kMemoryWallPointerTemplate, BuildHandPointer);
    }
}

void BuildMemoryWallShellScene() {
    // Registration comes before anything is made from a template: the arena is instantiated a few
    // lines below, and BuildTilesDisplay makes a scene label during the build.
    RegisterMemoryWallTemplates();
    RegisterTrainingArenaTemplates();
    tessel::SceneLabelTemplate::Register();
    Mindloft::Charts::UI::ChartTemplates::Register();
    BuildTrainingRigSpawner();
    platform::Resources::InstantiateTemplate(kTrainingArenaTemplate);

    Entity* root = Entity::Create("MemoryWall");
    root->SetActive(false);  // every reference is set before anything wakes
    // One player serves both the grid and its highlighter, so it is made before either of them.
    auto* sounds = Entity::Create("Sounds", root)->AddComponent<Mindloft::Audio::SFXPlayer>();
    Entity* gridObject = Entity::Create("MemoryWallGrid", root);
    auto* grid = gridObject->AddComponent<Wall::Grid>();
    // The grid is given the template's name; the name must be the one RegisterMemoryWallTemplates
    // uses.
    grid->_tilePrefab = kMemoryWallTileTemplate;
    grid->_materialsDispenser = Ref<Wall::MaterialsDispenser>(BuildMaterials(gridObject));
    grid->_sfxPlayer = Ref<Mindloft::Audio::SFXPlayer>(sounds);
    auto* highlighter = gridObject->AddComponent<Wall::GridHighlighter>();
    highlighter->_sfxPlayer = Ref<Mindloft::Audio::SFXPlayer>(sounds);

    auto* hands =
        Entity::Create("HandObjects", root)->AddComponent<Mindloft::MiniGames::GameHandControllers>();
    // A plain value that is copied into the list, so its template name has to be set before
    // push_back.
    Mindloft::MiniGames::HandController pointer;
    pointer._prefabTemplate = kMemoryWallPointerTemplate;
    hands->_prefabs.push_back(pointer);

    // The controller joins the hand objects, the countdown and the menu. It is made before the
    // rules because they keep a reference to it.
    auto* controller = root->AddComponent<Shell::MemoryWallGameController>();
    controller->_controllers = Ref<Mindloft::MiniGames::GameHandControllers>(hands);
    controller->_countdown = Ref<tessel::Countdown>(BuildCountdown(root));
    controller->_canvas = Ref<Shell::MemoryWallGameCanvas>(BuildCanvas(root));

    // The rules refer to the controller, grid, highlighter, progression and display; these links
    // are set in this one direction here.
    auto* rules = root->AddComponent<Wall::GameManager>();
    rules->_controller = Ref<Shell::MemoryWallGameController>(controller);
    rules->_grid = Ref<Wall::Grid>(grid);
    rules->_gridHighlighter = Ref<Wall::GridHighlighter>(highlighter);
    rules->_progressionManager =
        Ref<Wall::ProgressionManager>(root->AddComponent<Wall::ProgressionManager>());
    rules->_tilesDisplay = Ref<Wall::TilesDisplay>(BuildTilesDisplay(root));
    rules->_gameConfig = MemoryWallShellConfig();
    // Wakes the parts together, now that they are linked. The countdown, the canvas and the
    // display's label were switched off on their own and stay so.
    root->SetActive(true);
}

}  // namespace tessel::scenes
