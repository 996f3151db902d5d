#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/scenes/SceneController.h"

namespace tessel {

// Where the player rig stands in its scene: every time the scene is activated or deactivated the
// rig root moves here (its rotation is kept).
class PlayerSpawnPoint : public platform::Behaviour {
public:
    platform::Ref<Mindloft::SceneController> _sceneController;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnActiveStatusChanged(Mindloft::SceneController* scene, bool active,
                               Mindloft::SceneController::Record record);

    platform::Ref<Mindloft::SceneController> m_Subscribed;
};

}  // namespace tessel
