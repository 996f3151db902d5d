#include "home/objects/RoomObjectsSection.h"

#include <memory>
#include <string>

#include "app/ui/Builder.h"
#include "content/breathing/CairnController.h"
#include "content/breathing/MirtGuideController.h"
#include "home/globe/GlowEffect.h"
#include "home/objects/AreaCanvasController.h"
#include "home/objects/NaviController.h"
#include "home/objects/PhysicalHoverEffect.h"
#include "home/objects/PhysicalInteractable.h"
#include "home/objects/PhysicsLookRaycaster.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/math/Color.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

struct RoomObjectLayout {
    const char* key;
    ContentType type;
    const char* title;
    glm::vec3 position;
    glm::vec3 size;
    platform::Color color;
    // The shelf's boxes glow when looked at or pointed at.
    bool glows = true;
};

// A low shelf across the entertainment corner, in front of the TV wall and behind where the carousel
// opens, so the carousel's panels stay in front of the objects. At the health corner on the porch
// (which faces -z), a rolled-up exercise mat on a low bench to the left of the porch TV, within reach
// of the seats and clear of the screen: its wellness videos play on that TV.
constexpr float kShelfHeight = 0.8f;
constexpr float kShelfDistance = 2.0f;
constexpr glm::vec3 kBoxSize{0.3f};
const RoomObjectLayout kObjects[] = {
    {"Travel",
     ContentType::VrVideo,
     "Trips around the world",
     {-1.5f, kShelfHeight, kShelfDistance},
     kBoxSize,
     {0.2f, 0.55f, 0.9f, 1.0f}},
    {PhysicalInteractable::kFirmKey,
     ContentType::VrVideo,
     "About us",
     {-0.5f, kShelfHeight, kShelfDistance},
     kBoxSize,
     {0.9f, 0.8f, 0.3f, 1.0f}},
    {"Games",
     ContentType::App,
     "",
     {0.5f, kShelfHeight, kShelfDistance},
     kBoxSize,
     {0.85f, 0.3f, 0.45f, 1.0f}},
    {"Music",
     ContentType::FlatVideo,
     "",
     {1.5f, kShelfHeight, kShelfDistance},
     kBoxSize,
     {0.3f, 0.7f, 0.4f, 1.0f}},
    {"Wellness",
     ContentType::FlatVideo,
     "",
     {1.6f, 0.6f, -7.4f},
     {0.6f, 0.2f, 0.2f},
     {0.35f, 0.75f, 0.7f, 1.0f},
     false},
};

// A shell a little larger than the box, in the glow's colour, hidden until the glow shows it; it has
// no collider, so the pointer still meets the box.
platform::MeshRenderer* GlowShell(const char* name, platform::Entity* box, float scale) {
    platform::Entity* shell = platform::Entity::Create(name, box);
    shell->SetLocalScale(glm::vec3(scale));
    shell->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    auto material = std::make_shared<platform::Material>();
    // Warm against the boxes' cool colours and the room's blue, so that even a faint fade shows.
    material->SetColor(kit::Style::Button);
    auto* renderer = shell->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// The look glow hugs the box; the point glow stands well out around it, a halo seen from the seats.
void AddGlow(platform::Entity& box) {
    auto* glow = box.AddComponent<GlowEffect>();
    glow->m_LookGlowRenderer = platform::Ref<platform::Renderer>(GlowShell("LookGlow", &box, 1.12f));
    glow->m_PointGlowRenderer = platform::Ref<platform::Renderer>(GlowShell("PointGlow", &box, 1.45f));
}

void AddRoomObject(const RoomObjectLayout& layout, platform::Entity* parent) {
    platform::Entity* object = platform::Entity::Create(std::string("RoomObject_") + layout.key, parent);
    object->SetPosition(layout.position);
    object->SetLocalScale(layout.size);
    object->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    auto material = std::make_shared<platform::Material>();
    material->SetColor(layout.color);
    object->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    object->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    if (layout.glows) {
        AddGlow(*object);
    } else {
        object->AddComponent<PhysicalHoverEffect>();
    }
    auto* interactable = object->AddComponent<PhysicalInteractable>();
    interactable->m_ContentKey = layout.key;
    interactable->m_ContentType = layout.type;
    interactable->alternateTitleString = layout.title;
}

// The label floats just over 2 m, so its bob down to local y 2 is a gentle one and, seen from the
// seat, its opaque backing stays above the TV's picture behind it. Its controller turns
// the label's forward axis towards the camera; a world canvas is read from behind its forward axis,
// so the words sit on a child canvas turned half round, which the camera then sees from the front.
void AddAreaLabel(platform::Entity* parent) {
    platform::Entity* label = platform::Entity::Create("AreaLabel", parent);
    label->SetLocalPosition({0.0f, 2.15f, kShelfDistance});
    // Read from the entertainment corner's seat, the shelf's distance away.
    const kit::Builder kit({0.004f, kShelfDistance});
    constexpr glm::vec2 kSize{240, 44};
    platform::Entity* canvas = kit.WorldCanvas("Canvas", label, kSize, {0, 0, 0}, false);
    canvas->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    kit.Panel("Backdrop", canvas, kSize);
    kit.Label("Name", canvas, "Entertainment", kSize, {0, 0}, kit::TextRole::Title);
    label->AddComponent<AreaCanvasController>();
}

// The cairn stands on the floor to the right of the shelf, ahead of the entertainment corner's last
// seat, in reach of the laser from all four and clear of the line from the seats to the Travel
// hotspot; the guide circles above it while guided breathing is on, and its sign stands behind it.
constexpr glm::vec3 kCairnPosition{1.9f, 0.0f, 1.6f};
constexpr glm::vec3 kGuidePosition{1.9f, 1.35f, 1.6f};
constexpr glm::vec3 kGuideSignPosition{2.6f, 0.9f, 0.9f};

void AddStone(platform::Entity* cairn, float height, float width, const platform::Color& color) {
    platform::Entity* stone = platform::Entity::Create("Stone", cairn);
    stone->SetLocalPosition({0.0f, height, 0.0f});
    stone->SetLocalScale({width, width * 0.45f, width * 0.85f});
    stone->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere());
    auto material = std::make_shared<platform::Material>();
    material->SetColor(color);
    stone->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
}

// The glowing guide: a bright orb on its orbit animation, with a sparkle of particles.
platform::Entity* AddGuide(platform::Entity* parent) {
    platform::Entity* guide = platform::Entity::Create("Navi", parent);
    guide->SetPosition(kGuidePosition);
    guide->SetLocalScale(glm::vec3(0.4f));
    guide->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere());
    auto material = std::make_shared<platform::Material>();
    material->SetColor({0.75f, 0.95f, 1.0f, 1.0f});
    guide->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    guide->AddComponent<platform::ParticleSystem>();
    guide->AddComponent<platform::Animation>()->AddClip(NaviController::kOrbitState, 20.0f, true);
    guide->AddComponent<NaviController>();
    // Guided breathing is off when the room opens.
    guide->SetActive(false);
    return guide;
}

CairnController* AddCairn(platform::Entity* parent) {
    platform::Entity* cairn = platform::Entity::Create("Cairn", parent);
    cairn->SetPosition(kCairnPosition);
    AddStone(cairn, 0.1f, 0.45f, {0.45f, 0.43f, 0.4f, 1.0f});
    AddStone(cairn, 0.28f, 0.36f, {0.55f, 0.53f, 0.5f, 1.0f});
    AddStone(cairn, 0.43f, 0.26f, {0.62f, 0.6f, 0.57f, 1.0f});
    AddStone(cairn, 0.55f, 0.17f, {0.7f, 0.68f, 0.65f, 1.0f});
    cairn->AddComponent<platform::BoxCollider>(glm::vec3(0.45f, 0.7f, 0.4f), glm::vec3(0.0f, 0.3f, 0.0f));
    auto* narration = cairn->AddComponent<platform::AudioSource>();
    narration->clip = platform::AudioClip::Load("Sounds/Home/BreathingNarration");
    narration->loop = true;
    auto* controller = cairn->AddComponent<CairnController>();
    controller->m_Navi = platform::Ref<platform::Entity>(AddGuide(parent));
    controller->m_AudioSource = platform::Ref<platform::AudioSource>(narration);
    return controller;
}

const char* const kGuidePages[] = {
    "Sit back and rest your hands in your lap.",
    "Breathe in slowly as the light rises.",
    "Breathe out gently as the light sinks.",
};

// The guide's pages with their buttons, on a canvas over the sign, closed until the sign is clicked.
void AddGuidePages(MirtGuideController& guide, platform::Entity* sign) {
    const kit::Builder kit({0.001f, 1.6f});
    constexpr glm::vec2 kSize{520, 300};
    platform::Entity* canvas = kit.WorldCanvas("GuideCanvas", sign, kSize, {0.0f, 0.45f, 0.0f});
    kit.Panel("Backdrop", canvas, kSize);
    for (const char* text : kGuidePages) {
        platform::Entity* page = kit.Element("Page", canvas, {480, 180}, {0, 40});
        kit.Label("Words", page, text, {480, 180}, {0, 0}, kit::TextRole::Body)->SetWrapLines(true);
        page->SetActive(guide.m_Pages.empty());
        guide.m_Pages.emplace_back(page);
    }
    platform::ui::Button* previous = kit.TextButton("Previous", canvas, "Back", {200, 70}, {-130, -100});
    platform::ui::Button* next = kit.TextButton("Next", canvas, "Next", {200, 70}, {130, -100});
    MirtGuideController* self = &guide;
    previous->onClick.Add([self] { self->SetPrevious(); }, self);
    next->onClick.Add([self] { self->SetNext(); }, self);
    guide.m_PrevPageObj = platform::Ref<platform::Entity>(previous->entity());
    guide.m_NextPageObj = platform::Ref<platform::Entity>(next->entity());
    previous->entity()->SetActive(false);
    guide.m_GuideCanvasObj = platform::Ref<platform::Entity>(canvas);
    canvas->SetActive(false);
}

// A small sign beside the cairn, named "Guide", that opens the paged guide and glows while pointed at.
void AddGuideSign(CairnController* cairn, platform::Entity* parent) {
    platform::Entity* sign = platform::Entity::Create("GuideSign", parent);
    sign->SetPosition(kGuideSignPosition);
    // Turned to face the seats: its forward axis points away from them.
    sign->SetLocalEulerAngles({0.0f, 50.0f, 0.0f});
    platform::Entity* board = platform::Entity::Create("Board", sign);
    board->SetLocalScale({0.6f, 0.3f, 0.03f});
    board->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    auto material = std::make_shared<platform::Material>();
    material->SetColor({0.55f, 0.4f, 0.25f, 1.0f});
    board->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    platform::Entity* glow = platform::Entity::Create(MirtGuideController::kGlowName, sign);
    glow->SetLocalScale({0.68f, 0.38f, 0.02f});
    glow->SetLocalPosition({0.0f, 0.0f, 0.02f});
    glow->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    auto glowMaterial = std::make_shared<platform::Material>();
    glowMaterial->SetColor({0.6f, 0.95f, 1.0f, 0.0f});
    glow->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(glowMaterial);
    glow->SetActive(false);
    sign->AddComponent<platform::BoxCollider>(glm::vec3(0.6f, 0.3f, 0.06f));
    // Its name, read from the first seat about four metres away.
    const kit::Builder kit({0.001f, 4.0f});
    constexpr glm::vec2 kNameSize{560, 140};
    platform::Entity* name = kit.WorldCanvas("GuideName", sign, kNameSize, {0.0f, 0.0f, -0.02f}, false);
    kit.Panel("Backdrop", name, kNameSize);
    kit.Label("Name", name, "Guide", kNameSize, {0, 0}, kit::TextRole::Title);
    auto* guide = sign->AddComponent<MirtGuideController>();
    guide->m_Cairn = platform::Ref<CairnController>(cairn);
    AddGuidePages(*guide, sign);
}

}  // namespace

void AddRoomObjectsSection(platform::Entity* parent) {
    platform::Entity* section = platform::Entity::Create("RoomObjects", parent);
    for (const RoomObjectLayout& layout : kObjects) {
        AddRoomObject(layout, section);
    }
    AddAreaLabel(section);
    AddGuideSign(AddCairn(section), section);
    // The gaze stops at whatever the user looks at first, walls included.
    platform::Entity::Create("LookRaycaster", section)
        ->AddComponent<PhysicsLookRaycaster>()
        ->m_RaycastLayers = platform::Physics::DefaultRaycastLayers;
}

}  // namespace tessel
