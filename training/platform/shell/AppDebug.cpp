/*
 * Switches its object off outside debug builds; in them, attaches it to the player's camera.
 */
#include "training/platform/shell/AppDebug.h"

#include "platform/core/Entity.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/shell/AppConfig.h"

namespace tessel {

void AppDebug::Awake() {
    if (!training::AppConfig::IsDebugBuild()) {
        entity()->SetActive(false);
        return;
    }
    IPlayerRig* player = TrainingSeams::Player.Get();
    // Without a rig or camera the object keeps its parent and position but is still activated.
    if (platform::Entity* camera = player ? player->MainCamera() : nullptr) {
        entity()->SetParent(camera, false);
        entity()->SetLocalPosition(glm::vec3(0));
    }
    entity()->SetActive(true);
}

}  // namespace tessel
