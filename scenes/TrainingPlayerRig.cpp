/*
 * Puts together, entity by entity, the headset player and the object that spawns it.
 * BuildOculusPlayer works from the root down: each helper creates its entities under the parent it
 * is given and returns the component just made, and the caller stores that in the next component's
 * reference. One controller manager and one input module are shared in this way between the player
 * and the parts that need them. The player is reached by template name:
 * RegisterTrainingPlayerTemplates binds the name to the builder and BuildTrainingRigSpawner gives
 * the same name to its spawner, so the registration has to come before the spawner is activated.
 */
#include "scenes/TrainingPlayerRig.h"

#include <memory>
#include <string>

#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcessEffect.h"
#include "platform/scenes/SceneRegistry.h"
#include "scenes/CameraRigBuilder.h"
#include "training/platform/rig/Controller.h"
#include "training/platform/rig/ControllerAttacher.h"
#include "training/platform/rig/ControllerButton.h"
#include "training/platform/rig/ControllerManager.h"
#include "training/platform/rig/ControllerPointer.h"
#include "training/platform/rig/ControllerVibrationManager.h"
#include "training/platform/rig/DeviceController.h"
#include "training/platform/rig/InputModule.h"
#include "training/platform/rig/InputSystem.h"
#include "training/platform/rig/OculusCamera.h"
#include "training/platform/rig/PlatformManager.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerSpawner.h"
#include "training/platform/rig/PointerCrosshair.h"
#include "training/platform/rig/PointerLine.h"
#include "training/platform/rig/XRInputModule.h"
#include "training/platform/rig/XRInputModuleController.h"

namespace tessel::scenes {
namespace {

// The belly sits at about 60 % of the head's height for a seated or standing adult.
constexpr float kBellyHeightPercent = 0.6f;
// How far the pointer line reaches before it hits anything.
constexpr float kPointerLength = 3.0f;

// One row serves both hands: BuildButton copies the combined input as it is and picks the left or
// the right one by the controller's side.
struct ButtonSpec {
    const char* name;
    InputType combined;
    InputType left;
    InputType right;
};

// Both controllers get these rows, in this order, at the front of their button list, so a row
// added here appears on both hands. The Grip row, for example, gives the left controller
// TriggerHand as the combined mapping and TriggerHandLeft as the individual one.
constexpr ButtonSpec kButtons[] = {
    {"Trigger", InputType::TriggerIndex, InputType::TriggerIndexLeft, InputType::TriggerIndexRight},
    {"Grip", InputType::TriggerHand, InputType::TriggerHandLeft, InputType::TriggerHandRight},
    {"ButtonOne", InputType::ButtonOne, InputType::ButtonOneLeft, InputType::ButtonOneRight},
    {"ButtonTwo", InputType::ButtonTwo, InputType::ButtonTwoLeft, InputType::ButtonTwoRight},
    {"Thumbstick", InputType::Input2d, InputType::Input2dLeft, InputType::Input2dRight},
};

// Builds one button entity with its renderer, its two input mappings and a highlight child. A side
// other than Left takes the right-hand mapping.
ControllerButton* BuildButton(const ButtonSpec& spec, ControllerType side, platform::Entity* parent) {
    platform::Entity* object = platform::Entity::Create(spec.name, parent);
    auto* renderer = object->AddComponent<platform::MeshRenderer>();
    // A new material is made on each call, so changing one button's material leaves the other
    // buttons as they are.
    renderer->SetSharedMaterial(std::make_shared<platform::Material>("ControllerButton"));
    auto* button = object->AddComponent<ControllerButton>();
    button->_combinedMapping = spec.combined;
    button->_individualMapping = side == ControllerType::Left ? spec.left : spec.right;
    button->_mainRenderer = platform::Ref<platform::Renderer>(renderer);
    platform::Entity* glow = platform::Entity::Create("Highlight", object);
    glow->AddComponent<platform::MeshRenderer>();
    button->_highlightRenderer =
        platform::Ref<ControllerButtonHighlight>(glow->AddComponent<ControllerButtonHighlight>());
    // The highlight starts hidden. It is switched off after its component has been stored in the
    // button, which keeps the reference needed to show it later.
    glow->SetActive(false);
    return button;
}

// Builds the beam and the crosshair as two children of one pointer entity and stores both in the
// pointer component, which is what the controller keeps.
ControllerPointer* BuildPointer(platform::Entity* parent) {
    platform::Entity* object = platform::Entity::Create("Pointer", parent);
    auto* pointer = object->AddComponent<ControllerPointer>();

    platform::Entity* lineObject = platform::Entity::Create("Line", object);
    auto* lineRenderer = lineObject->AddComponent<platform::LineRenderer>();
    // The two points are in the line's own space, so the beam runs 3 units along the controller's
    // z axis and turns with the hand. Read as world positions, the same points would stay at the
    // scene's origin.
    lineRenderer->useWorldSpace = false;
    lineRenderer->SetPositions({glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, kPointerLength)});
    lineRenderer->startWidth = lineRenderer->endWidth = kLaserBeamWidth;
    auto* line = lineObject->AddComponent<PointerLine>();
    line->_lineRenderer = platform::Ref<platform::LineRenderer>(lineRenderer);
    pointer->_line = platform::Ref<PointerLine>(line);

    platform::Entity* crosshairObject = platform::Entity::Create("Crosshair", object);
    auto* crosshair = crosshairObject->AddComponent<PointerCrosshair>();
    crosshair->_meshRenderer =
        platform::Ref<platform::MeshRenderer>(crosshairObject->AddComponent<platform::MeshRenderer>());
    pointer->_crosshair = platform::Ref<PointerCrosshair>(crosshair);
    return pointer;
}

// Builds a whole hand controller under a tracked anchor, so it follows that hand through its
// parent. The side sets the entity's name, the individual button mappings and whether there is a
// menu button.
Mindloft::Controller* BuildController(ControllerType side, platform::Entity* anchor) {
    const std::string sideName = side == ControllerType::Left ? "Left" : "Right";
    platform::Entity* object = platform::Entity::Create("Controller" + sideName, anchor);
    auto* controller = object->AddComponent<Mindloft::Controller>();
    controller->_controllerType = side;

    // The three mesh entities are plain holders without a renderer, and the controller gets a
    // reference to each.
    controller->_mesh_Quest = platform::Ref<platform::Entity>(platform::Entity::Create("Mesh_Quest", object));
    controller->_mesh_Quest2 =
        platform::Ref<platform::Entity>(platform::Entity::Create("Mesh_Quest2", object));
    controller->_mesh_GO = platform::Ref<platform::Entity>(platform::Entity::Create("Mesh_GO", object));
    for (const ButtonSpec& spec : kButtons) {
        controller->_buttons.emplace_back(BuildButton(spec, side, object));
    }
    if (side == ControllerType::Left) {  // the menu button sits on the left controller only
        // The same input fills all three places, so the combined and the individual mapping are
        // equal for this button. It ends up sixth in the left controller's list, after the five
        // rows of the table.
        controller->_buttons.emplace_back(BuildButton(
            {"Menu", InputType::ButtonMenu, InputType::ButtonMenu, InputType::ButtonMenu}, side, object));
    }

    platform::Entity* attachPoint = platform::Entity::Create("AttachPoint", object);
    // The offset is local to the controller: 2 cm below its origin and 5 cm forward along z.
    attachPoint->SetLocalPosition({0.0f, -0.02f, 0.05f});
    auto* attacher = attachPoint->AddComponent<ControllerAttacher>();
    attacher->_attachRoot = platform::Ref<platform::Entity>(attachPoint);
    controller->_attacher = platform::Ref<ControllerAttacher>(attacher);

    platform::Entity* cameraObject = platform::Entity::Create("InteractionCamera", object);
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->SetEnabled(false);  // draws nothing; it only serves as the canvases' event camera
    controller->_interactionCamera = platform::Ref<platform::Camera>(camera);

    controller->_pointer = platform::Ref<ControllerPointer>(BuildPointer(object));
    return controller;
}

}  // namespace

// Builds the player without a parent and returns its root. The headset rig has to come first,
// because the camera goes on its eye anchor and the controllers hang from its hand anchors.
platform::Entity* BuildOculusPlayer() {
    platform::Entity* root = platform::Entity::Create("Player_Oculus");
    auto* player = root->AddComponent<Player>();
    player->_bellyHeightPercent = kBellyHeightPercent;

    platform::Entity* rigObject = platform::HeadsetRig::Create("CameraRig", root);
    auto* rig = rigObject->GetComponent<platform::HeadsetRig>();
    platform::Entity* eye = rig->CenterEyeAnchor();
    auto* camera = eye->AddComponent<OculusCamera>();
    // The camera is looked up, not added: it has to be on the eye anchor already when the rig has
    // been created.
    camera->_mainCamera = platform::Ref<platform::Camera>(eye->GetComponent<platform::Camera>());
    camera->_cameraRig = platform::Ref<platform::HeadsetRig>(rig);
    player->_playerCamera = platform::Ref<PlayerCamera>(camera);
    player->_postEffect =
        platform::Ref<platform::PostProcessEffect>(eye->AddComponent<platform::PostProcessEffect>());

    platform::Entity* managerObject = platform::Entity::Create("Controllers", root);
    auto* manager = managerObject->AddComponent<ControllerManager>();
    manager->_deviceFamily = DeviceFamily::Oculus;
    // The left controller is added first, so it is at index 0 and the right one at index 1. The
    // anchor paths must match the names inside the headset rig exactly.
    manager->_controllers.emplace_back(BuildController(
        ControllerType::Left, rig->Anchor("TrackingSpace/LeftHandAnchor/LeftControllerAnchor")));
    manager->_controllers.emplace_back(BuildController(
        ControllerType::Right, rig->Anchor("TrackingSpace/RightHandAnchor/RightControllerAnchor")));
    player->_controllerManager = platform::Ref<ControllerManager>(manager);

    auto* input = platform::Entity::Create("Input", root)->AddComponent<InputSystem>();
    input->_controllerManager = platform::Ref<ControllerManager>(manager);
    player->_inputSystem = platform::Ref<InputSystem>(input);

    platform::Entity* events = platform::Entity::Create("EventSystem", root);
    events->AddComponent<platform::events::EventSystem>();
    events->AddComponent<Mindloft::XRInputModule>();
    events->AddComponent<Mindloft::XRInputModuleController>();
    auto* module = events->AddComponent<InputModule>();
    player->_inputModule = platform::Ref<InputModule>(module);
    // The input module is created after the manager, so the manager's reference to it can be
    // filled in only at this point. The player gets the same module.
    manager->_inputModule = platform::Ref<InputModule>(module);
    return root;
}

platform::Entity* BuildTrainingRigSpawner() {
    platform::Entity* rig = platform::Entity::Create("PlayerSpawner");
    // The object stays inactive while it is put together. The spawner acts when it wakes, so its
    // template name and its flag must be set before the activation at the end.
    rig->SetActive(false);
    rig->AddComponent<PlatformManager>();
    rig->AddComponent<DeviceController>();
    rig->AddComponent<ControllerVibrationManager>();
    auto* spawner = rig->AddComponent<PlayerSpawner>();
    spawner->_prefab = kOculusPlayerTemplate;
    spawner->_spawnOnAwake = true;
    rig->SetActive(true);
    return rig;
}

void RegisterTrainingPlayerTemplates() {
    // A repeated call returns here and keeps the builder that was registered first, so callers
    // need not track whether it has already run.
    if (platform::TemplateRegistry::Has(kOculusPlayerTemplate)) {
        return;
    }
    platform::TemplateRegistry::Register(kOculusPlayerTemplate, BuildOculusPlayer);
}

}  // namespace tessel::scenes
