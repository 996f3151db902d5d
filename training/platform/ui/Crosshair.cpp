/*
 * Scales the crosshair mesh with its distance from the main camera and bends its line towards the
 * active controller, afresh on each update. Start must have read the authored scale before that,
 * as the scaling builds on it. Disabling flattens the line's first point again.
 */
#include "training/platform/ui/Crosshair.h"

#include "platform/render/Camera.h"
#include "training/platform/rig/Controller.h"
#include "training/platform/rig/ControllerAttacher.h"
#include "training/platform/rig/ControllerManager.h"
#include "training/platform/rig/Player.h"

namespace Mindloft::UI {

void Crosshair::Start() {
    if (platform::MeshRenderer* mesh = _mesh.Get()) {
        // Kept apart from the live scale, which would otherwise grow by the distance on each
        // frame.
        _initialScale = mesh->entity()->LocalScale();
    }
}

void Crosshair::Update() {
    platform::MeshRenderer* mesh = _mesh.Get();
    if (platform::Camera* camera = platform::Camera::Main(); mesh && camera) {
        const float distance = glm::distance(camera->entity()->Position(), mesh->entity()->Position());
        // The authored scale is the size at distance 1: 0.02 becomes 0.06 at distance 3.
        mesh->entity()->SetLocalScale(_initialScale * distance);
    }
    platform::LineRenderer* line = _line.Get();
    tessel::Player* player = tessel::Player::Instance();
    tessel::ControllerManager* controllers = player ? player->ControllerManager() : nullptr;
    Controller* active = controllers ? controllers->GetActiveController() : nullptr;
    tessel::ControllerAttacher* attacher = active ? active->Attacher() : nullptr;
    platform::Entity* attachPoint = attacher ? attacher->Root() : nullptr;
    if (line && attachPoint && line->PositionCount() > 0) {
        // Halving in the line's own space gives the midpoint between its origin and the
        // controller: (0.4, -0.6, -2) becomes (0.2, -0.3, -1).
        line->SetPosition(0, line->entity()->InverseTransformPoint(attachPoint->Position()) * 0.5f);
    }
}

void Crosshair::OnDisable() {
    platform::LineRenderer* line = _line.Get();
    if (line && line->PositionCount() > 0) {
        line->SetPosition(0, glm::vec3(0.0f));
    }
}

}  // namespace Mindloft::UI
