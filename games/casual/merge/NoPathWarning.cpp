/*
 * Ties the controller's NoPath event to an animator trigger from Start to OnDestroy;
 * gameController must be set before Start, and without an Animator the event has no effect.
 */
#include "games/casual/merge/NoPathWarning.h"

#include "platform/animation/Animator.h"

namespace Varnesse {

void NoPathWarning::Start() {
    if (gameController) {
        gameController->NoPath.Add(this, &NoPathWarning::Warn);
    }
}

void NoPathWarning::OnDestroy() {
    if (gameController) {
        gameController->NoPath.Remove(this, &NoPathWarning::Warn);
    }
}

void NoPathWarning::Warn() {
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->SetTrigger(kPlayTrigger);
    }
}

}  // namespace Varnesse
