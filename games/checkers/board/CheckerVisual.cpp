/*
 * Drives one piece on the table: a click is passed with the piece's Id and the current user's
 * colour to the game controller's relay, and a removed piece shrinks before its entity is
 * destroyed. Awake records the vertical scale that both mirroring methods measure against, so it
 * has to run before them.
 */
#include "games/checkers/board/CheckerVisual.h"

#include <cmath>

#include "games/checkers/GameController.h"
#include "games/checkers/board/TableInput.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void CheckerVisual::Awake() {
    CheckerCollider = platform::Ref<platform::Collider>(GetComponent<platform::Collider>());
    CheckerRenderer = platform::Ref<platform::Renderer>(GetComponent<platform::Renderer>());
    m_MadeScaleY = entity()->LocalScale().y;
    Checkers::MakePointerTarget(*entity());
}

void CheckerVisual::SetMirrored(bool mirrored) {
    glm::vec3 scale = entity()->LocalScale();
    // Set from the recorded scale, not by flipping the current one, so repeated calls are
    // harmless: 0.2 becomes -0.2 and stays there.
    scale.y = mirrored ? -m_MadeScaleY : m_MadeScaleY;
    entity()->SetLocalScale(scale);
}

bool CheckerVisual::IsMirrored() const {
    return std::signbit(entity()->LocalScale().y) != std::signbit(m_MadeScaleY);
}

void CheckerVisual::OnPointerClick(platform::events::PointerEventData&) {
    auto* controller = Checkers::FindGameController(*entity());
    if (controller && controller->Relay) {
        controller->Relay->ClickChecker(Id, controller->CurrentUserColor);
    }
}

void CheckerVisual::RemoveChecker() {
    // The piece may be destroyed during the 0.55 second shrink; the reference then tests false and
    // the callback does nothing.
    platform::Ref<CheckerVisual> self(this);
    platform::Tweens::Scale(entity(), 0.0f, 0.55f).OnComplete([self] {
        if (self) {
            self->DestroyChecker();
        }
    });
}

void CheckerVisual::DestroyChecker() {
    platform::Destroy(entity());
}

}  // namespace tessel
