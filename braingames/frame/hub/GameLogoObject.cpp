/*
 * Scales the tile around the size it had in Awake and passes its gameReference to the hub on a
 * click. Enter and exit both kill the running tween first, so a fast pointer never leaves two of
 * them competing for the scale.
 */
#include "braingames/frame/hub/GameLogoObject.h"

#include "braingames/frame/hub/BrainSoundManager.h"
#include "braingames/frame/hub/HubFeedback.h"
#include "braingames/frame/hub/VarnesseHandler.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void GameLogoObject::Awake() {
    // Running again during a hover would record the enlarged size as the resting one.
    if (_Initialized) {
        return;
    }
    _Initialized = true;
    _collider = entity()->GetComponent<platform::BoxCollider>();
    _transform = entity();
    _originalScale = entity()->LocalScale();
}

void GameLogoObject::OnPointerEnter(platform::events::PointerEventData&) {
    platform::Tweens::Kill(entity());
    // With the default multiplier of 1.3, a tile resting at 0.5 grows to 0.65.
    platform::Tweens::Scale(entity(), _originalScale * scaleMultiplier, kScaleSeconds)
        .SetEase(platform::Ease::OutBounce);
    PlayHoverHaptics();
    BrainSoundManager::Hover();
}

void GameLogoObject::OnPointerExit(platform::events::PointerEventData&) {
    platform::Tweens::Kill(entity());
    platform::Tweens::Scale(entity(), _originalScale, kScaleSeconds);
}

void GameLogoObject::OnPointerClick(platform::events::PointerEventData&) {
    if (VarnesseHandler* hub = VarnesseHandler::Instance()) {
        hub->BeginGame(gameReference);
    }
    PlayHoverHaptics();
}

}  // namespace tessel
