#pragma once

namespace platform {
class Entity;
}

namespace tessel::scenes {

inline constexpr const char* kOculusPlayerTemplate = "Prefabs/Player_Oculus";

// The training programme's player rig for Oculus headsets: a root at floor level with the headset
// rig and its camera, two hand controllers (models, buttons, attach point, interaction camera and
// pointer), the controller manager, the input system, the UI event system with the controllers' input
// module and the post-processing effect.
platform::Entity* BuildOculusPlayer();

// Registers the rig templates of the training programme.
void RegisterTrainingPlayerTemplates();

// The services of the headset (platform manager, device controller, vibrations) and a spawner that
// puts the player's rig in the scene as soon as it wakes, for a scene the programme opens first.
void BuildTrainingRigSpawner();

}  // namespace tessel::scenes
