#include "home/objects/RoomObjectsSection.h"

#include <memory>
#include <string>

#include "app/ui/Builder.h"
#include "home/globe/GlowEffect.h"
#include "home/objects/AreaCanvasController.h"
#include "home/objects/PhysicalHoverEffect.h"
#include "home/objects/PhysicalInteractable.h"
#include "home/objects/PhysicsLookRaycaster.h"
#include "platform/core/Entity.h"
#include "platform/math/Color.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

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
    material->SetColor(kit::Style::Accent);
    auto* renderer = shell->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// The look glow hugs the box; the point glow reaches a little further out.
void AddGlow(platform::Entity& box) {
    auto* glow = box.AddComponent<GlowEffect>();
    glow->m_LookGlowRenderer = platform::Ref<platform::Renderer>(GlowShell("LookGlow", &box, 1.12f));
    glow->m_PointGlowRenderer = platform::Ref<platform::Renderer>(GlowShell("PointGlow", &box, 1.25f));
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

}  // namespace

void AddRoomObjectsSection(platform::Entity* parent) {
    platform::Entity* section = platform::Entity::Create("RoomObjects", parent);
    for (const RoomObjectLayout& layout : kObjects) {
        AddRoomObject(layout, section);
    }
    AddAreaLabel(section);
    // The gaze stops at whatever the user looks at first, walls included.
    platform::Entity::Create("LookRaycaster", section)
        ->AddComponent<PhysicsLookRaycaster>()
        ->m_RaycastLayers = platform::Physics::DefaultRaycastLayers;
}

}  // namespace tessel
