/*
 * Builds the entity trees of the training arena, the guide robot and a flying car in code, and
 * registers them as templates under fixed names. The builders create an entity inactive, add its
 * components, fill in their references and durations, and only then activate it, so that no
 * component wakes half wired. The arena builder calls the helpers for stand, room, cars and robot
 * spawner, then joins stand and room through a controller on the arena's root. The spawners hold
 * template names rather than built objects, so the names have to be registered before anything is
 * spawned.
 */
#include "scenes/TrainingArenaTemplates.h"

#include <cmath>
#include <memory>

#include "app/ui/Builder.h"
#include "app/ui/Style.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"
#include "training/minigames/arena/EventWave.h"
#include "training/minigames/arena/FlyingCar.h"
#include "training/minigames/arena/FlyingCarSpawner.h"
#include "training/minigames/arena/PlayerStand.h"
#include "training/minigames/arena/PlayerStandPanel.h"
#include "training/minigames/arena/VoidAnimator.h"
#include "training/minigames/arena/VoidController.h"
#include "training/minigames/arena/VoidFloor.h"
#include "training/minigames/robot/Robot.h"
#include "training/minigames/robot/RobotSpawner.h"

namespace tessel::scenes {

namespace {

using platform::Entity;
namespace Void = Mindloft::Rooms::Void;

// Panels are read from the stand, about 1.9 m away; 2.5 mm canvas units.
const kit::Builder kStandKit({0.0025f, 1.9f});
// At 2.5 mm a unit this is 0.75 by 0.425 m, a little inside the 0.8 by 0.47 m slab behind it, so a
// rim of the slab shows all round. A change to one size needs the other checked.
constexpr glm::vec2 kPanelCanvasSize{300, 170};
// Where the front panels stand when open, in the arena's space (the player stands at its origin).
constexpr float kPanelSide = 0.75f;
// With the side offset this puts a panel sqrt(0.75² + 1.8²) = 1.95 m from the player, close to the
// reading distance that kStandKit is set up with. Moving the panels means changing that distance
// too.
constexpr float kPanelAhead = 1.8f;
// A closed panel lies under the floor: its opening raises it 1.25 m to 0.95 m, where it is seen
// about 20 degrees below the eyes; its face leans back towards them.
constexpr float kPanelRootHeight = -0.3f;
constexpr float kPanelLean = 20.0f;
constexpr float kStandToggleSeconds = 0.6f;
// Serves both as the length of the Intro state and as the time of its end event, so the two cannot
// drift apart.
constexpr float kIntroSeconds = 2.0f;

// Makes a new material at every call. Callers may therefore change one box's material, as the dome
// does, without touching another box of the same colour.
std::shared_ptr<platform::Material> Coloured(const platform::Color& color) {
    auto material = std::make_shared<platform::Material>();
    material->SetColor(color);
    return material;
}

// The size is put on the box's own scale, so anything parented to a box would be stretched with
// it. Parts that need true measures hang on an unscaled entity beside the box instead.
Entity* Box(const char* name, Entity* parent, glm::vec3 position, glm::vec3 size,
            const platform::Color& color) {
    Entity* box = Entity::Create(name, parent);
    box->SetLocalPosition(position);
    box->SetLocalScale(size);
    box->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    box->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Coloured(color));
    return box;
}

// Waits until BOOL_INTRO_ENTER is set, then plays Intro. No transition leads out of Intro: its
// last moment is reported by an event, and the graph stays there.
std::shared_ptr<platform::AnimatorController> RoomController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "Arena";
    controller->AddParameter(Void::VoidAnimator::BOOL_INTRO_ENTER, platform::AnimatorParameterType::Bool);
    controller->AddState("Waiting", 1.0f, true);
    platform::AnimatorState& intro = controller->AddState("Intro", kIntroSeconds);
    intro.events.push_back({.time = kIntroSeconds, .functionName = Void::VoidAnimator::kIntroEndEvent});
    controller->SetDefaultState("Waiting");
    controller->AddTransition("Waiting", "Intro",
                              {{platform::ConditionMode::If, Void::VoidAnimator::BOOL_INTRO_ENTER, 0.0f}});
    return controller;
}

// The graph has one state and no transition, so it stays in Wave whatever the value of "open".
std::shared_ptr<platform::AnimatorController> WaveController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "Wave";
    controller->AddParameter("open", platform::AnimatorParameterType::Bool);
    controller->AddState("Wave", 4.0f, true);
    controller->SetDefaultState("Wave");
    return controller;
}

// One flag drives both transitions, set for Idle to Loading and cleared for Loading to Idle, so
// the state follows the flag and neither state is a dead end.
std::shared_ptr<platform::AnimatorController> RobotController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "GuideRobot";
    controller->AddParameter(Mindloft::Robot::kLoadingParameter, platform::AnimatorParameterType::Bool);
    controller->AddState("Idle", 2.0f, true);
    controller->AddState("Loading", 1.0f, true);
    controller->SetDefaultState("Idle");
    controller->AddTransition("Idle", "Loading",
                              {{platform::ConditionMode::If, Mindloft::Robot::kLoadingParameter, 0.0f}});
    controller->AddTransition("Loading", "Idle",
                              {{platform::ConditionMode::IfNot, Mindloft::Robot::kLoadingParameter, 0.0f}});
    return controller;
}

// One sliding panel: the root turns the anchor's third axis upwards, the face turns back upright and
// towards the player, and the words sit on a canvas in front of the slab.
Void::PlayerStandPanel* BuildPanel(Entity* stand, Void::PositionType position, glm::vec3 place) {
    // The entity is named after the enum value, which tells the four otherwise equal panels apart
    // in the tree.
    Entity* root = Entity::Create(platform::EnumToString(position), stand);
    root->SetActive(false);
    root->SetLocalPosition({place.x, kPanelRootHeight, place.z});
    // The angle of the panel's place as seen from the stand, measured from straight ahead. The
    // front right panel at (0.75, 1.8) gets about 22.6 degrees and the rear right one at (0.75,
    // -1.8) about 157.4, so each panel is turned along its own line from the player.
    const float yaw = glm::degrees(std::atan2(place.x, place.z));
    root->SetLocalEulerAngles({90.0f, yaw, 0.0f});
    Entity* anchor = Entity::Create("Anchor", root);
    Entity* face = Entity::Create("Face", anchor);
    // Undoes the root's 90 degrees except for the lean: 90 + (20 - 90) leaves a pitch of 20
    // degrees. The root's pitch and this line have to change together.
    face->SetLocalEulerAngles({kPanelLean - 90.0f, 0.0f, 0.0f});
    // The slab is 0.04 m thick around z = 0.03, so its near side lies at 0.01. The canvas at
    // -0.005 floats 15 mm in front of it, which keeps the two surfaces from fighting for the same
    // depth.
    Box("Slab", face, {0, 0, 0.03f}, {0.8f, 0.47f, 0.04f}, kit::Style::Caption);
    Entity* canvas = kStandKit.WorldCanvas("Canvas", face, kPanelCanvasSize, {0, 0, -0.005f}, false);
    kStandKit.Panel("Background", canvas, kPanelCanvasSize);
    platform::ui::Text* label = kStandKit.Label("Label", canvas, "", kPanelCanvasSize - glm::vec2(20, 20),
                                                {0, 0}, kit::TextRole::Title);
    auto* panel = root->AddComponent<Void::PlayerStandPanel>();
    panel->_anchor = platform::Ref<Entity>(anchor);
    panel->_label = platform::Ref<platform::ui::Text>(label);
    panel->_panelPosition = position;
    // The words are switched off before the root is switched on, so a closed panel shows no text
    // when it first wakes.
    label->entity()->SetActive(false);
    root->SetActive(true);
    return panel;
}

// Expects an arena that is still inactive. The stand's component and the panels then wake together
// with the arena, after their references are set.
Void::PlayerStand* BuildStand(Entity* arena) {
    Entity* object = Entity::Create("PlayerStand", arena);
    // Centred 0.1 m down and 0.2 m high, the base has its top at exactly height 0, the level the
    // player stands on. The floor's top lies 5 cm lower, at -0.05.
    Entity* base = Box("Base", object, {0, -0.1f, 0}, {1.6f, 0.2f, 1.6f}, kit::Style::Track);
    auto* stand = object->AddComponent<Void::PlayerStand>();
    stand->_rendererStand =
        platform::Ref<platform::MeshRenderer>(base->GetComponent<platform::MeshRenderer>());
    stand->_toggleDuration = kStandToggleSeconds;
    // The order matters: the index is cast to PositionType below, so an entry here has to stand at
    // the place its enum value names. Index 2, for example, is the left panel behind the player.
    const glm::vec3 places[] = {{-kPanelSide, 0, kPanelAhead},
                                {kPanelSide, 0, kPanelAhead},
                                {-kPanelSide, 0, -kPanelAhead},
                                {kPanelSide, 0, -kPanelAhead}};
    for (int32_t i = 0; i < 4; ++i) {
        const auto position = static_cast<Void::PositionType>(i);
        stand->_panels.emplace_back(BuildPanel(object, position, places[i]));
    }
    return stand;
}

// Adds the animator and the room component to the arena entity itself, not to a child, and returns
// the component so that the controller can refer to it.
Void::VoidAnimator* BuildRoom(Entity* arena) {
    // The room's walls and sky: a dark box seen from inside, around everything else.
    Entity* dome = Box("Dome", arena, {0, 15.0f, 0}, {90.0f, 40.0f, 90.0f}, kit::Style::Backdrop);
    // Needed for the inside of the box to be drawn. It changes the dome's own material only, since
    // Coloured made that one for this box alone.
    dome->GetComponent<platform::MeshRenderer>()->SharedMaterial()->SetFloat("_Cull", 1.0f);
    Entity* floor = Box("Floor", arena, {0, -0.1f, 0}, {40, 0.1f, 40}, kit::Style::Row);
    Entity* columns = Entity::Create("FrontColumns", arena);
    for (float side : {-1.0f, 1.0f}) {
        // A column 8 m high centred at 4 m stands with its foot at height 0.
        Box(side < 0 ? "Left" : "Right", columns, {side * 5.0f, 4.0f, 9.0f}, {1.2f, 8.0f, 1.2f},
            kit::Style::PanelBackground);
    }
    // One material replaces the two that Box made, so that the columns' lights are a single value.
    // The room keeps only the first column's renderer; a change to the shared material behind it
    // shows on both columns.
    auto columnsMaterial = Coloured(kit::Style::PanelBackground);
    columnsMaterial->SetFloat(Void::VoidAnimator::MAT_FRONT_BUILDINGS_LIGHTS, 1.0f);
    for (Entity* column : columns->Children()) {
        column->GetComponent<platform::MeshRenderer>()->SetSharedMaterial(columnsMaterial);
    }
    auto* animator = arena->AddComponent<platform::Animator>(RoomController());
    auto* room = arena->AddComponent<Void::VoidAnimator>();
    room->_animator = platform::Ref<platform::Animator>(animator);
    room->_floor = platform::Ref<Entity>(floor);
    room->_frontColsRenderer =
        platform::Ref<platform::Renderer>(columns->GetChild(0)->GetComponent<platform::MeshRenderer>());

    // Both pieces refer to the same slab, the one that also carries the component.
    auto* floorPieces = floor->AddComponent<Void::VoidFloor>();
    floorPieces->_centerPiece = platform::Ref<Entity>(floor);
    floorPieces->_outterPiece = platform::Ref<Entity>(floor);
    Entity* wave = Entity::Create("EventWave", arena);
    // The right side of an assignment is evaluated first, so the Animator is already on the entity
    // when EventWave is added.
    wave->AddComponent<Void::EventWave>()->_animator =
        platform::Ref<platform::Animator>(wave->AddComponent<platform::Animator>(WaveController()));
    return room;
}

// The cars circle region is centred 14 m up, and its 30 m radius stays within the dome, whose
// walls stand 45 m from the centre. A larger radius has to be checked against the dome's size.
void BuildFlyingCars(Entity* arena) {
    Entity* object = Entity::Create("FlyingCars", arena);
    object->SetLocalPosition({0, 14, 0});
    auto* spawner = object->AddComponent<Void::FlyingCarSpawner>();
    spawner->_prefab = kFlyingCarTemplate;
    spawner->_maxCars = 3;
    spawner->_verticalOffset = 4.0f;
    spawner->_spawnRadius = 30.0f;
}

void BuildRobotSpawner(Entity* arena) {
    Entity* object = Entity::Create("RobotSpawner", arena);
    auto* spawner = object->AddComponent<Mindloft::RobotSpawner>();
    spawner->_robotPrefab = kGuideRobotTemplate;
    // The robot waits to the player's right, and loads to the left, both in view from the stand.
    Entity* idle = Entity::Create("IdlePoint", object);
    idle->SetLocalPosition({1.3f, 1.5f, 2.4f});
    Entity* loading = Entity::Create("LoadingPoint", object);
    loading->SetLocalPosition({-1.3f, 1.7f, 2.4f});
    Entity* spawn = Entity::Create("SpawnPoint", object);
    // The same point as the one BuildGuideRobot places the robot at. Keep the two equal when
    // moving either.
    spawn->SetLocalPosition({0.0f, 3.0f, 4.0f});
    spawner->_idlePoint = platform::Ref<Entity>(idle);
    spawner->_loadingPoint = platform::Ref<Entity>(loading);
    spawner->_spawnPoint = platform::Ref<Entity>(spawn);
}

// The body's stretch sits on a child, so the root that carries the FlyingCar component keeps a
// scale of one.
Entity* BuildFlyingCar() {
    Entity* object = Entity::Create("FlyingCar");
    object->SetActive(false);
    Entity* body = Box("Body", object, {0, 0, 0}, {1.6f, 0.5f, 3.2f}, kit::Style::Accent);
    auto* car = object->AddComponent<Void::FlyingCar>();
    car->_meshRenderer = platform::Ref<platform::MeshRenderer>(body->GetComponent<platform::MeshRenderer>());
    car->_durationMin = 5.0f;
    car->_durationMax = 9.0f;
    object->SetActive(true);
    return object;
}

}  // namespace

// The arena stays inactive through all four helpers, so activating a panel inside it wakes nothing
// yet. The controller is added last because it refers to what the helpers return, and the final
// activation wakes the finished tree.
Entity* BuildTrainingArena() {
    Entity* arena = Entity::Create("Arena");
    arena->SetActive(false);
    Void::PlayerStand* stand = BuildStand(arena);
    Void::VoidAnimator* animator = BuildRoom(arena);
    BuildFlyingCars(arena);
    BuildRobotSpawner(arena);
    auto* controller = arena->AddComponent<Void::VoidController>();
    controller->_playerStand = platform::Ref<Void::PlayerStand>(stand);
    controller->_animator = platform::Ref<Void::VoidAnimator>(animator);
    arena->SetActive(true);
    return arena;
}

Entity* BuildGuideRobot() {
    Entity* object = Entity::Create("GuideRobot");
    object->SetActive(false);
    object->SetPosition({0.0f, 3.0f, 4.0f});
    auto body = Coloured(kit::Style::Surface);
    body->SetFloat(Mindloft::Robot::kReflectionMultiplierProperty, 0.5f);
    body->SetColor(Mindloft::Robot::kDiffuseColorProperty, kit::Style::Surface);
    // This material is used twice, as the second material of the body mesh and on the head, so a
    // change made to it shows in both places.
    auto head = Coloured(kit::Style::Accent);
    head->SetFloat(Mindloft::Robot::kReflectionMultiplierProperty, 0.8f);
    Entity* bodyObject = Entity::Create("Body", object);
    bodyObject->SetLocalScale({0.45f, 0.55f, 0.45f});
    auto* mesh = bodyObject->AddComponent<platform::SkinnedMeshRenderer>();
    mesh->SetSharedMesh(platform::Mesh::CreateSphere());
    mesh->SetSharedMaterials({body, head});
    Entity* headObject = Entity::Create("Head", object);
    headObject->SetLocalPosition({0.0f, 0.42f, 0.0f});
    headObject->SetLocalScale({0.32f, 0.28f, 0.32f});
    headObject->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere());
    headObject->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(head);
    Entity* hand = Entity::Create("RightHand", object);
    hand->SetLocalPosition({0.3f, 0.0f, 0.1f});

    auto controller = RobotController();
    auto* animator = object->AddComponent<platform::Animator>(controller);
    // This animator gets no controller here, unlike the one on the root. It sits on the body so
    // that hovering can be animated apart from the robot's own place.
    auto* hover = bodyObject->AddComponent<platform::Animator>();
    auto* outline = object->AddComponent<platform::OutlineHighlight>();
    // Only the component is disabled, not its entity, so the robot starts without a highlight but
    // stays visible.
    outline->SetEnabled(false);
    outline->color = kit::Style::Button;
    auto* robot = object->AddComponent<Mindloft::Robot>();
    robot->_animator = platform::Ref<platform::Animator>(animator);
    robot->hoverAnimator = platform::Ref<platform::Animator>(hover);
    robot->_outline = platform::Ref<platform::OutlineHighlight>(outline);
    robot->_audioSource = platform::Ref<platform::AudioSource>(object->AddComponent<platform::AudioSource>());
    robot->_mesh = platform::Ref<platform::SkinnedMeshRenderer>(mesh);
    robot->_rightHand = platform::Ref<Entity>(hand);
    // The same controller object that the animator already runs, kept by the robot as its default.
    robot->_defaultAnimController = controller;
    robot->_robotMoveToLoadingDuration = 1.5f;
    object->SetActive(true);
    return object;
}

// May be called repeatedly. The three names are registered together, so finding the arena's name
// is enough to know that all are there. Registering stores the builder functions and builds
// nothing.
void RegisterTrainingArenaTemplates() {
    if (platform::TemplateRegistry::Has(kTrainingArenaTemplate)) {
        return;
    }
    platform::TemplateRegistry::Register(kTrainingArenaTemplate, BuildTrainingArena);
    platform::TemplateRegistry::Register(kGuideRobotTemplate, BuildGuideRobot);
    platform::TemplateRegistry::Register(kFlyingCarTemplate, BuildFlyingCar);
}

}  // namespace tessel::scenes
