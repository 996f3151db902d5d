/*
 * Builds the dress-up stand as a tree of entities and registers the function that does so under a
 * template name. The root carries the network view and the DressupStand; the platform, the
 * rabbit's spot and the panel's pivot hang below it. Arrow, Save and Cancel clicks all go to one
 * DressupUIController on the panel. The network view must be on the root before the panel is
 * built, because the controller fetches it from there.
 */
#include "scenes/PetDressupTemplates.h"

#include <glm/gtc/quaternion.hpp>

#include "app/ui/Builder.h"
#include "pet/objects/DressupStand.h"
#include "pet/objects/DressupUIController.h"
#include "pet/ui/LookAtPlayer.h"
#include "platform/core/Entity.h"
#include "platform/relay/NetworkView.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PetRabbitTemplates.h"

namespace tessel::scenes {
namespace {

// The rabbit stands on a low round platform; the panel floats above it, turned to the user.
constexpr float kStandHeight = 0.08f;
constexpr float kStandDiameter = 0.6f;
constexpr float kPanelHeight = 1.05f;
constexpr float kPanelReadingDistance = 1.6f;

void BuildPlatform(platform::Entity* stand) {
    platform::Entity* top = platform::Entity::Create("StandTop", stand);
    // Raised by half its height, 0.04, so that with a mesh one unit across the disc reaches from 0
    // to 0.08. RabbitSpot is set at that same 0.08, over the centre where the flattened sphere is
    // highest.
    top->SetLocalPosition({0.0f, kStandHeight / 2.0f, 0.0f});
    top->SetLocalScale({kStandDiameter, kStandHeight, kStandDiameter});
    top->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere());
    auto material = std::make_shared<platform::Material>();
    material->name = "DressupStand";
    material->SetColor(kit::Style::Button);
    top->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
}

// A row: its name in the middle (or the given label) and an arrow button at each end.
platform::ui::Text* BuildArrowRow(const kit::Builder& kit, platform::Entity* canvas, const char* name,
                                  const char* words, float y, DressupUIController* panel,
                                  void (DressupUIController::*handler)(int32_t)) {
    constexpr glm::vec2 kArrowSize{110, 80};
    platform::ui::Text* label =
        kit.Label(std::string(name) + "Name", canvas, words, {300, 80}, {0, y}, kit::TextRole::Body);
    platform::Ref<DressupUIController> owner(panel);
    // The direction picks name, sign and side at once: for "Skin", -1 gives "SkinPrevious", "<"
    // and x = -235, and +1 gives "SkinNext", ">" and x = 235. An arrow 110 wide then starts at
    // 180, clear of the label's end at 150.
    for (int32_t direction : {-1, +1}) {
        const std::string buttonName = std::string(name) + (direction < 0 ? "Previous" : "Next");
        platform::ui::Button* arrow =
            kit.TextButton(buttonName, canvas, direction < 0 ? "<" : ">", kArrowSize, {direction * 235.0f, y},
                           kit::TextRole::Title);
        // The handler is a member pointer, so one lambda serves both rows. A click that finds the
        // controller gone does nothing.
        arrow->onClick.Add([owner, handler, direction] {
            if (DressupUIController* live = owner.Get()) {
                (live->*handler)(direction);
            }
        });
    }
    return label;
}

void BuildPanel(platform::Entity* stand) {
    platform::Entity* pivot = platform::Entity::Create("DressupPanelPivot", stand);
    pivot->SetLocalPosition({0.0f, kPanelHeight, 0.0f});
    // The pivot does the turning and its child holds the fixed half turn, so neither rotation
    // overwrites the other.
    pivot->AddComponent<LookAtPlayer>();
    // A canvas reads from behind its forward, so it turns its back on the pivot's look at the user.
    platform::Entity* holder = platform::Entity::Create("DressupPanel", pivot);
    holder->SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
    auto* panel = holder->AddComponent<DressupUIController>();
    panel->standView = stand->GetComponent<platform::relay::NetworkView>();
    const kit::Builder kit({0.0013f, kPanelReadingDistance});
    platform::Entity* canvas = kit.WorldCanvas("DressupCanvas", holder, {620, 400}, glm::vec3(0.0f), true);
    canvas->AddComponent<platform::ui::Image>()->SetColor(kit::Style::PanelBackground);
    kit.Label("Title", canvas, "Dress up", {580, 70}, {0, 155}, kit::TextRole::Title);
    BuildArrowRow(kit, canvas, "Skin", "Look", 65, panel,
                  &DressupUIController::HandleAppearanceChangeRequest);
    // Only this row's label goes to the controller; the skin row's is dropped and keeps the word
    // "Look" here.
    panel->HatNameText =
        BuildArrowRow(kit, canvas, "Hat", "No hat", -35, panel, &DressupUIController::HandleHatChangeRequest);
    platform::Ref<DressupUIController> owner(panel);
    // The two choices that end the session: wide and in the title's size, so they read at a glance.
    constexpr glm::vec2 kChoiceButtonSize{280, 100};
    // At 280 wide and centred on -145 and 145, the two buttons leave a gap of 10 between them.
    platform::ui::Button* save =
        kit.TextButton("SaveButton", canvas, "Save", kChoiceButtonSize, {-145, -145}, kit::TextRole::Title);
    save->onClick.Add([owner] {
        if (DressupUIController* live = owner.Get()) {
            live->HandleSaveRequestButtonPressed();
        }
    });
    platform::ui::Button* cancel = kit.TextButton("CancelButton", canvas, "Cancel", kChoiceButtonSize,
                                                  {145, -145}, kit::TextRole::Title);
    cancel->onClick.Add([owner] {
        if (DressupUIController* live = owner.Get()) {
            live->HandleCancelButtonPressed();
        }
    });
}

platform::Entity* BuildDressupStand() {
    platform::Entity* stand = platform::Entity::Create(kPetDressupStandTemplate);
    stand->AddComponent<platform::relay::NetworkView>();
    BuildPlatform(stand);
    platform::Entity* spot = platform::Entity::Create("RabbitSpot", stand);
    spot->SetLocalPosition({0.0f, kStandHeight, 0.0f});
    BuildPanel(stand);
    auto* behaviour = stand->AddComponent<DressupStand>();
    // Set after AddComponent has returned, so nothing that runs inside that call can count on
    // these fields.
    behaviour->rabbitSpot = spot;
    behaviour->transitionEffect = kPetSkinEffectTemplate;
    return stand;
}

}  // namespace

void RegisterPetDressupTemplates() {
    platform::TemplateRegistry::Register(kPetDressupStandTemplate, BuildDressupStand, 1);
}

}  // namespace tessel::scenes
