/*
 * Sets up a sorting game on the menu's game panel and registers the objects it sorts. BuildPlay
 * lays out the board, then the controls, then hooks the menu's mode buttons to the manager.
 * KindName ties the two halves together: the names stored in the manager's `gameObj` are the ones
 * the templates are registered under. A press of a mode button stores the mode and schedules the
 * call that enables the manager.
 */
#include "scenes/BrainGamePlays.h"

#include <array>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "app/ui/Builder.h"
#include "braingames/frame/UIManager.h"
#include "braingames/memory/go/SS_GamePlayManager.h"
#include "braingames/memory/go/SpeedSortLocalRotationFixer.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

const kit::Builder kSpeedSortKit({0.0025f, 1.8f});

// Three shapes in five colours of the palette make the kinds.
constexpr std::array<platform::Color, 5> kKindColours = {
    kit::Style::Button, kit::Style::Warning, kit::Style::Fill, kit::Style::Accent, kit::Style::Surface};
constexpr float kBoardScale = 0.07f;
constexpr float kRowStep = 0.075f;

// The one source of a kind's name, used for its template, its entity, its tag and the manager's
// list; a name spelled out by hand elsewhere could drift from these.
std::string KindName(int kind) {
    return "SpeedSort2Kind" + std::to_string(kind);
}

// The quotient by 5 picks the shape (0 cube, 1 sphere, 2 flattened cube) and the remainder picks
// the colour. Kind 7 is 7 / 5 = 1 and 7 % 5 = 2, a sphere in the third colour. Kinds from 15 up
// would need a fourth shape: 15 would come out as a plain cube in the first colour, just like kind
// 0.
Entity* BuildKind(int kind) {
    Entity* object = Entity::Create(KindName(kind));
    object->SetTag(KindName(kind));
    const int shape = kind / static_cast<int>(kKindColours.size());
    object->AddComponent<platform::MeshFilter>(shape == 1 ? platform::Mesh::CreateSphere()
                                                          : platform::Mesh::CreateCube());
    if (shape == 2) {
        object->SetLocalScale({1.0f, 0.35f, 1.0f});
    }
    auto material = std::make_shared<platform::Material>("Standard");
    material->SetColor(kKindColours[static_cast<size_t>(kind) % kKindColours.size()]);
    object->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    object->AddComponent<SpeedSortLocalRotationFixer>();
    return object;
}

Entity* Place(const std::string& name, Entity* parent, glm::vec3 position) {
    Entity* place = Entity::Create(name, parent);
    place->SetLocalPosition(position);
    return place;
}

// On the game panel, which the frame hides when the time is up, in metres rather than the canvas's
// units, and a little in front of the canvas so that its backdrop never hides the objects.
void BuildBoard(UIManager& menu, varnesse::go::SS_GamePlayManager& manager) {
    const float unit = kSpeedSortKit.GetReading().unitMetres;
    Entity* board = Entity::Create("SpeedSortBoard", menu.GamePanel.Get());
    // Undoes the canvas's scale so that the positions below can be given in metres: with a unit of
    // 2.5 mm this is 400.
    board->SetLocalScale(glm::vec3(1.0f / unit));
    // The position is in the parent's canvas units, which the board's own scale does not affect,
    // so the 0.2 m is divided by the unit here as well.
    board->SetLocalPosition({0, 0, -0.2f / unit});
    manager.game = board;
    board->SetActive(false);
    // The sample and row places hang from the board itself, not from this child, so `kBoardScale`
    // shrinks what is put under `mainGame` without touching their spacing.
    manager.mainGame = Entity::Create("BoardScale", board);
    manager.mainGame->SetLocalScale(glm::vec3(kBoardScale));
    // Places 0 and 3 on the left, 1 and 2 on the right.
    const std::array<glm::vec3, 4> samples = {
        {{-0.6f, -0.05f, 0}, {0.6f, -0.05f, 0}, {0.6f, -0.25f, 0}, {-0.6f, -0.25f, 0}}};
    for (size_t i = 0; i < samples.size(); ++i) {
        manager.spawnPos[i] = Place("SamplePlace" + std::to_string(i), board, samples[i]);
    }
    // The places climb from -0.33 in steps of 0.075, so place 12, the last, is at -0.33 + 0.9 =
    // 0.57.
    for (int i = 0; i < 13; ++i) {
        manager.objList.emplace_back(
            Place("RowPlace" + std::to_string(i), board, {0, -0.33f + kRowStep * static_cast<float>(i), 0}));
    }
    for (int kind = 0; kind < varnesse::go::SS_GamePlayManager::kKinds; ++kind) {
        manager.gameObj[static_cast<size_t>(kind)] = KindName(kind);
    }
    manager.speed = 2.0f;
}

// The controls are children of the game panel, beside the board, so their sizes and places are in
// canvas units and hiding the board does not hide them.
void BuildControls(UIManager& menu, varnesse::go::SS_GamePlayManager& manager) {
    Entity* area = menu.GamePanel.Get();
    kSpeedSortKit.TextButton("SortLeft", area, "Left", {200, 80}, {-280, -190}, kit::TextRole::Body)
        ->onClick.Add(&manager, &varnesse::go::SS_GamePlayManager::CheckLeft);
    kSpeedSortKit.TextButton("SortRight", area, "Right", {200, 80}, {280, -190}, kit::TextRole::Body)
        ->onClick.Add(&manager, &varnesse::go::SS_GamePlayManager::CheckRight);
    kSpeedSortKit.Label("PointsLabel", area, "Points", {200, 50}, {-280, 110}, kit::TextRole::Body,
                        kit::Tone::Backdrop);
    manager._Score = kSpeedSortKit.Label("Points", area, "0", {200, 70}, {-280, 60}, kit::TextRole::Title,
                                         kit::Tone::Accent);
    manager.rightImg =
        kSpeedSortKit
            .Label("Tick", area, "\u2714", {120, 100}, {280, 60}, kit::TextRole::Title, kit::Tone::Accent)
            ->entity();
    manager.wrongImg =
        kSpeedSortKit
            .Label("Cross", area, "\u2718", {120, 100}, {280, 60}, kit::TextRole::Title, kit::Tone::Backdrop)
            ->entity();
    // Tick and cross share one place, so both start hidden and would overlap if shown at once.
    manager.rightImg->SetActive(false);
    manager.wrongImg->SetActive(false);
}

// The frame sends this game's id to the other Speed Sort; the mode buttons give this game its mode,
// and it starts when the menu starts the game.
void BindModes(UIManager& menu, varnesse::go::SS_GamePlayManager& manager) {
    Entity* modes = menu.GameModePanel.Get();
    const std::array<std::pair<const char*, int32_t>, 3> buttons = {
        {{"Beginner", 1}, {"Intermediate", 2}, {"Advanced", 3}}};
    // A handle that can be tested: the manager may be gone by the time a button is pressed, or by
    // the time the delayed call runs, so both lambdas check it first.
    platform::Ref<varnesse::go::SS_GamePlayManager> game(&manager);
    for (const auto& [name, mode] : buttons) {
        // Neither lookup is checked, so the mode panel must already hold children with these three
        // names, each with a Button.
        auto* button = modes->FindChild(name)->GetComponent<platform::ui::Button>();
        // `mode = mode` copies the number, because the binding refers to the local `buttons`
        // array, which ends with this function. `menu` is held by reference and must outlive the
        // handler.
        button->onClick.Add([game, mode = mode, &menu] {
            if (!game) {
                return;
            }
            // Set before the delayed enabling, so the mode is already in place when the manager
            // starts to run.
            game->gameMode = mode;
            menu.Invoke("SpeedSort2Start", UIManager::kStartDelaySeconds, [game] {
                if (game) {
                    game->SetEnabled(true);
                }
            });
        });
    }
}

}  // namespace

// Takes the panels from `play.menu`, which must not be null, and does not use `play.area`.
void BuildPlay(varnesse::go::SS_GamePlayManager& manager, const PlayArea& play) {
    UIManager& menu = *play.menu;
    BuildBoard(menu, manager);
    BuildControls(menu, manager);
    BindModes(menu, manager);
}

void RegisterSpeedSort2Kinds() {
    for (int kind = 0; kind < varnesse::go::SS_GamePlayManager::kKinds; ++kind) {
        // `kind` is captured by value, so each template keeps its own number after the loop has
        // moved on.
        platform::TemplateRegistry::Register(KindName(kind), [kind] { return BuildKind(kind); });
    }
}

}  // namespace tessel::scenes
