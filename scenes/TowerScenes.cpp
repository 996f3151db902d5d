/*
 * Builds the two scenes of a casual tower game: its menu and the game itself. The menu scene wires
 * its buttons to components on the canvas or on entities at the scene's root, and adds an
 * achievement board and a demo panel. The game scene stacks slabs under one entity, attaches the
 * component that drives the tower, and then hands it the texts and end panel of the score board.
 * Two kit builders make the texts and panels, one for the near menu and one for the distant board.
 * Both scenes begin with a seat built from the same SoundSystem constant.
 */
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/ui/Builder.h"
#include "games/casual/menus/CasualScenes.h"
#include "games/casual/menus/PlayModeScenes.h"
#include "games/casual/menus/ReturnToMenu.h"
#include "games/casual/tower/AchievementUpdater.h"
#include "games/casual/tower/DefaultMode.h"
#include "games/casual/tower/JazzExaminer.h"
#include "games/casual/tower/LeaderboardShow.h"
#include "games/casual/tower/SoundCollector.h"
#include "games/casual/tower/SoundSystem.h"
#include "games/casual/tower/ThePlanker.h"
#include "games/casual/tower/TottermoPlatformChecker.h"
#include "games/casual/tower/classicalMode.h"
#include "games/casual/tower/rotateAround.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/CasualGamesScenes.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The menu stands 2 m ahead of the seat at eye height, as the other casual menus do.
constexpr glm::vec3 kTowerMenuPosition{0.0f, 1.45f, 2.0f};
constexpr glm::vec2 kTowerMenuSize{1000, 600};
// The viewing distance is taken from the menu's position, so moving the menu forward or back
// carries it along.
const kit::Builder kTowerMenuKit({0.0025f, kTowerMenuPosition.z});

// The player stands 10 m back from the tower, whose top stays near the floor as it sinks; the score
// hangs above it, read from there.
constexpr glm::vec3 kTowerSeat{0.0f, 1.0f, -10.0f};
constexpr glm::vec3 kScoreBoardPosition{0.0f, 3.6f, 0.0f};
constexpr glm::vec2 kScoreBoardSize{900, 300};
// Repeats the seat's distance of 10 m by hand; a change to the z of kTowerSeat has to be made here
// too.
const kit::Builder kTowerBoardKit({0.01f, 10.0f});
// Counts the swinging slab as well, so eleven slabs stand below it.
constexpr int kTowerSlabs = 12;

// Makes a body-text button whose click calls a method of the handler. The handler is held as a
// bare pointer, so it must live as long as the button can be clicked.
template <typename C>
platform::ui::Button* TowerButton(const kit::Builder& kit, const std::string& name, Entity* parent,
                                  const std::string& text, glm::vec2 size, glm::vec2 position, C* handler,
                                  void (C::*member)()) {
    platform::ui::Button* button = kit.TextButton(name, parent, text, size, position, kit::TextRole::Body);
    button->onClick.Add(handler, member);
    return button;
}

// The three music modes are objects of their own at the scene's root, so that the chosen one can be
// kept for the game scene; each has its button on the menu.
void BuildMusicChoice(Entity* menu) {
    kTowerMenuKit.Label("MusicLabel", menu, "Music", {400, 60}, {-250, 170}, kit::TextRole::Body);
    platform::ui::Text* chosen =
        kTowerMenuKit.Label("MusicChosen", menu, "Playing: the usual tune", {440, 50}, {-250, -30},
                            kit::TextRole::Label, kit::Tone::Caption);
    // The order matters: the loop below picks the component by index, so row 0 must stay the usual
    // mode, row 1 jazz and row 2 classical.
    const std::array<std::pair<const char*, const char*>, 3> modes = {
        {{"DefaultMode", "Usual"}, {"JazzMode", "Jazz"}, {"ClassicalMode", "Classical"}}};
    for (size_t i = 0; i < modes.size(); ++i) {
        const auto [objectName, title] = modes[i];
        Entity* mode = Entity::Create(objectName);
        // Gives x -390, -250 and -110. Buttons 130 wide leave a gap of 10, and the row is centred
        // under the label at -250.
        const glm::vec2 at{-390.0f + 140.0f * static_cast<float>(i), 80};
        platform::ui::Button* button =
            kTowerMenuKit.TextButton(title, menu, title, {130, 70}, at, kit::TextRole::Label);
        // Each mode is a type of its own with its own ClickMe, so the component and its method
        // have to be named in separate branches and cannot come from the table.
        if (i == 0) {
            auto* choice = mode->AddComponent<DefaultMode>();
            choice->me = mode;
            button->onClick.Add(choice, &DefaultMode::ClickMe);
        } else if (i == 1) {
            auto* choice = mode->AddComponent<JazzExaminer>();
            choice->me = mode;
            button->onClick.Add(choice, &JazzExaminer::ClickMe);
        } else {
            auto* choice = mode->AddComponent<classicalMode>();
            choice->me = mode;
            button->onClick.Add(choice, &classicalMode::ClickMe);
        }
        const std::string shown = std::string("Playing: ") + title;
        // A second listener beside the mode's own. The text is captured by value because the
        // loop's string is gone by the time of a click. Until the first click the label keeps its
        // opening words; after Jazz it reads "Playing: Jazz".
        button->onClick.Add([chosen, shown] { chosen->SetText(shown); });
    }
}

// A row per achievement: its name, and a check mark once held or a dash until then.
void BuildAchievementBoard(Entity* menu) {
    Entity* board =
        kTowerMenuKit.Panel("Achievements", menu, {420, 470}, {260, -20}, kit::Tone::Row)->entity();
    kTowerMenuKit.Label("AchievementsTitle", board, "Achievements", {400, 50}, {0, 205}, kit::TextRole::Body,
                        kit::Tone::Row);
    auto* updater = board->AddComponent<AchievementUpdater>();
    // Each row holds the addresses of two fields of the updater, which lets one loop fill all
    // sixteen references. The array's size is written out, so a further row needs the 8 raised,
    // and the panel needs room for it.
    const std::array<std::tuple<const char*, platform::Ref<Entity>*, platform::Ref<Entity>*>, 8> rows = {{
        {"Over 10", &updater->yesIntroducer, &updater->noIntroducer},
        {"Over 20", &updater->yesBeginner, &updater->noBeginner},
        {"Over 35", &updater->yesJunApp, &updater->noJunApp},
        {"Over 50", &updater->yesEarl, &updater->noEarl},
        {"Over 70", &updater->yesRoyApp, &updater->noRoyApp},
        {"Over 100", &updater->yesOverlord, &updater->noOverlord},
        {"5 perfect", &updater->yes5, &updater->no5},
        {"7 perfect", &updater->yes7, &updater->no7},
    }};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Both marks are built on the same spot, so only one of them may be active at a time. The
        // check is switched off after it is made and the dash is left on.
        const auto& [title, yes, no] = rows[i];
        // Rows run from y 150 down to 150 - 47 * 7 = -179. The last one, 44 high, ends at -201,
        // inside the panel's lower edge at -235.
        const float y = 150.0f - 47.0f * static_cast<float>(i);
        kTowerMenuKit.Label(std::string("Achievement") + std::to_string(i), board, title, {260, 44}, {-60, y},
                            kit::TextRole::Label, kit::Tone::Row);
        *yes = kTowerMenuKit
                   .Label("Yes", board, "\u2714", {80, 44}, {140, y}, kit::TextRole::Label, kit::Tone::Row)
                   ->entity();
        (*yes)->SetActive(false);
        *no = kTowerMenuKit
                  .Label("No", board, "\u2013", {80, 44}, {140, y}, kit::TextRole::Label, kit::Tone::Row)
                  ->entity();
    }
}

void BuildDemoPanel(Entity* menu) {
    Entity* demo =
        kTowerMenuKit.Panel("DemoPanel", menu, {440, 70}, {-250, -230}, kit::Tone::Warning)->entity();
    kTowerMenuKit.Label("DemoWords", demo, "Demo version", {420, 60}, {0, 0}, kit::TextRole::Body,
                        kit::Tone::Warning);
    auto* checker = Entity::Create("PlatformChecker");
    // The checker is kept inactive while its panel is set, so that it wakes with the field filled.
    // On an active entity it could wake before the assignment.
    checker->SetActive(false);
    checker->AddComponent<TottermoPlatformChecker>()->demoPanel = demo;
    checker->SetActive(true);
}

// Plays a short tune on the tower game's base at every scene load once the player has started.
void BuildSceneJingle(platform::ui::Button* play) {
    Entity* collector = Entity::Create("SoundCollector");
    auto* jingle = collector->AddComponent<SoundCollector>();
    jingle->classicalClip = std::make_shared<platform::AudioClip>("TowerJingle", 2.0f);
    jingle->saveMe = collector;
    // Play already carries the handler that TowerButton gave it, so this is the second listener on
    // the same click.
    play->onClick.Add(jingle, &SoundCollector::PlayMe);
}

// Makes a new material on each call. The tower and the turntable call it once each and share the
// result among their own blocks.
std::shared_ptr<platform::Material> SlabMaterial() {
    // White, so that the slabs show their vertex colours.
    auto material = std::make_shared<platform::Material>("Standard");
    material->SetColor(platform::Color::White());
    return material;
}

Entity* BuildSlab(const char* name, Entity* parent, const std::shared_ptr<platform::Material>& material) {
    Entity* slab = Entity::Create(name, parent);
    // The cube is created for each slab and not once for all, because slabs are coloured through
    // their vertices and a common mesh would give them one colour.
    slab->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    // The material is shared, so a change to its colour would show on every slab that uses it;
    // single slabs are coloured with ColorMesh.
    slab->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    slab->AddComponent<platform::BoxCollider>();
    return slab;
}

// Stacks the slabs, then attaches the component that runs the game and returns it, so that the
// score board can be connected to it.
ThePlanker* BuildTower() {
    Entity* tower = Entity::Create("Tower");
    // The tag is SoundCollector's own constant, which ties the tower to the tune that plays on it.
    tower->SetTag(SoundCollector::kTag);
    const auto material = SlabMaterial();
    // The last slab swings first; the others stand below it, the top one at -1.
    for (int i = 0; i < kTowerSlabs; ++i) {
        Entity* slab = BuildSlab("Slab", tower, material);
        // The height is i - 11: the first slab lies at -11, the eleventh at -1 and the twelfth at
        // 0. Children are therefore ordered from the bottom up, with the swinging slab last.
        slab->SetLocalPosition({0, static_cast<float>(i - (kTowerSlabs - 1)), 0});
        // Only the footprint is scaled. The height stays 1, equal to the step between positions,
        // so the slabs touch without overlapping.
        slab->SetLocalScale({ThePlanker::BOUNDS_SIZE, 1, ThePlanker::BOUNDS_SIZE});
    }
    // Attached after the loop, when the tower already has all its slabs as children.
    auto* planker = tower->AddComponent<ThePlanker>();
    planker->gameColors = {kit::Style::Accent.ToColor32(), kit::Style::Fill.ToColor32(),
                           kit::Style::Button.ToColor32(), kit::Style::Warning.ToColor32()};
    // Runs over every child, so anything else put under the tower before this point would be
    // coloured too.
    for (Entity* slab : tower->Children()) {
        ThePlanker::ColorMesh(*slab, planker->gameColors[0]);
    }
    return planker;
}

// Fills four references of the planker, which must therefore exist already. The end panel, 300
// high at y 40, reaches from -110 to 190. The hint goes down to -65 and the score's backdrop up to
// 145, so either can move only within that range and stay covered.
void BuildScoreBoard(ThePlanker& planker) {
    Entity* canvas = kTowerBoardKit.WorldCanvas("TowerBoard", nullptr, kScoreBoardSize, kScoreBoardPosition);
    kTowerBoardKit.Panel("Backdrop", canvas, {420, 110}, {0, 90}, kit::Tone::Panel);
    planker.scoreText =
        kTowerBoardKit.Label("Score", canvas, "Score: 0", {400, 100}, {0, 90}, kit::TextRole::Title);
    planker.triggerText = kTowerBoardKit.Label("Hint", canvas, "Press the trigger to drop the slab",
                                               {880, 90}, {0, -20}, kit::TextRole::Body, kit::Tone::Backdrop);
    // Over the score and the hint, which it covers whole.
    Entity* end = kTowerBoardKit.Panel("EndPanel", canvas, {880, 300}, {0, 40}, kit::Tone::Panel)->entity();
    kTowerBoardKit.Label("GameOver", end, "Game over", {700, 80}, {0, 90}, kit::TextRole::Title);
    planker.anotherScoreText = kTowerBoardKit.Label("FinalScore", end, "Score: 0", {700, 70}, {0, 10},
                                                    kit::TextRole::Body, kit::Tone::Accent);
    TowerButton(kTowerBoardKit, "PlayAgain", end, "Play again", {260, 70}, {-150, -85}, &planker,
                &ThePlanker::restartCurrentScene);
    kTowerBoardKit.TextButton("Menu", end, "Menu", {260, 70}, {150, -85}, kit::TextRole::Body)
        ->onClick.Add([] { CasualScenes::Load(CasualScenes::kMenu); });
    // Switched off once its labels and buttons are complete; the planker gets the entity so that
    // it can show it.
    end->SetActive(false);
    planker.endPanel = end;
}

// A ring of small blocks turning slowly round the tower.
void BuildTurntable() {
    Entity* ring = Entity::Create("Turntable");
    const auto material = SlabMaterial();
    for (int i = 0; i < 8; ++i) {
        const float angle = glm::radians(45.0f * static_cast<float>(i));
        Entity* block = BuildSlab("Block", ring, material);
        // Eight steps of 45 degrees close the circle: block 0 stands at (14, -2, 0) and block 2 at
        // (0, -2, 14). The radius of 14 is wider than the seat's distance of 10, so the ring
        // passes behind the player too.
        block->SetLocalPosition({14.0f * std::cos(angle), -2.0f, 14.0f * std::sin(angle)});
        ThePlanker::ColorMesh(*block, kit::Style::Caption.ToColor32());
    }
    // Sits on the ring and not on the blocks, so they turn as one and keep their spacing.
    ring->AddComponent<rotateAround>();
}

// Supplies a clip for each of the menu's three modes, since this scene is built the same way
// whichever was chosen.
void BuildTowerMusic() {
    auto* music = Entity::Create("SoundSystem")->AddComponent<SoundSystem>();
    music->classicalClip = std::make_shared<platform::AudioClip>("TowerClassical", 180.0f);
    music->jazzClip = std::make_shared<platform::AudioClip>("TowerJazz", 180.0f);
    music->defaultClip = std::make_shared<platform::AudioClip>("TowerTune", 180.0f);
}

}  // namespace

// Play has to be made before BuildSceneJingle, which adds a listener to it, and the component
// behind Play has to be on the canvas before the button is bound to it.
void BuildTowerMenuScene() {
    BuildTableSeat(SoundSystem::kRig);
    Entity* canvas = kTowerMenuKit.WorldCanvas("TowerMenu", nullptr, kTowerMenuSize, kTowerMenuPosition);
    Entity* menu = kTowerMenuKit.TitledPanel("Menu", canvas, kTowerMenuSize, {0, 0}, "Tower")->entity();
    BuildMusicChoice(menu);
    auto* modes = canvas->AddComponent<PlayModeScenes>();
    platform::ui::Button* play = TowerButton(kTowerMenuKit, "Play", menu, "Play", {200, 80}, {-350, -130},
                                             modes, &PlayModeScenes::StaticMode);
    kTowerMenuKit.TextButton("Back", menu, "Back", {200, 80}, {-130, -130}, kit::TextRole::Body)
        ->onClick.Add([] { CasualScenes::Load(CasualScenes::kMenu); });
    BuildSceneJingle(play);
    BuildAchievementBoard(menu);
    BuildDemoPanel(menu);
    canvas->AddComponent<LeaderboardShow>();
    canvas->AddComponent<ReturnToMenu>();
}

// The tower comes before the score board, because the board writes its texts and end panel into
// the tower's component.
void BuildTowerGameScene() {
    Entity* rig = BuildTableSeat(SoundSystem::kRig);
    // Moves the finished seat from where the builder put it to the tower's viewing place.
    rig->SetPosition(kTowerSeat);
    ThePlanker* planker = BuildTower();
    BuildScoreBoard(*planker);
    BuildTurntable();
    BuildTowerMusic();
    // An entity with nothing attached; its name comes from ThePlanker's constant, so the two
    // cannot differ.
    Entity::Create(ThePlanker::kSpawner);
}

}  // namespace tessel::scenes
