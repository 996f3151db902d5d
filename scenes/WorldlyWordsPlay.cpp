#include <array>
#include <memory>
#include <string>

#include "braingames/frame/words/WW_GameObject.h"
#include "braingames/frame/words/WW_GamePlayManager.h"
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

constexpr const char* kWordCube = "WorldlyWords/Cube";
// A cube is 34 x 18 cm and 6 cm deep, its word 6 cm high on the face towards the player and the name of
// its language 5 cm high under it (the cube names its language in place of a flag picture).
constexpr glm::vec3 kCubeSize{0.34f, 0.18f, 0.06f};
constexpr float kWordHeight = 0.06f;
constexpr float kLanguageHeight = 0.05f;
// Each language's cube colour, in the dictionary's order of languages.
const std::array<platform::Color, WW_GamePlayManager::kLanguages> kLanguageColours = {
    kit::Style::Accent, kit::Style::Button, kit::Style::Fill, kit::Style::Surface, kit::Style::Caption};

Entity* BuildWordCube() {
    Entity* cube = Entity::Create("Cube");
    cube->SetLocalScale(kCubeSize);
    cube->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
    cube->AddComponent<platform::MeshRenderer>();
    // The texts live in the cube's unit space: undo its size so they keep their own.
    const glm::vec3 unscale = 1.0f / kCubeSize;
    Entity* word = Entity::Create("Word", cube);
    word->SetLocalScale(unscale);
    word->SetLocalPosition({0, 0.15f, -0.51f});
    auto* wordText = word->AddComponent<platform::TextMesh>();
    wordText->SetCharacterSize(kWordHeight);
    wordText->SetColor(kit::Style::ButtonText);
    Entity* language = Entity::Create("Language", cube);
    language->SetLocalScale(unscale);
    language->SetLocalPosition({0, -0.28f, -0.51f});
    auto* languageText = language->AddComponent<platform::TextMesh>();
    languageText->SetCharacterSize(kLanguageHeight);
    languageText->SetColor(kit::Style::ButtonText);
    cube->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    auto* object = cube->AddComponent<WW_GameObject>();
    cube->AddComponent<TesselVrInteractable>()->PointerClick.Add(object, &WW_GameObject::Check);
    return cube;
}

}  // namespace

// Six slots in two rows of three under the asked word, in metres, 10 cm in front of the panel.
void BuildPlay(WW_GamePlayManager& manager, const PlayArea& play) {
    const float unit = play.kit.GetReading().unitMetres;
    Entity* board = Entity::Create("WordBoard", play.area);
    board->SetLocalScale(glm::vec3(1.0f / unit));
    board->SetLocalPosition({0, -90, 0});
    board->SetActive(false);
    manager.game = board;
    manager.mainGame = Entity::Create("CubeScale", board);
    for (int i = 0; i < WW_GamePlayManager::kSlots; ++i) {
        Entity* slot = Entity::Create("CubeSlot" + std::to_string(i), board);
        slot->SetLocalPosition(
            {-0.42f + 0.42f * static_cast<float>(i % 3), 0.08f - 0.26f * static_cast<float>(i / 3), -0.1f});
        manager.postions.emplace_back(slot);
    }
    manager.cubePrefab = kWordCube;
    for (size_t i = 0; i < kLanguageColours.size(); ++i) {
        manager.mats[i] = std::make_shared<platform::Material>("WordCube");
        manager.mats[i]->SetColor(kLanguageColours[i]);
    }
    play.kit.Label("QuestionCaption", play.area, "Touch every translation of", {500, 36}, {0, 110},
                   kit::TextRole::Body, kit::Tone::Caption);
    manager.questionText = play.kit.Label("Question", play.area, "", {500, 56}, {0, 68}, kit::TextRole::Title,
                                          kit::Tone::Backdrop);
    manager._Score = ScoreFigure(play.area, "0");
    manager.rightImg = FeedbackPanel(play.area, "Right", "Right", kit::Tone::Accent, {160, 52}, {315, 68});
    manager.wrongImg = FeedbackPanel(play.area, "Wrong", "Wrong", kit::Tone::Warning, {160, 52}, {315, 68});
    play.root->AddComponent<platform::AudioSource>();
}

void RegisterWorldlyWordsTemplates() {
    platform::TemplateRegistry::Register(kWordCube, [] { return BuildWordCube(); });
}

}  // namespace tessel::scenes
