/*
 * Records a scene's state changes and announces each through an event. Fields are set before the
 * event is raised, so listeners already read the new state.
 */
#include "training/platform/scenes/SceneController.h"

namespace Mindloft {

void SceneController::SceneLoaded(Record sceneData) {
    DataInput = std::move(sceneData);
    IsLoaded = true;
    Loaded.Invoke(this);
}

void SceneController::SceneWillUnload() {
    IsLoaded = false;
    WillUnload.Invoke(this);
}

void SceneController::ScenePaused() {
    IsPaused = true;
    Paused.Invoke(this);
}

void SceneController::SceneResumed(tessel::ResumeActionType actionType) {
    IsPaused = false;
    Resumed.Invoke(this, actionType);
}

void SceneController::SceneActiveStatusChanged(bool active, Record sceneData) {
    IsActive = active;
    // This record goes to the listeners only; DataInput keeps the one from loading.
    ActiveStatusChanged.Invoke(this, active, std::move(sceneData));
}

}  // namespace Mindloft
