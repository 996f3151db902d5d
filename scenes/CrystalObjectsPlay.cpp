/*
 * Lays out the play area of a memory game and fills in the fields its manager works from.
 * Positions and crystals are kept as two lists: the positions are entities built here and hidden,
 * the crystals are only template names. Those names resolve once the registering function at the
 * end has run, and both sides form them through the same helper. A press on a position reaches the
 * manager through a click component that carries the position's index.
 */
#include <array>
#include <string>

#include "braingames/memory/CRY_GamePlayManager.h"
#include "braingames/memory/CRY_SpawnPosition.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGamePlays.h"
#include "scenes/ShapePictures.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The board: six columns 20 cm apart and six rows 14 cm apart below the countdown, 6 cm in front of
// the panel; a shown position is a plate 16 x 11 cm the pointer presses.
constexpr float kColumnStep = 0.2f;
constexpr float kRowStep = 0.14f;
constexpr float kTopRow = 0.2f;
constexpr float kBoardOffset = -0.06f;
constexpr glm::vec3 kPlateSize{0.16f, 0.11f, 0.01f};
// Crystals: the sixteen shape pictures in three colours, 10 cm across, just in front of their plates.
constexpr float kCrystalSize = 0.1f;
const std::array<platform::Color, 3> kCrystalColours = {kit::Style::Button, kit::Style::Accent,
                                                        kit::Style::Fill};

std::string CrystalTemplate(int kind) {
    return "CrystalObjects/Crystal" + std::to_string(kind);
}

// The kind encodes picture and colour together: the remainder picks the picture, the quotient the
// colour. With sixteen pictures, kind 20 is picture 4 in the second colour. A kind of three times
// the picture count or more would index past the colour array.
Entity* BuildCrystal(int kind) {
    Entity* crystal = Entity::Create("Crystal" + std::to_string(kind));
    crystal->SetLocalScale(glm::vec3(kCrystalSize / 0.64f));
    auto* picture = crystal->AddComponent<platform::SpriteRenderer>();
    picture->SetSprite(ShapePicture(static_cast<size_t>(kind) % kShapeAndOutlinePictures));
    picture->SetColor(kCrystalColours[static_cast<size_t>(kind) / kShapeAndOutlinePictures]);
    return crystal;
}

// Both marks take the same place at the right of the play area, so they would cover each other if
// shown together; each starts hidden.
Entity* CrystalMark(const PlayArea& play, const char* name, const char* words, kit::Tone tone) {
    platform::ui::Image* mark = play.kit.Panel(name, play.area, {150, 70}, {315, -40}, tone);
    play.kit.Label("Label", mark->entity(), words, {140, 60}, {0, 0}, kit::TextRole::Body, tone);
    mark->entity()->SetActive(false);
    return mark->entity();
}

}  // namespace

void BuildPlay(CRY_GamePlayManager& manager, const PlayArea& play) {
    manager.main = play.root;
    Entity* board = Entity::Create("CrystalBoard", play.area);
    // The play area is measured in canvas units, so the inverse scale lets everything under the
    // board be placed in metres.
    board->SetLocalScale(glm::vec3(1.0f / play.kit.GetReading().unitMetres));
    board->SetActive(false);
    manager.game = board;
    manager.spawnPosHolder = Entity::Create("SpawnPositions", board);
    manager.ObjHolder = Entity::Create("ObjHolder", board);
    manager.ObjHolder->SetLocalPosition({0, 0, -0.01f});
    // One material serves all the plates, so changing its colour recolours the whole board.
    auto plate = std::make_shared<platform::Material>("CrystalPlate");
    plate->SetColor(kit::Style::Track);
    for (int i = 0; i < CRY_GamePlayManager::kPositions; ++i) {
        Entity* position = Entity::Create("SpawnPos" + std::to_string(i), manager.spawnPosHolder.Get());
        // Positions run row by row from the top left. Index 8 is column 2 of row 1: x = 0.2 * (2 -
        // 2.5) = -0.1 and y = 0.2 - 0.14 = 0.06.
        position->SetLocalPosition({kColumnStep * (static_cast<float>(i % 6) - 2.5f),
                                    kTopRow - kRowStep * static_cast<float>(i / 6), kBoardOffset});
        Entity* shape = Entity::Create("Plate", position);
        shape->SetLocalScale(kPlateSize);
        // Smaller z is nearer the player, so the plate sits 1 cm behind its position and leaves
        // room for a crystal in front.
        shape->SetLocalPosition({0, 0, 0.01f});
        shape->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
        shape->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(plate);
        position->AddComponent<platform::BoxCollider>(kPlateSize);
        auto* click = position->AddComponent<CRY_SpawnPosition>();
        // The index must equal the position's place in the manager's list, which holds because
        // each pass appends exactly one entry.
        click->manager = &manager;
        click->index = i;
        position->SetActive(false);
        manager.spawnPos.emplace_back(position);
    }
    for (int kind = 0; kind < CRY_GamePlayManager::kPositions; ++kind) {
        manager.gameObjs.push_back(CrystalTemplate(kind));
    }
    play.kit.Label("ScoreCaption", play.area, "Score", {140, 40}, {-315, 100}, kit::TextRole::Body,
                   kit::Tone::Caption);
    manager._Score = play.kit.Label("Score", play.area, "0", {140, 50}, {-315, 60}, kit::TextRole::Title,
                                    kit::Tone::Backdrop);
    manager._OutOF = play.kit.Label("Round", play.area, "0 of 10", {150, 50}, {315, 80}, kit::TextRole::Body,
                                    kit::Tone::Backdrop);
    manager.rightImg = CrystalMark(play, "Right", "Right", kit::Tone::Accent);
    manager.wrongImg = CrystalMark(play, "Wrong", "Wrong", kit::Tone::Warning);
}

void RegisterCrystalObjectsTemplates() {
    for (int kind = 0; kind < CRY_GamePlayManager::kPositions; ++kind) {
        // The kind is captured by value because the builder runs after the loop variable is gone.
        platform::TemplateRegistry::Register(CrystalTemplate(kind), [kind] { return BuildCrystal(kind); });
    }
}

}  // namespace tessel::scenes
