#include "scenes/HomeScene.h"

#include "content/ContentSceneSection.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRig.h"
#include "rooms/MultiplayerPhotonOculusController.h"

namespace tessel::scenes {
namespace {

// App foundation: the camera rig with its tracking anchors.
void BuildFoundation() {
    platform::HeadsetRig::Create("CameraRig");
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
