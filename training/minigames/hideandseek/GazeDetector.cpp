/*
 * Projects the target into the main camera's view each frame and raises TargetFound while it is
 * rendered near the middle.
 */
#include "training/minigames/hideandseek/GazeDetector.h"

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "training/minigames/EventSlot.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"

namespace Mindloft::MiniGames::HideAndSeek {

void GazeDetector::Update() {
    tessel::Player* player = tessel::Player::Instance();
    tessel::PlayerCamera* rigCamera = player ? player->Camera() : nullptr;
    platform::Camera* camera = rigCamera ? rigCamera->MainCamera() : nullptr;
    // Without a camera or target, the last screen position is kept and nothing is raised.
    if (!camera || !_gazeTarget) {
        return;
    }
    _targetScreenPosition = glm::vec2(camera->WorldToViewportPoint(_gazeTarget->entity()->Position()));
    // Both comparisons are strict: with a threshold of 0.25, a value of 0.3 passes but 0.25 does
    // not.
    auto inside = [this](float value) { return value > _gazeTreshold && value < 1.0f - _gazeTreshold; };
    if (inside(_targetScreenPosition.x) && inside(_targetScreenPosition.y) &&
        _gazeTarget->IsBeingRendered()) {
        Raise(TargetFound, this);
    }
}

}  // namespace Mindloft::MiniGames::HideAndSeek
