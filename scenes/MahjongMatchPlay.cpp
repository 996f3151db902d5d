#include <array>
#include <memory>
#include <string>
#include <vector>

#include "braingames/memory/Card.h"
#include "braingames/memory/MJ_GamePlayManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "scenes/BrainGamePlays.h"
#include "scenes/ShapePictures.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// A tile is a card 16 x 20 cm, 2 cm thick, standing 6 cm in front of the game's panel; its face is a
// shape on the side towards the player, hidden behind the card while it lies face down.
constexpr glm::vec3 kTileSize{0.16f, 0.2f, 0.02f};
constexpr float kTileOffset = -0.06f;
// Longer than the latest late tile's 1.5 s: no pair is found before every tile of a board started.
constexpr float kFaceSeconds = 2.0f;

// The template families and the pictures they show: within any one board every template shows
// another picture.
struct Family {
    const char* prefix;
    int count;
    size_t firstPicture;
};
constexpr std::array<Family, 5> kFamilies = {{{"Beginner", 15, 0},
                                              {"Intermediate", 6, 6},
                                              {"Advanced", 6, 0},
                                              {"AdvancedExtra", 4, 6},
                                              {"AdvancedSplit", 4, 10}}};

std::string TileTemplate(const Family& family, int index) {
    return std::string("MahjongMatch/") + family.prefix + std::to_string(index);
}

Entity* BuildTile(const Family& family, int index) {
    const size_t picture = family.firstPicture + static_cast<size_t>(index);
    Entity* tile = Entity::Create(std::string("Tile") + family.prefix + std::to_string(index));
    tile->SetTag(Card::kTilesTag);
    tile->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
    auto material = std::make_shared<platform::Material>("MahjongTile");
    material->SetColor(kit::Style::Button);
    tile->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    tile->SetLocalScale(kTileSize);
    tile->AddComponent<platform::BoxCollider>(glm::vec3(1.0f))->SetEnabled(false);
    Entity* face = Entity::Create("Face", tile);
    // The sprite is 0.64 units across; on the card's unit cube this makes it 12 cm wide.
    face->SetLocalScale({0.12f / kTileSize.x / 0.64f, 0.12f / kTileSize.y / 0.64f, 1.0f});
    face->SetLocalPosition({0, 0, -0.6f});
    auto* sprite = face->AddComponent<platform::SpriteRenderer>();
    sprite->SetSprite(ShapePicture(picture));
    sprite->SetColor(kit::Style::ButtonText);
    tile->AddComponent<Card>()->rottime = kFaceSeconds;
    return tile;
}

std::vector<std::string> Templates(const Family& family) {
    std::vector<std::string> names;
    for (int i = 0; i < family.count; ++i) {
        names.push_back(TileTemplate(family, i));
    }
    return names;
}

// Five columns of three rows below the countdown, numbered row by row from the top left.
glm::vec3 Place(int index) {
    return {-0.5f + 0.25f * static_cast<float>(index % 5), 0.15f - 0.3f * static_cast<float>(index / 5),
            kTileOffset};
}

std::vector<platform::Ref<Entity>> Points(Entity* board, const char* name,
                                          std::initializer_list<int> places) {
    std::vector<platform::Ref<Entity>> points;
    for (int place : places) {
        Entity* point = Entity::Create(std::string(name) + std::to_string(points.size()), board);
        point->SetLocalPosition(Place(place));
        points.emplace_back(point);
    }
    return points;
}

}  // namespace

void BuildPlay(MJ_GamePlayManager& manager, const PlayArea& play) {
    // Under the play area, so the board goes with it when the menu hides or shrinks it; its own unit
    // is a metre again.
    Entity* board = Entity::Create("MahjongBoard", play.area);
    board->SetLocalScale(glm::vec3(1.0f / play.kit.GetReading().unitMetres));
    board->SetActive(false);
    manager.game = board;
    manager.beginnercards = Templates(kFamilies[0]);
    manager.intermediatecards = Templates(kFamilies[1]);
    manager.advancecards = Templates(kFamilies[2]);
    manager.advancecards2 = Templates(kFamilies[3]);
    manager.advancecards3 = Templates(kFamilies[4]);
    manager.spawnPoints = Points(board, "Free", {0, 1, 2, 3, 5, 6});
    manager.spawnPoints2 = Points(board, "Third", {7, 8});
    manager.spawnPoints3 = Points(board, "Fourth", {10, 11});
    manager.intermediatespawnpoints = Points(board, "Late", {4, 9, 13, 14});
    manager.advancespawnpoints = Points(board, "AdvancedFree", {0, 1, 2, 5, 6, 7});
    manager.spawnPoints4 = Points(board, "Fixed", {3, 8, 12});
    // At most the six free points less two pairs plus one, so every second tile has a point.
    manager.spawnIndexscontroller = 3;
    play.kit.Label("ScoreCaption", play.area, "Score", {140, 40}, {-310, 100}, kit::TextRole::Body,
                   kit::Tone::Caption);
    manager._Score = play.kit.Label("Score", play.area, "0", {120, 50}, {-310, 60}, kit::TextRole::Title,
                                    kit::Tone::Backdrop);
    play.root->AddComponent<platform::AudioSource>();
    manager.selectSound = std::make_shared<platform::AudioClip>("PairFound", 0.3f);
}

void RegisterMahjongMatchTemplates() {
    for (const Family& family : kFamilies) {
        for (int i = 0; i < family.count; ++i) {
            platform::TemplateRegistry::Register(TileTemplate(family, i),
                                                 [&family, i] { return BuildTile(family, i); });
        }
    }
}

}  // namespace tessel::scenes
