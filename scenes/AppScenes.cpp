/*
 * Fills the platform's registries with the app's scenes and object templates in one pass. Scenes
 * with an entry here are registered by name, build index and builder function, while other groups
 * are handed to functions that do their own registering. The builders are passed along, not
 * called, so this step constructs no scene. A scene can afterwards be loaded by its name or by its
 * build index, which is why both must be settled before the start scene is loaded.
 */
#include "scenes/AppScenes.h"

#include "games/checkers/board/CheckersTableTemplate.h"
#include "platform/scenes/SceneRegistry.h"
#include "scenes/BrainGameTemplates.h"
#include "scenes/BrainGamesScene.h"
#include "scenes/CasualGamesScenes.h"
#include "scenes/CheckersRoomScene.h"
#include "scenes/CheckersTableScene.h"
#include "scenes/ChessRoomScene.h"
#include "scenes/ChessTableScene.h"
#include "scenes/DevToolsScene.h"
#include "scenes/HideAndSeekScene.h"
#include "scenes/HomeScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/MemoryWallShellScene.h"
#include "scenes/NavMeshAreaScene.h"
#include "scenes/OnboardingScene.h"
#include "scenes/PermissionsScene.h"
#include "scenes/PetPhoneScene.h"
#include "scenes/PetTemplates.h"
#include "scenes/PhoneTitleScene.h"
#include "scenes/ToolkitTestScene.h"
#include "scenes/TrainingArenaTemplates.h"
#include "scenes/TesselTrainingScene.h"
#include "scenes/TrainingChartsScene.h"
#include "scenes/TrainingPlayerRig.h"
#include "scenes/TweakerTestScene.h"

namespace tessel {

void RegisterAppScenes() {
    // Each entry takes its name and index from constants beside the scene's builder. A new scene
    // needs a build index that no other scene uses, including those registered by the helper
    // functions below, because loading by index must lead to one scene. Once registered, it is
    // also opened by the test that walks the whole registry, so its interface graphics have to
    // hang under a canvas.
    platform::SceneRegistry::Register(scenes::kLoaderSceneName, scenes::kLoaderSceneIndex,
                                      scenes::BuildLoaderScene);
    platform::SceneRegistry::Register(scenes::kHomeSceneName, scenes::kHomeSceneIndex,
                                      scenes::BuildHomeScene);
    platform::SceneRegistry::Register(scenes::kToolkitTestSceneName, scenes::kToolkitTestSceneIndex,
                                      scenes::BuildToolkitTestScene);
    platform::SceneRegistry::Register(scenes::kTweakerTestSceneName, scenes::kTweakerTestSceneIndex,
                                      scenes::BuildTweakerTestScene);
    platform::SceneRegistry::Register(scenes::kNavMeshAreaSceneName, scenes::kNavMeshAreaSceneIndex,
                                      scenes::BuildNavMeshAreaScene);
    platform::SceneRegistry::Register(scenes::kDevToolsSceneName, scenes::kDevToolsSceneIndex,
                                      scenes::BuildDevToolsScene);
    platform::SceneRegistry::Register(scenes::kCheckersTableSceneName, scenes::kCheckersTableSceneIndex,
                                      scenes::BuildCheckersTableScene);
    // This registers an object template, not a scene, so it has no build index to keep unique.
    CheckersTableTemplate::Register();
    platform::SceneRegistry::Register(scenes::kTrainingChartsSceneName, scenes::kTrainingChartsSceneIndex,
                                      scenes::BuildTrainingChartsScene);
    platform::SceneRegistry::Register(scenes::kOnboardingSceneName, scenes::kOnboardingSceneIndex,
                                      scenes::BuildOnboardingScene);
    // The name and index of this scene are not visible in this list. Look inside the function
    // before choosing an index for a new scene.
    scenes::RegisterTesselTrainingScene();
    platform::SceneRegistry::Register(scenes::kChessTableSceneName, scenes::kChessTableSceneIndex,
                                      scenes::BuildChessTableScene);
    platform::SceneRegistry::Register(scenes::kChessRoomSceneName, scenes::kChessRoomSceneIndex,
                                      scenes::BuildChessRoomScene);
    platform::SceneRegistry::Register(scenes::kCheckersRoomSceneName, scenes::kCheckersRoomSceneIndex,
                                      scenes::BuildCheckersRoomScene);
    platform::SceneRegistry::Register(scenes::kBrainGamesSceneName, scenes::kBrainGamesSceneIndex,
                                      scenes::BuildBrainGamesScene);
    platform::SceneRegistry::Register(scenes::kPermissionsSceneName, scenes::kPermissionsSceneIndex,
                                      scenes::BuildPermissionsScene);
    platform::SceneRegistry::Register(scenes::kPetPhoneSceneName, scenes::kPetPhoneSceneIndex,
                                      scenes::BuildPetPhoneScene);
    platform::SceneRegistry::Register(scenes::kPhoneTitleSceneName, scenes::kPhoneTitleSceneIndex,
                                      scenes::BuildPhoneTitleScene);
    platform::SceneRegistry::Register(scenes::kHideAndSeekSceneName, scenes::kHideAndSeekSceneIndex,
                                      scenes::BuildHideAndSeekScene);
    platform::SceneRegistry::Register(scenes::kMemoryWallShellSceneName, scenes::kMemoryWallShellSceneIndex,
                                      scenes::BuildMemoryWallShellScene);
    // From here on the registering is done in groups. Among these calls, the casual games one adds
    // scenes, so its build indices count towards the uniqueness rule too; the others are named for
    // the templates they add.
    scenes::RegisterBrainGameTemplates();
    scenes::RegisterCasualGamesScenes();
    scenes::RegisterTrainingPlayerTemplates();
    scenes::RegisterTrainingArenaTemplates();
    scenes::RegisterHomeTemplates();
    scenes::RegisterPetTemplates();
}

}  // namespace tessel
