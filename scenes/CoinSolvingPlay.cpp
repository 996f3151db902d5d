#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/numbers/CS_GamePlayManager.h"
#include "home/widgets/VrInteractable.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scenes/SceneRegistry.h"
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The coin kinds: value, colour and size across in metres; the value is written on the coin.
struct CoinKind {
    int value;
    platform::Color colour;
    float size;
};
const std::array<CoinKind, 4> kCoinKinds = {{{1, kit::Style::Caption, 0.11f},
                                             {2, kit::Style::Surface, 0.12f},
                                             {5, kit::Style::Button, 0.13f},
                                             {10, kit::Style::Fill, 0.14f}}};
// A box is 66 cm wide and 60 cm high with four rows of four coin places, 12 cm in front of the panel.
constexpr glm::vec3 kBoxSize{0.66f, 0.6f, 0.04f};
constexpr float kBoxOffset = -0.12f;
constexpr int kPlacesAcross = 4;
constexpr int kPlaces = 16;
constexpr float kCoinValueHeight = 0.075f;

std::string CoinTemplate(size_t kind) {
    return "CoinSolving/Coin" + std::to_string(kCoinKinds[kind].value);
}

std::shared_ptr<platform::Material> CoinMaterial(const char* name, const platform::Color& colour) {
    auto material = std::make_shared<platform::Material>(name);
    material->SetColor(colour);
    return material;
}

// The coin's face is turned a quarter about the vertical axis, so that the game's own turn of 270
// degrees brings it round to the player.
Entity* BuildCoin(size_t kind) {
    const CoinKind& coin = kCoinKinds[kind];
    Entity* root = Entity::Create("Coin" + std::to_string(coin.value));
    root->SetTag(std::to_string(coin.value));
    Entity* face = Entity::Create("Face", root);
    face->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Entity* disc = Entity::Create("Disc", face);
    disc->SetLocalScale({coin.size, coin.size, 0.015f});
    disc->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateSphere());
    disc->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(CoinMaterial("Coin", coin.colour));
    Entity* value = Entity::Create("Value", face);
    value->SetLocalPosition({0, 0, -0.01f});
    auto* text = value->AddComponent<platform::TextMesh>();
    text->SetText(std::to_string(coin.value));
    text->SetCharacterSize(kCoinValueHeight);
    text->SetColor(kit::Style::ButtonText);
    return root;
}

// A box the pointer presses (the coins in it take no clicks of their own) and its coin places.
Entity* BuildBox(const char* name, Entity* board, float across, CS_GamePlayManager& manager,
                 void (CS_GamePlayManager::*answer)(), std::vector<platform::Ref<Entity>>& places) {
    Entity* box = Entity::Create(name, board);
    box->SetLocalPosition({across, 0, kBoxOffset});
    Entity* body = Entity::Create("Body", box);
    body->SetLocalScale(kBoxSize);
    body->SetLocalPosition({0, 0, 0.03f});
    body->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
    body->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(CoinMaterial("CoinBox", kit::Style::Row));
    box->AddComponent<platform::BoxCollider>(kBoxSize)->SetCenter({0, 0, 0.03f});
    box->AddComponent<TesselVrInteractable>()->PointerClick.Add(&manager, answer);
    const float stepAcross = kBoxSize.x / kPlacesAcross;
    const float stepDown = kBoxSize.y / (kPlaces / kPlacesAcross);
    for (int i = 0; i < kPlaces; ++i) {
        Entity* place = Entity::Create("Place" + std::to_string(i), box);
        place->SetLocalPosition({(static_cast<float>(i % kPlacesAcross) - 1.5f) * stepAcross,
                                 (1.5f - static_cast<float>(i / kPlacesAcross)) * stepDown, 0});
        places.emplace_back(place);
    }
    return box;
}

}  // namespace

// Two boxes side by side about the middle of the play area, in metres, with the question below them
// and the marks above them, under the countdown.
void BuildPlay(CS_GamePlayManager& manager, const PlayArea& play) {
    const float unit = play.kit.GetReading().unitMetres;
    Entity* board = Entity::Create("CoinBoard", play.area);
    board->SetLocalScale(glm::vec3(1.0f / unit));
    board->SetLocalPosition({0, -65, 0});
    board->SetActive(false);
    manager.game = board;
    manager.mainGame = Entity::Create("CoinScale", board);
    BuildBox("LeftBox", board, -0.37f, manager, &CS_GamePlayManager::LeftBoxAns, manager.leftBoxPos);
    BuildBox("RightBox", board, 0.37f, manager, &CS_GamePlayManager::RightBoxAns, manager.rightBoxPos);
    for (size_t kind = 0; kind < kCoinKinds.size(); ++kind) {
        manager.coins.push_back(CoinTemplate(kind));
    }
    play.kit.Label("Question", board->Parent(), "Touch the box with more money", {600, 50}, {0, -225},
                   kit::TextRole::Body, kit::Tone::Backdrop);
    manager._Score = ScoreFigure(play.area, "0");
    manager.rightImg = FeedbackPanel(play.area, "Right", "Right", kit::Tone::Accent, {160, 52}, {0, 95});
    manager.wrongImg = FeedbackPanel(play.area, "Wrong", "Wrong", kit::Tone::Warning, {160, 52}, {0, 95});
    play.root->AddComponent<platform::AudioSource>();
}

void RegisterCoinSolvingTemplates() {
    for (size_t kind = 0; kind < kCoinKinds.size(); ++kind) {
        platform::TemplateRegistry::Register(CoinTemplate(kind), [kind] { return BuildCoin(kind); });
    }
}

}  // namespace tessel::scenes
