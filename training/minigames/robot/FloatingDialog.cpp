#include "training/minigames/robot/FloatingDialog.h"

#include "platform/core/Entity.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TextMesh.h"
#include "training/platform/rig/Player.h"

namespace Mindloft {

void FloatingDialog::Start() {
    if (dialogTextMesh) {
        dialogTextMesh->SetText(dialogText);
    }
    m_Line = platform::Ref<platform::LineRenderer>(GetComponent<platform::LineRenderer>());
}

void FloatingDialog::Update() {
    tessel::Player* player = tessel::Player::Instance();
    if (platform::Entity* camera = player ? player->MainCamera() : nullptr) {
        entity()->LookAt(camera->Position());
        // A text reads from behind its forward axis: turning half round puts that side to the player.
        entity()->Rotate(glm::vec3(0.0f, 180.0f, 0.0f));
    }
    if (m_Line && dialogLineBase && pointingTarget) {
        m_Line->SetPosition(0, dialogLineBase->Position());
        m_Line->SetPosition(1, pointingTarget->Position());
    }
}

}  // namespace Mindloft
