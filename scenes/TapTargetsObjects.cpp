/*
 * Builds the board, cells and score display of the tapping game, and registers a tile and a sample
 * template for each face. BuildPlay hands the manager its entities, positions and template names,
 * and RegisterTapTargetsFaces registers templates under those same names. A tile's turn is driven
 * by animator state hooks, which set its rotation and switch its back. A tap goes from a cell's
 * button to the manager's Check with the cell's index.
 */
#include "scenes/BrainGamePlays.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "app/ui/Builder.h"
#include "braingames/frame/UIManager.h"
#include "braingames/memory/WAM_GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

const kit::Builder kTapKit({0.0025f, 1.8f});
constexpr float kTile = 70;
// The nine faces' colours, from the palette.
constexpr std::array<platform::Color, 9> kFaceColours = {
    kit::Style::Button,  kit::Style::Warning, kit::Style::Fill, kit::Style::Accent,  kit::Style::Surface,
    kit::Style::Caption, kit::Style::Track,   kit::Style::Row,  kit::Style::Disabled};

// Registration and the manager's gameObjs list both take the name from here, so a tile is always
// asked for under the name it was registered with.
std::string TileName(int face) {
    return "TapTargetsTile" + std::to_string(face);
}
std::string ShapeName(int face) {
    return "TapTargetsShape" + std::to_string(face);
}

// A turn of the tile over half a revolution: about its vertical axis for the plain turns, about its
// z axis for the "z" turns. Past a quarter the face is turned away and the tile shows its back.
class TileTurn : public platform::AnimatorStateHook {
public:
    // Equal angles make a pose that holds, since the interpolation then gives the same angle at
    // any progress.
    TileTurn(glm::vec3 axis, float fromDegrees, float toDegrees)
        : m_Axis(axis), m_From(fromDegrees), m_To(toDegrees) {}
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override {
        // Sets the start angle at once, so the pose of the previous state does not linger until
        // the first update.
        TurnTo(animator, 0.0f);
    }
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state) override {
        // The clamp holds the tile at its end angle if the state stays on after its length has
        // passed.
        TurnTo(animator, std::min(state.normalizedTime, 1.0f));
    }

private:
    void TurnTo(platform::Animator& animator, float progress) const {
        // From 180 to 0 at progress 0.25 this gives 135 degrees and the back shows; at 0.5 it
        // gives exactly 90, which is not above 90, so the back is hidden.
        const float degrees = m_From + (m_To - m_From) * progress;
        // Replaces the whole local rotation, so any other turn set on the tile's own entity is
        // lost.
        animator.entity()->SetLocalRotation(glm::angleAxis(glm::radians(degrees), m_Axis));
        if (Entity* back = animator.entity()->FindChild("Back")) {
            back->SetActive(degrees > 90.0f);
        }
    }

    glm::vec3 m_Axis;
    float m_From;
    float m_To;
};

constexpr float kTurnSeconds = 0.25f;

// Each call makes a new controller with its own hooks, so tiles share none. The state names are
// what Play is called with, so their spelling, such as the letter o in "180-o", has to be kept
// exactly.
std::shared_ptr<platform::AnimatorController> TileTurns() {
    const glm::vec3 vertical{0, 1, 0};
    const glm::vec3 z{0, 0, 1};
    auto controller = std::make_shared<platform::AnimatorController>();
    // Dealt face down: the state holds the end of a turn down.
    controller->AddState("Down").hooks.push_back(std::make_shared<TileTurn>(vertical, 180.0f, 180.0f));
    controller->AddState("180-o", kTurnSeconds)
        .hooks.push_back(std::make_shared<TileTurn>(vertical, 180.0f, 0.0f));
    // About z the tile spins in its own plane, so it is the back switched on past 90 degrees that
    // covers the face.
    controller->AddState("z180-0", kTurnSeconds).hooks.push_back(std::make_shared<TileTurn>(z, 180.0f, 0.0f));
    controller->AddState("o-180", kTurnSeconds)
        .hooks.push_back(std::make_shared<TileTurn>(vertical, 0.0f, 180.0f));
    controller->AddState("z0-180", kTurnSeconds).hooks.push_back(std::make_shared<TileTurn>(z, 0.0f, 180.0f));
    return controller;
}

// A face: its colour with its figure in large dark type; the number the game compares is the figure.
Entity* BuildFace(const std::string& name, int face, Entity* parent) {
    Entity* object = kTapKit.Element(name, parent, glm::vec2(kTile));
    auto* image = object->AddComponent<platform::ui::Image>();
    // The index is unchecked: face must lie between 0 and 8.
    image->SetColor(kFaceColours[static_cast<size_t>(face)]);
    image->SetRaycastTarget(false);
    kTapKit.Label("Figure", object, std::to_string(face), glm::vec2(kTile), {0, 0}, kit::TextRole::Title,
                  kit::Tone::Button);
    return object;
}

Entity* BuildTile(int face) {
    Entity* tile = BuildFace(TileName(face), face, nullptr);
    // TurnTo finds this child by the name "Back". Under another name it would stay visible in
    // every state, because it starts active and TurnTo passes over a failed lookup.
    Entity* back = kTapKit.Panel("Back", tile, glm::vec2(kTile), {0, 0}, kit::Tone::Panel)->entity();
    back->SetActive(true);
    tile->AddComponent<platform::Animator>()->SetController(TileTurns());
    return tile;
}

// The sample stands turned about the vertical axis; its face turns back towards the user.
Entity* BuildShape(int face) {
    Entity* sample = kTapKit.Element(ShapeName(face), nullptr, glm::vec2(kTile));
    // The half turn sits on the inner face, so a half turn of the sample itself about the same
    // axis adds up to 360 degrees and the face is seen from the front.
    Entity* shown = BuildFace("Face", face, sample);
    shown->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    return sample;
}

void BuildGrid(Entity* parent, const char* name, int side, WAM_GamePlayManager& manager,
               std::vector<platform::Ref<Entity>>& cells, platform::Ref<Entity>& holder) {
    Entity* grid = kTapKit.Element(name, parent, glm::vec2(side * (kTile + 10)), {60, -20});
    holder = grid;
    grid->SetActive(false);
    platform::Ref<WAM_GamePlayManager> game(&manager);
    for (int i = 0; i < side * side; ++i) {
        // Cells run left to right, then top to bottom, centred on the grid, 80 units apart. With
        // side 3, cell 5 is column 2 of row 1, at (80, 0); with side 4, cell 0 is at (-120, 120).
        const glm::vec2 at{(static_cast<float>(i % side) - (side - 1) / 2.0f) * (kTile + 10),
                           ((side - 1) / 2.0f - static_cast<float>(i / side)) * (kTile + 10)};
        Entity* cell = kTapKit.Element("Cell" + std::to_string(i), grid, glm::vec2(kTile), at);
        auto* hit = cell->AddComponent<platform::ui::Image>();
        // The clear image gives the button an area to hit without covering the tile.
        hit->SetColor(platform::Color::Clear());
        // The handler keeps a Ref and tests it, so a tap after the manager is gone does nothing; i
        // is copied, so each cell reports its own index.
        cell->AddComponent<platform::ui::Button>()->onClick.Add([game, i] {
            if (game) {
                game->Check(i);
            }
        });
        // The cell's own note of its tile's number: the game reads it, the user reads the tile.
        auto* number = kTapKit.Label("Number", cell, "", {30, 24}, {-22, 22}, kit::TextRole::Small);
        number->SetColor(platform::Color::Clear());
        cell->SetActive(false);
        cells.emplace_back(cell);
    }
}

}  // namespace

// play.menu and its GamePanel must be set beforehand, since everything built here hangs under that
// panel.
void BuildPlay(WAM_GamePlayManager& manager, const PlayArea& play) {
    UIManager& menu = *play.menu;
    Entity* area = menu.GamePanel.Get();
    Entity* board = kTapKit.Element("TapBoard", area, {800, 400}, {0, -40});
    manager.game = board;
    board->SetActive(false);
    manager.main = Entity::Create("Main", board);
    manager.bckGround =
        kTapKit.Panel("BoardBackground", board, {420, 360}, {60, -20}, kit::Tone::Row)->entity();
    manager.bckGround->SetActive(false);
    manager.instantiatedObjects = kTapKit.Element("Tiles", board, {400, 340}, {60, -20});
    Entity* samples = kTapKit.Element("Samples", board, {120, 340}, {-280, -20});
    manager.sampleInstantiatedObjects = samples;
    // Both columns are centred on 0: four samples stand at 120, 40, -40 and -120, three at 90, 0
    // and -90.
    for (int i = 0; i < 4; ++i) {
        manager.sampleSpawnpos4.emplace_back(0, 120 - 80 * i, 0);
        if (i < 3) {
            manager.sampleSpawnpos3.emplace_back(0, 90 - 90 * i, 0);
        }
    }
    BuildGrid(board, "Grid9", 3, manager, manager.spawnPos9, manager.spawnPos9Holder);
    BuildGrid(board, "Grid16", 4, manager, manager.spawnPos16, manager.spawnPos16Holder);
    // Both lists are filled in face order, so one index names the tile and the sample of the same
    // face.
    for (int face = 0; face < WAM_GamePlayManager::kFaces; ++face) {
        manager.gameObjs.push_back(TileName(face));
        manager.shapes.push_back(ShapeName(face));
    }
    kTapKit.Label("PointsLabel", area, "Points", {180, 50}, {330, 120}, kit::TextRole::Body,
                  kit::Tone::Backdrop);
    manager._score =
        kTapKit.Label("Points", area, "0", {180, 70}, {330, 70}, kit::TextRole::Title, kit::Tone::Accent);
    // The tick and the cross share one spot and both start hidden; showing them together would
    // overlay them.
    manager.rightImg =
        kTapKit
            .Label("Tick", area, "\u2714", {120, 100}, {330, -60}, kit::TextRole::Title, kit::Tone::Accent)
            ->entity();
    manager.wrongImg =
        kTapKit
            .Label("Cross", area, "\u2718", {120, 100}, {330, -60}, kit::TextRole::Title, kit::Tone::Backdrop)
            ->entity();
    manager.rightImg->SetActive(false);
    manager.wrongImg->SetActive(false);
}

void RegisterTapTargetsFaces() {
    for (int face = 0; face < WAM_GamePlayManager::kFaces; ++face) {
        // face is captured by value because the lambda runs after the loop variable is gone.
        platform::TemplateRegistry::Register(TileName(face), [face] { return BuildTile(face); });
        platform::TemplateRegistry::Register(ShapeName(face), [face] { return BuildShape(face); });
    }
}

}  // namespace tessel::scenes
