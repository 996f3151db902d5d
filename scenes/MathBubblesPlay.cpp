#include <array>
#include <memory>
#include <string>
#include <vector>

#include "braingames/frame/numbers/MB_GamePlayManager.h"
#include "braingames/frame/numbers/NumberBubble.h"
#include "home/widgets/VrInteractable.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The bubbles float in a field of their own units (0.45 canvas units each), left of the sum: up from
// -400 to 260 in field units. A bubble is 15 cm across with its number 6 cm high, 8 cm in front of
// the panel (the field stands out from it; the game puts holders back at a depth of 0 in the field).
constexpr float kFieldScale = 0.45f;
constexpr glm::vec2 kFieldCentre{-90, -40};
constexpr float kBubbleAcross = 133.0f;
constexpr float kBubbleNumberHeight = 60.0f;
constexpr float kFieldOffset = -32.0f;
// The holders' places across the field and their first heights, so they do not rise in one row.
constexpr std::array<glm::vec2, 8> kHolders = {
    {{-480, -380}, {-345, -80}, {-210, -260}, {-75, 40}, {60, -330}, {195, -150}, {330, 120}, {465, -20}}};
// The sum's column right of the field, in canvas units: the target, then the slots one under another.
constexpr float kColumnX = 300;
constexpr std::array<float, 3> kSlotHeights = {-45, -125, -205};
constexpr float kTargetHeight = 45;
// A slot's frame in field units (90 x 72 canvas units).
constexpr glm::vec2 kSlotFrame{200, 160};
// The hint bubble's home: it starts from the bottom edge of the field (566 below its home).
constexpr float kHintHomeHeight = 100;

std::shared_ptr<platform::Material> BubbleMaterial(const char* name, const platform::Color& colour) {
    auto material = std::make_shared<platform::Material>(name);
    material->SetColor(colour);
    return material;
}

// Canvas units of the play area into the field's own.
glm::vec3 InField(glm::vec2 canvas) {
    return {(canvas - kFieldCentre) / kFieldScale, 0};
}

// A bubble: its number first (the game reads its first child), the ball behind it.
NumberBubble* BuildBubble(const std::string& name, Entity* holder,
                          const std::shared_ptr<platform::Material>& look) {
    Entity* bubble = Entity::Create(name, holder);
    bubble->SetTag("Bubble" + name);
    Entity* number = Entity::Create("Value", bubble);
    number->SetLocalPosition({0, 0, -kBubbleAcross * 0.1f});
    auto* text = number->AddComponent<platform::TextMesh>();
    text->SetCharacterSize(kBubbleNumberHeight);
    text->SetColor(kit::Style::ButtonText);
    Entity* ball = Entity::Create("Ball", bubble);
    ball->SetLocalScale({kBubbleAcross, kBubbleAcross, kBubbleAcross * 0.15f});
    ball->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateSphere());
    ball->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(look);
    bubble->AddComponent<platform::SphereCollider>(kBubbleAcross / 2);
    auto* input = bubble->AddComponent<NumberBubble>();
    bubble->AddComponent<TesselVrInteractable>()->PointerClick.Add(input, &NumberBubble::BubbleValueInput);
    return input;
}

// A slot takes a bubble as its child and counts as filled once it has one, so its frame is a mesh of
// its own (hidden with it), a little behind the bubble it takes.
std::shared_ptr<platform::Mesh> SlotFrame() {
    static const std::shared_ptr<platform::Mesh> frame = [] {
        std::shared_ptr<platform::Mesh> quad = platform::Mesh::CreateQuad();
        std::vector<glm::vec3> corners = quad->Vertices();
        for (glm::vec3& corner : corners) {
            corner = glm::vec3(corner.x * kSlotFrame.x, corner.y * kSlotFrame.y, kBubbleAcross * 0.2f);
        }
        quad->SetVertices(std::move(corners));
        return quad;
    }();
    return frame;
}

Entity* BuildSlot(const char* name, Entity* field, float height,
                  const std::shared_ptr<platform::Material>& look) {
    Entity* slot = Entity::Create(name, field);
    slot->SetLocalPosition(InField({kColumnX, height}));
    slot->AddComponent<platform::MeshFilter>()->SetSharedMesh(SlotFrame());
    slot->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(look);
    return slot;
}

}  // namespace

void BuildPlay(MB_GamePlayManager& manager, const PlayArea& play) {
    Entity* field = Entity::Create("BubbleField", play.area);
    field->SetLocalPosition({kFieldCentre, kFieldOffset});
    field->SetLocalScale(glm::vec3(kFieldScale));
    field->SetActive(false);
    manager.game = field;

    play.kit.Label("TargetCaption", play.area, "Sum", {120, 36}, {kColumnX, kTargetHeight + 50},
                   kit::TextRole::Body, kit::Tone::Caption);
    Entity* target = Entity::Create("AnswerEquationComponent", field);
    target->SetLocalPosition(InField({kColumnX, kTargetHeight}));
    auto* sum = Entity::Create("Sum", target)->AddComponent<platform::TextMesh>();
    sum->SetCharacterSize(kBubbleNumberHeight * 1.3f);
    sum->SetColor(kit::Style::PanelText);
    static const std::shared_ptr<platform::Material> slotLook = BubbleMaterial("Slot", kit::Style::Row);
    BuildSlot("FirstEquationComponent", field, kSlotHeights[0], slotLook);
    BuildSlot("SecondEquationComponent", field, kSlotHeights[1], slotLook);
    BuildSlot("ThirdEquationComponent", field, kSlotHeights[2], slotLook);

    static const std::shared_ptr<platform::Material> bubbleLook =
        BubbleMaterial("Bubble", kit::Style::Accent);
    static const std::shared_ptr<platform::Material> hintLook =
        BubbleMaterial("HintBubble", kit::Style::Button);
    for (size_t i = 0; i < kHolders.size(); ++i) {
        Entity* holder = Entity::Create("BubbleHolder" + std::to_string(i + 1), field);
        holder->SetLocalPosition({kHolders[i], 0});
        BuildBubble(std::to_string(i + 1), holder, bubbleLook);
    }
    Entity* hintHome = Entity::Create("AnswerBubbleHolder", field);
    hintHome->SetLocalPosition({0, kHintHomeHeight, 0});
    manager.newAnswer = BuildBubble(NumberBubble::kHintName, hintHome, hintLook)->entity();

    manager._Score = ScoreFigure(play.area, "0");
    manager.rightImg = FeedbackPanel(play.area, "Right", "Right", kit::Tone::Accent, {160, 70}, {-330, 20});
    manager.wrongImg = FeedbackPanel(play.area, "Wrong", "Wrong", kit::Tone::Warning, {160, 70}, {-330, 20});
    play.root->AddComponent<platform::AudioSource>();
    manager.selectSound = std::make_shared<platform::AudioClip>("BubbleJudged", 0.3f);
}

}  // namespace tessel::scenes
