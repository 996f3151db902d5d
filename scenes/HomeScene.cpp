#include "scenes/HomeScene.h"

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

}  // namespace

void BuildHomeScene() {
    BuildFoundation();
    BuildRooms();
}

}  // namespace tessel::scenes
