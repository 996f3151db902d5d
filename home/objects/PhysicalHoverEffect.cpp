/*
 * Keeps two independent flags and calls the overridable effect operations from them. Both ways of
 * being pointed at meet in BecomePointedAt, and each leaving event cancels the look effects only
 * if the other flag is clear.
 */
#include "home/objects/PhysicalHoverEffect.h"

namespace tessel {

void PhysicalHoverEffect::BecomePointedAt() {
    _IsPointedAt = true;
    // Not guarded by the old state: an object already looked at gets StartLookEffects again.
    StartLookEffects();
    StartPointEffects();
}

void PhysicalHoverEffect::OnPointerEnter(platform::events::PointerEventData&) {
    BecomePointedAt();
}

void PhysicalHoverEffect::OnPoint() {
    BecomePointedAt();
}

void PhysicalHoverEffect::OnPointerExit(platform::events::PointerEventData&) {
    _IsPointedAt = false;
    CancelPointEffects();
    if (!_IsLookedAt) {
        CancelLookEffects();
    }
}

void PhysicalHoverEffect::OnLook() {
    _IsLookedAt = true;
    StartLookEffects();
}

void PhysicalHoverEffect::OnLookAway() {
    _IsLookedAt = false;
    if (!_IsPointedAt) {
        CancelLookEffects();
    }
}

void PhysicalHoverEffect::OnReturnToNormal() {
    CancelLookEffects();
    CancelPointEffects();
}

void PhysicalHoverEffect::Reset() {
    _IsPointedAt = false;
    _IsLookedAt = false;
    OnReturnToNormal();
}

}  // namespace tessel
