/*
 * Runs an effect's expiry: Enable starts the clock, Update checks it, and Destroy switches the
 * entity off before raising Ended.
 */
#include "training/minigames/kit/VfxEffect.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "training/minigames/EventSlot.h"

namespace Mindloft::MiniGames {

void VfxEffect::Enable(bool enable) {
    _startTime = platform::Time::Now();
    m_ExpiryOn = _timeToDie > 0.0f;
    entity()->SetActive(enable);
}

void VfxEffect::Destroy() {
    Enable(false);
    Raise(Ended, this);
}

void VfxEffect::Update() {
    // Disabling leaves m_ExpiryOn set, so the active check keeps an ended effect from ending
    // again. Enabled at 10 with 1.5 to live, it ends at the first update from 11.5 on.
    if (m_ExpiryOn && entity()->ActiveInHierarchy() && platform::Time::Now() >= _startTime + _timeToDie) {
        Destroy();
    }
}

}  // namespace Mindloft::MiniGames
