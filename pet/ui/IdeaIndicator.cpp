/*
 * Shows the idea cue and schedules its hiding, with the cue entity as the tween's target so that a
 * later call can find and cancel it.
 */
#include "pet/ui/IdeaIndicator.h"

#include "platform/core/Entity.h"
#include "platform/render/Light.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void IdeaIndicator::Start() {
    if (platform::Entity* cue = IdeaObject.Get()) {
        cue->SetActive(false);
    }
}

void IdeaIndicator::HaveIdea() {
    platform::Entity* cue = IdeaObject.Get();
    if (!cue) {
        return;
    }
    cue->SetActive(true);
    // Cancels the earlier hide: with calls at 0 s and 1.5 s the cue goes at 3.5 s, not at 2 s.
    platform::Tweens::Kill(cue);
    platform::Ref<platform::Entity> shown(cue);
    platform::Tweens::DelayedCall(kIdeaSeconds, [shown] {
        if (platform::Entity* hide = shown.Get()) {
            hide->SetActive(false);
        }
    }).SetTarget(cue);
}

void IdeaIndicator::ScaleChanged(float newScale) {
    if (platform::Light* light = PointLight.Get()) {
        // A scale of 2 gives a range of 0.1.
        light->range = newScale * kLightRangePerScale;
    }
}

}  // namespace tessel
