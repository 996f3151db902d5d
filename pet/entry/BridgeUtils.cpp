/*
 * Answers the player lookup by forwarding to the camera controller's container.
 */
#include "pet/entry/BridgeUtils.h"

#include "app/rig/CameraController.h"

namespace tessel {

platform::Entity* BridgeUtils::GetTesselPlayer() {
    return CameraController::CameraContainer();
}

}  // namespace tessel
