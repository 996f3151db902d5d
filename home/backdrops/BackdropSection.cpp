/*
 * Builds four backdrops in code and the stand of buttons that chooses among them. A single table
 * of looks feeds all of it: the templates, the controller's records and the colour of each button.
 * The template registry gets a builder function for each row instead of a finished entity, and the
 * controller's record carries the same reference string, which ties the two together.
 * AddBackdropSection is the entry point, registering the templates before it fills in the
 * controller and adds the buttons.
 */
#include "home/backdrops/BackdropSection.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/Builder.h"
#include "home/EnvironmentController.h"
#include "home/backdrops/EnvironmentButton.h"
#include "home/backdrops/GenericEnvironmentAmbienceBehaviour.h"
#include "home/backdrops/MountainEnvironment.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/math/Color.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

using EnvironmentType = EnvironmentController::EnvironmentType;

// A backdrop's look: its ground, its sky, the colour of what stands on the ground, and its sound.
struct BackdropLook {
    EnvironmentType type;
    platform::Color ground;
    platform::Color sky;
    platform::Color scenery;
    const char* ambienceClip;
};

// Rows have static storage, so references to them stay valid in the registered builders. The first
// row doubles as the fallback in LookOf, so reordering the table changes that fallback.
const BackdropLook kBackdrops[] = {
    {EnvironmentType::Meadow,
     {0.35f, 0.62f, 0.28f, 1},
     {0.55f, 0.78f, 0.95f, 1},
     {0.2f, 0.42f, 0.18f, 1},
     "Sounds/Home/Wind"},
    {EnvironmentType::Mountains,
     {0.5f, 0.52f, 0.5f, 1},
     {0.72f, 0.78f, 0.85f, 1},
     {0.42f, 0.4f, 0.42f, 1},
     "Sounds/Home/Wind"},
    {EnvironmentType::Desert,
     {0.86f, 0.72f, 0.47f, 1},
     {0.93f, 0.8f, 0.6f, 1},
     {0.78f, 0.58f, 0.35f, 1},
     "Sounds/Home/Wind"},
    {EnvironmentType::Ocean,
     {0.12f, 0.35f, 0.6f, 1},
     {0.42f, 0.66f, 0.9f, 1},
     {0.9f, 0.85f, 0.7f, 1},
     "Sounds/Home/Waves"},
};

// Registration and the controller's records both take their key from here, so the two strings
// cannot drift apart. A type named Meadow gives Backdrops/Meadow.
std::string ReferenceOf(EnvironmentType type) {
    return "Backdrops/" + platform::EnumToString(type);
}

// Makes a new material on each call, so recolouring one object leaves the others alone.
std::shared_ptr<platform::Material> Coloured(const platform::Color& color) {
    auto material = std::make_shared<platform::Material>();
    material->SetColor(color);
    return material;
}

// The size becomes the block's local scale, which children would inherit. That is why peaks and
// button labels are parented beside their block and not under it.
platform::Entity* Block(const std::string& name, platform::Entity* parent,
                        std::shared_ptr<platform::Mesh> mesh, const glm::vec3& position,
                        const glm::vec3& size, const platform::Color& color) {
    platform::Entity* block = platform::Entity::Create(name, parent);
    block->SetLocalPosition(position);
    block->SetLocalScale(size);
    block->AddComponent<platform::MeshFilter>(std::move(mesh));
    block->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Coloured(color));
    return block;
}

// Shapes standing in a ring around the room, beyond its walls: hills, peaks, dunes or a far shore.
void AddScenery(const BackdropLook& look, platform::Entity* root) {
    constexpr int kPieces = 10;
    constexpr float kRadius = 28.0f;
    const bool mountains = look.type == EnvironmentType::Mountains;
    const bool ocean = look.type == EnvironmentType::Ocean;
    for (int i = 0; i < kPieces; ++i) {
        // Ten pieces stand 36 degrees apart, starting straight ahead on +z. Neighbouring centres
        // are about 17.3 apart, wider than the widest piece at 16, so gaps remain between them.
        const float angle = 6.2831853f * static_cast<float>(i) / kPieces;
        // Mountain heights cycle through 14, 18 and 22, while the ocean's shore stays low at 1 and
        // the other backdrops use 4.
        const float height = mountains ? 14.0f + 4.0f * static_cast<float>(i % 3) : (ocean ? 1.0f : 4.0f);
        const float width = mountains ? 14.0f : (ocean ? 16.0f : 10.0f);
        // Half the height lifts the centre so that the piece rests on its base, and the extra 0.5
        // sinks it slightly. A height of 14 spans -0.5 to 13.5, while the top of the ground lies
        // at -0.1, so no gap shows underneath.
        const glm::vec3 at{kRadius * std::sin(angle), height / 2.0f - 0.5f, kRadius * std::cos(angle)};
        Block("Scenery" + std::to_string(i), root, platform::Mesh::CreateSphere(), at, {width, height, width},
              look.scenery);
        // The white cap's centre sits 0.42 of the height above the mountain's centre and the cap
        // is 0.2 of it tall, so it pokes out just past the summit. For a height of 14 its top is
        // 7.28 above the centre, against 7 for the mountain.
        if (mountains) {
            Block("Peak" + std::to_string(i), root, platform::Mesh::CreateSphere(),
                  at + glm::vec3(0, height * 0.42f, 0),
                  glm::vec3(width * 0.35f, height * 0.2f, width * 0.35f), platform::Color::White());
        }
    }
}

void AddAmbience(const BackdropLook& look, platform::Entity* root) {
    platform::Entity* object = platform::Entity::Create("Ambience", root);
    auto* source = object->AddComponent<platform::AudioSource>();
    source->clip = platform::AudioClip::Load(look.ambienceClip);
    source->loop = true;
    // The loop runs from the moment the source wakes, which leaves only the volume to vary
    // afterwards.
    source->playOnAwake = true;
    // Quiet until the user's place sets its level.
    source->volume = GenericEnvironmentAmbienceBehaviour::VolumeFor(Position::PositionState::None);
    object->AddComponent<GenericEnvironmentAmbienceBehaviour>()->ambience =
        platform::Ref<platform::AudioSource>(source);
}

// The snowfall over the mountains, and the weather component that fogs the scene while they stand.
void AddMountainWeather(platform::Entity* root) {
    auto* snow = platform::Entity::Create(MountainEnvironment::kSnowName, root)
                     ->AddComponent<platform::ParticleSystem>();
    snow->entity()->SetLocalPosition({0.0f, 12.0f, 0.0f});
    snow->rateOverTime = 200.0f;
    // The emission rate is already set in full, but the shown share starts at zero, and nothing in
    // this function raises it.
    snow->SetShownShare(0.0f);
    root->AddComponent<MountainEnvironment>();
}

// The backdrops' own layer: the scenery around the room is no ground the rabbit's navigation mesh is
// built on.
void PutOnBackdropLayer(platform::Entity* entity) {
    // The layer is looked up by name once, on the first call, and reused through the recursion.
    static const int32_t layer = platform::LayerMask::NamedLayer("Backdrop");
    entity->SetLayer(layer);
    for (platform::Entity* child : entity->Children()) {
        PutOnBackdropLayer(child);
    }
}

// The root is created without a parent, so placing it is left to whoever runs the template.
platform::Entity* BuildBackdrop(const BackdropLook& look) {
    platform::Entity* root = platform::Entity::Create(platform::EnumToString(look.type) + "Backdrop");
    // The ground reaches past the room on every side, just below its floor.
    Block("Ground", root, platform::Mesh::CreateCube(), {0.0f, -0.6f, 0.0f}, {120.0f, 1.0f, 120.0f},
          look.ground);
    AddScenery(look, root);
    AddAmbience(look, root);
    if (look.type == EnvironmentType::Mountains) {
        AddMountainWeather(root);
    }
    // Must come last: the walk reaches only entities that already exist, so a child added
    // afterwards would keep its own layer.
    PutOnBackdropLayer(root);
    return root;
}

// A type without a row gets the first row's look instead of an error, so a new type needs its own
// row to look different.
const BackdropLook& LookOf(EnvironmentType type) {
    for (const BackdropLook& look : kBackdrops) {
        if (look.type == type) {
            return look;
        }
    }
    return kBackdrops[0];
}

EnvironmentController::BackdropEnvironment RecordFor(EnvironmentType type) {
    const BackdropLook& look = LookOf(type);
    // The sky colour travels only in this record; the ground, scenery and sound belong to the
    // template.
    return {ReferenceOf(type), Coloured(look.sky)};
}

// The stand stands to the left of the shelf, its buttons turned to the entertainment corner's first
// seat, a little over two metres away.
constexpr glm::vec3 kStandPosition{-2.7f, 1.45f, 2.2f};
constexpr float kStandYaw = -34.0f;
constexpr float kColumnSpacing = 0.8f;
constexpr float kRowSpacing = 0.55f;
constexpr float kButtonSize = 0.26f;
constexpr float kReadingDistance = 2.4f;

void AddBackdropButton(EnvironmentType type, glm::vec2 at, platform::Entity* stand) {
    const BackdropLook& look = LookOf(type);
    const std::string name = platform::EnumToString(type);
    platform::Entity* object = Block(name, stand, platform::Mesh::CreateSphere(), {at.x, at.y, 0.0f},
                                     glm::vec3(kButtonSize), look.ground);
    // The collider is sized in the block's local units, so the block's scale brings it down to
    // 0.26, the same as the button.
    object->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    auto* button = object->AddComponent<EnvironmentButton>();
    button->m_EnvType = type;
    const kit::Builder kit({0.001f, kReadingDistance});
    constexpr glm::vec2 kLabelSize{740, 110};
    // The label hangs from the stand, so the button's scale does not shrink it. Its centre is 0.22
    // below the button's, clear of the button's 0.13 radius.
    platform::Entity* canvas =
        kit.WorldCanvas(name + "Label", stand, kLabelSize, {at.x, at.y - 0.22f, 0.0f}, false);
    kit.Panel("Backdrop", canvas, kLabelSize);
    kit.Label("Name", canvas, name, kLabelSize, {0, 0}, kit::TextRole::Title);
}

void AddBackdropButtons(platform::Entity* parent) {
    platform::Entity* stand = platform::Entity::Create("BackdropButtons", parent);
    // The position is set in world space, whereas the yaw below is relative to the parent.
    stand->SetPosition(kStandPosition);
    // Its forward axis points away from the seat, as a canvas read from there faces.
    stand->SetLocalEulerAngles({0.0f, kStandYaw, 0.0f});
    // Two by two: the meadow and the mountains above, the desert and the ocean below.
    const EnvironmentType order[] = {EnvironmentType::Meadow, EnvironmentType::Mountains,
                                     EnvironmentType::Desert, EnvironmentType::Ocean};
    for (int i = 0; i < 4; ++i) {
        // The parity of i picks the column and its half of the range picks the row. Index 0 lands
        // at (-0.4, 0.275) and index 3 at (0.4, -0.275).
        const glm::vec2 at{(i % 2 == 0 ? -0.5f : 0.5f) * kColumnSpacing,
                           (i < 2 ? 0.5f : -0.5f) * kRowSpacing};
        AddBackdropButton(order[i], at, stand);
    }
}

}  // namespace

void RegisterBackdropTemplates() {
    for (const BackdropLook& look : kBackdrops) {
        const std::string reference = ReferenceOf(look.type);
        // Skipping references already present makes repeated calls harmless, so each added section
        // can register again.
        if (!platform::TemplateRegistry::Has(reference)) {
            platform::TemplateRegistry::Register(reference, [&look] { return BuildBackdrop(look); });
        }
    }
}

EnvironmentController* AddBackdropSection(platform::Entity* parent) {
    RegisterBackdropTemplates();
    platform::Entity* root = platform::Entity::Create("Backdrops", parent);
    auto* controller = root->AddComponent<EnvironmentController>();
    // An empty child is handed to the controller as its parent transform, keeping that entity
    // separate from the one carrying the controller.
    controller->parentTransform = platform::Ref<platform::Entity>(platform::Entity::Create("Backdrop", root));
    controller->meadowEnvironment = RecordFor(EnvironmentType::Meadow);
    controller->mountainsEnvironment = RecordFor(EnvironmentType::Mountains);
    controller->desertEnvironment = RecordFor(EnvironmentType::Desert);
    controller->oceanEnvironment = RecordFor(EnvironmentType::Ocean);
    // The stand goes under the caller's parent, beside the Backdrops entity and not inside it.
    AddBackdropButtons(parent);
    return controller;
}

}  // namespace tessel
