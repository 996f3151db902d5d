#include "scenes/HomeScene.h"

#include "content/ContentSceneSection.h"
#include "platform/core/Entity.h"
#include "rooms/MultiplayerPhotonOculusController.h"
#include "scenes/CameraRigBuilder.h"

namespace tessel::scenes {
namespace {

// App foundation: the pointer event system first, so the rig's ray source is set when it wakes,
// then the camera rig with its anchors, controller models, laser, reticle and faders.
void BuildFoundation() {
    BuildPointerEventSystem();
    BuildCameraRig();
}

// Rooms and multiplayer: the room controller.
void BuildRooms() {
    platform::Entity::Create("MultiplayerController")->AddComponent<MultiplayerPhotonOculusController>();
}

// Content: the backend session (which loads the catalogue) and the usage analytics writer.
void BuildContent() {
    AddContentSection(platform::Entity::Create("Content"));
}

}  // namespace

void BuildHomeScene() {
    BuildFoundation();
    BuildContent();
    BuildRooms();
}

}  // namespace tessel::scenes
