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

// The object that detects the headset and spawns its rig when it wakes, with the programme's device
// and vibration managers.
platform::Entity* BuildTrainingRigSpawner();

// Registers the rig templates of the training programme.
void RegisterTrainingPlayerTemplates();

}  // namespace tessel::scenes
