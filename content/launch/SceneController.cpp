/*
 * Clears the launch flag on every pause callback, whatever its argument.
 */
#include "content/launch/SceneController.h"

namespace tessel {

void SceneController::OnApplicationPause(bool /*paused*/) {
    LoadingOtherApp = false;
}

}  // namespace tessel
