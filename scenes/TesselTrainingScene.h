#pragma once

#include "training/platform/scenes/SceneLoader.h"

namespace Mindloft::Tessel {
class TesselSessionController;
}

namespace platform {
class Entity;
}

namespace tessel::scenes {

// The scene loader's second main scene: game scenes load beside it and hand back to it.
inline constexpr const char* kTesselTrainingSceneName = SceneLoader::SCENE_NAME_QUENDA;
inline constexpr int kTesselTrainingSceneIndex = 90;
// The experience's name on the home room's carousel.
inline constexpr const char* kTesselTrainingExperienceName = "React training";

// One training game offered from the home room: the sample game "React" with three slides, the
// programme's configuration, data service and audio, the app controller that starts the session,
// the player rig, the arena with the guide robot, the scene loader, the game session controller and
// the wrapper's menu with its four screens in front of the player. Opened by name.
void BuildTesselTrainingScene();
// Registers the scene and the template of its experience object.
void RegisterTesselTrainingScene();
// The home room's offer of the experience: a single-player experience that opens the scene, as an
// inactive object for the experience host's list.
platform::Entity* BuildOfferedTesselTraining();
// The wrapper of the loaded scene, or null.
Mindloft::Tessel::TesselSessionController* FindTesselTraining();

}  // namespace tessel::scenes
