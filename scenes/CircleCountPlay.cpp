#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "braingames/frame/numbers/CirC_Check.h"
#include "braingames/frame/numbers/CirC_GamePlayManager.h"
#include "braingames/frame/numbers/CirC_TextHolder.h"
#include "home/widgets/VrInteractable.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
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

// A circle is a disc 16 cm across standing 6 cm in front of the game's panel; its number, 8 cm high,
// lies on the side towards the player, and its back covers the number once the circle has turned.
constexpr float kCircleSize = 0.16f;
constexpr float kCircleDepth = 0.02f;
constexpr float kCircleOffset = -0.06f;
constexpr float kNumberHeight = 0.08f;
// The numbered templates show 1 to 17 in turn; 18, 19 and 20 are plain.
constexpr int kNumberedCircles = 17;
constexpr std::array<int, 3> kPlainCircles = {18, 19, 20};

std::string CircleTemplate(int index) {
    return "CircleCount/Circle" + std::to_string(index);
}

std::shared_ptr<platform::Material> CircleMaterial(const char* name, const platform::Color& colour) {
    auto material = std::make_shared<platform::Material>(name);
    material->SetColor(colour);
    return material;
}

Entity* CircleDisc(const char* name, Entity* circle, float z,
                   const std::shared_ptr<platform::Material>& material) {
    Entity* disc = Entity::Create(name, circle);
    disc->SetLocalScale({kCircleSize, kCircleSize, kCircleDepth});
    disc->SetLocalPosition({0, 0, z});
    disc->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateSphere());
    disc->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    return disc;
}

// Shows the circle's back while it lies turned.
class CircleBackWhileTurned : public platform::AnimatorStateHook {
public:
    explicit CircleBackWhileTurned(bool turned) : m_Turned(turned) {}
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override {
        if (Entity* back = animator.entity()->FindChild("Back")) {
            back->SetActive(m_Turned);
        }
    }

private:
    bool m_Turned;
};

std::shared_ptr<platform::AnimatorController> CircleTurns() {
    static const std::shared_ptr<platform::AnimatorController> controller = [] {
        auto made = std::make_shared<platform::AnimatorController>();
        made->name = "CircleTurns";
        made->AddState("Idle");
        made->AddState("fast", 0.3f).hooks.push_back(std::make_shared<CircleBackWhileTurned>(false));
        made->AddState("0-180", 0.3f).hooks.push_back(std::make_shared<CircleBackWhileTurned>(true));
        made->AddState("180-0", 0.3f).hooks.push_back(std::make_shared<CircleBackWhileTurned>(false));
        return made;
    }();
    return controller;
}

Entity* BuildCircle(int index) {
    static const std::shared_ptr<platform::Material> face = CircleMaterial("CircleFace", kit::Style::Button);
    static const std::shared_ptr<platform::Material> back = CircleMaterial("CircleBack", kit::Style::Surface);
    static const std::array<std::shared_ptr<platform::Material>, 3> plain = {
        CircleMaterial("CirclePlain", kit::Style::Surface),
        CircleMaterial("CirclePlain", kit::Style::Caption),
        CircleMaterial("CirclePlain", kit::Style::Disabled)};
    const bool numbered = index < kNumberedCircles;
    Entity* circle = Entity::Create("Circle" + std::to_string(index));
    circle->AddComponent<platform::BoxCollider>(glm::vec3(kCircleSize, kCircleSize, 0.04f));
    CircleDisc("Disc", circle, 0.0f, numbered ? face : plain[static_cast<size_t>(index - kPlainCircles[0])]);
    if (numbered) {
        Entity* number = Entity::Create("Number", circle);
        number->SetLocalPosition({0, 0, -0.012f});
        auto* text = number->AddComponent<platform::TextMesh>();
        text->SetText(std::to_string(index + 1));
        text->SetCharacterSize(kNumberHeight);
        text->SetColor(kit::Style::ButtonText);
        CircleDisc("Back", circle, -0.016f, back)->SetActive(false);
    }
    circle->AddComponent<platform::Animator>()->SetController(CircleTurns());
    circle->AddComponent<CirC_TextHolder>();
    auto* check = circle->AddComponent<CirC_Check>();
    // Clicks are taken once the numbers have turned: the manager switches the relay on then.
    auto* interactable = circle->AddComponent<TesselVrInteractable>();
    interactable->PointerClick.Add(check, &CirC_Check::Check);
    interactable->SetEnabled(false);
    return circle;
}

// The cells of a square board row by row from the top left; with `middleFirst` the four middle cells
// of a four by four board come first, so the four-cell board (its first four) stands in the middle.
std::vector<platform::Ref<Entity>> CircleCells(Entity* board, const char* name, int side, float spacing,
                                               bool middleFirst) {
    std::vector<int> order;
    if (middleFirst) {
        order = {5, 6, 9, 10};
    }
    for (int i = 0; i < side * side; ++i) {
        if (std::find(order.begin(), order.end(), i) == order.end()) {
            order.push_back(i);
        }
    }
    std::vector<platform::Ref<Entity>> cells;
    for (int i : order) {
        Entity* cell = Entity::Create(std::string(name) + std::to_string(cells.size()), board);
        const float across = (static_cast<float>(i % side) - (side - 1) / 2.0f) * spacing;
        const float down = ((side - 1) / 2.0f - static_cast<float>(i / side)) * spacing;
        cell->SetLocalPosition({across, down, kCircleOffset});
        cell->SetActive(false);
        cells.emplace_back(cell);
    }
    return cells;
}

}  // namespace

// The boards stand about the middle of the play area below the countdown, in metres: three rows of
// three 25 cm apart, or four of four 20 cm apart (the four-cell board is their middle four).
void BuildPlay(CirC_GamePlayManager& manager, const PlayArea& play) {
    const float unit = play.kit.GetReading().unitMetres;
    Entity* board = Entity::Create("CircleBoard", play.area);
    board->SetLocalScale(glm::vec3(1.0f / unit));
    board->SetLocalPosition({0, -60, 0});
    board->SetActive(false);
    manager.game = board;
    manager.main = Entity::Create("CircleScale", board);
    manager.spawnPos9Holder =
        play.kit.Panel("Board9", play.area, {300, 300}, {0, -60}, kit::Tone::Row)->entity();
    manager.spawnPos16Holder =
        play.kit.Panel("Board16", play.area, {340, 340}, {0, -60}, kit::Tone::Row)->entity();
    for (const auto& background : {manager.spawnPos9Holder, manager.spawnPos16Holder}) {
        background->GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
        background->SetActive(false);
    }
    manager.spawnPos9 = CircleCells(board, "Cell9_", 3, 0.25f, false);
    manager.spawnPos16 = CircleCells(board, "Cell16_", 4, 0.2f, true);
    manager.instObjs = Entity::Create("Circles", board);
    for (int i = 0; i <= kPlainCircles.back(); ++i) {
        manager.gameObjs.push_back(i == kNumberedCircles ? std::string() : CircleTemplate(i));
    }
    manager.mat = {CircleMaterial("CircleYellow", kit::Style::Button),
                   CircleMaterial("CircleBlue", kit::Style::Accent),
                   CircleMaterial("CircleGreen", kit::Style::Fill)};
    // The streak bonus of intermediate and advanced pays from the first right answer.
    manager.level = 2;
    manager._Score = ScoreFigure(play.area, "0");
    manager.rightImg = FeedbackPanel(play.area, "Right", "Right", kit::Tone::Accent, {160, 70}, {315, 40});
    manager.wrongImg = FeedbackPanel(play.area, "Wrong", "Wrong", kit::Tone::Warning, {160, 70}, {315, 40});
    play.root->AddComponent<platform::AudioSource>();
    manager.selectSound = std::make_shared<platform::AudioClip>("CircleSelect", 0.2f);
}

void RegisterCircleCountTemplates() {
    for (int i = 0; i <= kPlainCircles.back(); ++i) {
        if (i != kNumberedCircles) {
            platform::TemplateRegistry::Register(CircleTemplate(i), [i] { return BuildCircle(i); });
        }
    }
}

}  // namespace tessel::scenes
