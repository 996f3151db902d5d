/*
 * Remembers the entity's scale at wake and, on each setup, restarts a growth from zero to that
 * scale, ending any still running.
 */
#include "home/objects/AreaSpriteController.h"

#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void AreaSpriteController::Awake() {
    _InitialScale = entity()->LocalScale();
}

void AreaSpriteController::SetUpNewSprite() {
    m_Grow.Kill();
    entity()->SetLocalScale(glm::vec3(0.0f));
    m_Grow =
        platform::Tweens::Scale(entity(), _InitialScale, kGrowSeconds).SetEase(platform::Ease::InOutQuad);
}

}  // namespace tessel
