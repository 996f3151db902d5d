#include "scenes/AppScenes.h"

#include "platform/scenes/SceneRegistry.h"
#include "scenes/HomeScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/ToolkitTestScene.h"

namespace tessel {

void RegisterAppScenes() {
    platform::SceneRegistry::Register(scenes::kLoaderSceneName, scenes::kLoaderSceneIndex,
                                      scenes::BuildLoaderScene);
    platform::SceneRegistry::Register(scenes::kHomeSceneName, scenes::kHomeSceneIndex,
                                      scenes::BuildHomeScene);
    platform::SceneRegistry::Register(scenes::kToolkitTestSceneName, scenes::kToolkitTestSceneIndex,
                                      scenes::BuildToolkitTestScene);
}

}  // namespace tessel
