#pragma once

namespace platform {
class Entity;
}

namespace tessel::scenes {

// The camera rig of a scene: the headset rig ("TrackingSpace" with its anchors) carrying the camera
// controller and the headset manager, the controller models of every supported headset, the laser
// and the gaze reticle, a sphere fader around the head and the view fader. Returns the rig root, named
// `name`.
inline constexpr const char* kCameraRigName = "CameraRig";
// A controller's laser beam is a thin line, 4 mm across, as a ray of light looks in the headset.
inline constexpr float kLaserBeamWidth = 0.004f;
platform::Entity* BuildCameraRig(platform::Entity* parent = nullptr, const char* name = kCameraRigName);

// The event system with the pointer kit's module, the raycast helper and the input flags.
platform::Entity* BuildPointerEventSystem(platform::Entity* parent = nullptr);

// A seat at a game table of its own scene: the camera rig, whose pointer also reaches colliders
// through a physics raycaster on the eye's camera, the pointer's event system and a directional
// light. Returns the rig root, named `rigName`.
platform::Entity* BuildTableSeat(const char* rigName = kCameraRigName);

}  // namespace tessel::scenes
