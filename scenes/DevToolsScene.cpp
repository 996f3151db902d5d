/*
 * Builds a test room around a seat at the origin: scenery with moving and shader-driven blocks, a
 * flock, a debug window in the world and a menu drawn over the screen. The flock and the drawing
 * tool refer to their objects by template name, so those templates are registered before anything
 * else. The room hands its two statue blocks on to the menu, which is why the room is built before
 * it.
 */
#include "scenes/DevToolsScene.h"

#include <memory>

#include "app/ui/Builder.h"
#include "home/devtools/DebugWindow.h"
#include "home/devtools/DrawOnWorld.h"
#include "home/devtools/ScreenShotTaker.h"
#include "home/devtools/TestMenu.h"
#include "home/scenery/Bilboard.h"
#include "home/scenery/BoidBehaviour.h"
#include "home/scenery/BoidController.h"
#include "home/scenery/HoloRoom.h"
#include "home/scenery/Rotate.h"
#include "home/scenery/StartMaterialize.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/SolidBlock.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The room is seen from the seat at the origin, eyes 1.6 m above the floor; the back wall is 5 m ahead.
constexpr float kFloorHeight = 0.0f;
constexpr float kWallDistance = 5.0f;
// The debug window stands 2.4 m ahead, left of the view's middle; one canvas unit is 3 mm.
constexpr glm::vec3 kWindowPosition{-1.15f, 1.75f, 2.6f};
// At 3 mm a unit, the 420 by 300 debug canvas comes out 1.26 m wide and 0.9 m high.
const kit::Builder kDevKit({0.003f, kWindowPosition.z});

// Each call makes its own material, so recolouring one member leaves the others as they are.
Entity* BuildFlockMember() {
    Entity* member = Entity::Create("FlockMember");
    member->SetLocalScale(glm::vec3(0.18f, 0.08f, 0.3f));
    member->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    auto material = std::make_shared<platform::Material>();
    material->SetColor({0.95f, 0.75f, 0.2f, 1});
    member->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    member->AddComponent<platform::SphereCollider>(0.5f);
    member->AddComponent<BoidBehaviour>();
    return member;
}

// The marker is built at the world origin; whoever creates one from the template has to move it
// into place.
Entity* BuildMarker() {
    return SolidBlock("Marker", glm::vec3(0.0f), glm::vec3(0.15f), {0.2f, 0.6f, 0.95f, 1});
}

// Relies on SolidBlock having put a MeshRenderer on the block; the scenery components below are
// handed that renderer directly.
platform::MeshRenderer* RendererOf(Entity* block) {
    return block->GetComponent<platform::MeshRenderer>();
}

// The statue as drawn by the opaque shader, and its shadow-only copy that the test menu swaps in.
struct Statue {
    Entity* opaque;
    Entity* shadowOnly;
};

Statue BuildRoom() {
    // Blocks are placed by their centres, so floor and wall are shifted by half their 10 cm
    // thickness: the floor's top lies at height 0 and the wall's near face at 5 m.
    SolidBlock("Floor", {0, kFloorHeight - 0.05f, 2.5f}, {8, 0.1f, 8}, {0.45f, 0.48f, 0.52f, 1});
    Entity* wall =
        SolidBlock("BackWall", {0, 2.0f, kWallDistance + 0.05f}, {8, 4, 0.1f}, {0.3f, 0.34f, 0.4f, 1});
    auto* holo = wall->AddComponent<HoloRoom>();
    holo->Speed = 2.0f;
    holo->meshRender = RendererOf(wall);

    Entity* statue = SolidBlock("Statue", {1.3f, 0.5f, 3.0f}, {0.5f, 1.0f, 0.5f}, {0.8f, 0.45f, 0.35f, 1});
    auto* materialize = statue->AddComponent<StartMaterialize>();
    materialize->Speed = 2.0f;
    materialize->SplitTarget = 1.0f;
    materialize->meshRender = RendererOf(statue);
    // The copy has exactly the statue's place and size, so swapping the two does not shift the
    // figure. It starts inactive, leaving only the opaque one visible at first.
    Entity* shadow =
        SolidBlock("StatueShadowOnly", {1.3f, 0.5f, 3.0f}, {0.5f, 1.0f, 0.5f}, {0.1f, 0.1f, 0.12f, 1});
    shadow->SetActive(false);

    Entity* rotator = SolidBlock("Rotator", {-1.3f, 0.6f, 3.0f}, glm::vec3(0.4f), {0.35f, 0.7f, 0.45f, 1});
    // Ten rotations a minute is one full turn every six seconds.
    rotator->AddComponent<Rotate>()->rotationsPerMinute = 10.0f;

    // The target is an empty entity at the seated eye height, found by its name; it is created
    // before the sign so that it already exists when the sign's component is added.
    Entity::Create(Bilboard::kTargetName)->SetPosition({0, 1.6f, 0});
    Entity* sign = SolidBlock("Billboard", {0.1f, 0.8f, 3.4f}, {0.6f, 0.4f, 0.05f}, {0.9f, 0.9f, 0.85f, 1});
    sign->AddComponent<Bilboard>();
    return {statue, shadow};
}

void BuildFlock() {
    Entity* flock = Entity::Create("Flock");
    flock->SetPosition({0.5f, 2.1f, 3.6f});
    auto* controller = flock->AddComponent<BoidController>();
    // The controller gets a template name rather than an entity, so the name must stay the one
    // registered for the flock member.
    controller->boidPrefab = kFlockMemberTemplate;
    controller->spawnRadius = 0.8f;
    controller->velocity = 1.2f;
    controller->neighborDist = 0.6f;
}

// The log text and the distance reading share one canvas, and two components write to them: the
// debug window gets the first label, the drawing tool the second.
void BuildDebugWindow() {
    Entity* canvas = kDevKit.WorldCanvas("DebugCanvas", nullptr, {420, 300}, kWindowPosition);
    kDevKit.TitledPanel("DebugLogWindow", canvas, {420, 300}, {0, 0}, "Debug");
    auto* text = kDevKit.Label("DebugText", canvas, "Debug lines show here, newest first.", {390, 170},
                               {0, -10}, kit::TextRole::Small);
    auto* distance = kDevKit.Label("Distance", canvas, "", {390, 50}, {0, -115}, kit::TextRole::Body);
    auto* window = canvas->AddComponent<DebugWindow>();
    window->DebugText = text;
    // The window is the whole canvas, not just the titled panel, so deactivating it also hides the
    // distance reading.
    window->DebugLogWindow = canvas;

    auto* tool = Entity::Create("DrawOnWorld")->AddComponent<DrawOnWorld>();
    tool->distanceText = distance;
    tool->ObjectToCreate = kDevToolsMarkerTemplate;
    tool->LineMaterial = std::make_shared<platform::Material>();
    Entity* pointer =
        SolidBlock("LaserPointer", glm::vec3(0.0f), {0.12f, 0.01f, 0.12f}, {0.9f, 0.15f, 0.15f, 1});
    platform::Destroy(pointer->GetComponent<platform::BoxCollider>());  // the ray must not meet it
    tool->LaserPointerObject = pointer;
}

// The menu has a screen canvas of its own, so it stays in view wherever the user looks and does
// not depend on the debug window. Its component sits on the parent of both buttons, so the buttons
// and the object they call are removed together.
void BuildTestMenu(const Statue& statue) {
    Entity* screen = kDevKit.Element("TestMenuCanvas", nullptr, {1280, 720});
    screen->AddComponent<platform::ui::Canvas>()->SetRenderMode(
        platform::ui::Canvas::RenderMode::ScreenSpaceOverlay);
    Entity* corner = kDevKit.Element("TestMenu", screen, {200, 140}, {520, 260});
    auto* menu = corner->AddComponent<TestMenu>();
    // Both sets are lists; further objects can join the swap, provided each opaque one has its
    // counterpart in the other list.
    menu->opaqueSet = {statue.opaque};
    menu->shadowOnlySet = {statue.shadowOnly};
    kDevKit.TextButton("Switch Shader", corner, "Switch Shader", {200, 60}, {0, 0})
        ->onClick.Add(menu, &TestMenu::SwitchShader);
    kDevKit.TextButton("Test Card", corner, "Test Card", {200, 60}, {0, 80})
        ->onClick.Add(menu, &TestMenu::ToggleTestCard);
    platform::ui::Image* card = kDevKit.Panel("TestCard", screen, {400, 240}, {0, 0}, kit::Tone::Accent);
    // The card starts hidden, so the first press of its button has something to bring up.
    card->entity()->SetActive(false);
    menu->testCard = card->entity();
}

}  // namespace

void RegisterDevToolsTemplates() {
    // Both templates are registered together, so finding the first one stands for both. The check
    // makes repeated calls harmless, for instance when the scene is built again after the
    // templates were registered separately; a template added here belongs inside the same block.
    if (!platform::TemplateRegistry::Has(kFlockMemberTemplate)) {
        platform::TemplateRegistry::Register(kFlockMemberTemplate, BuildFlockMember);
        platform::TemplateRegistry::Register(kDevToolsMarkerTemplate, BuildMarker);
    }
}

void BuildDevToolsScene() {
    RegisterDevToolsTemplates();
    BuildTableSeat();
    const Statue statue = BuildRoom();
    BuildFlock();
    BuildDebugWindow();
    BuildTestMenu(statue);
    Entity::Create("ScreenShotTaker")->AddComponent<ScreenShotTaker>();
}

}  // namespace tessel::scenes
