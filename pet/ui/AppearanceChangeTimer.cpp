/*
 * Runs an image's fill from 1 down to 0 each time the temporary look event fires, listening while
 * the component is enabled. The event's seconds become the length of a linear tween, so a 30 s
 * look shows 0.5 after 15 s. tweenId links the steps: a new look kills the tween it names, and
 * completion sets it back to -1.
 */
#include "pet/ui/AppearanceChangeTimer.h"

#include "pet/entry/TweenIds.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace tessel {

void AppearanceChangeTimer::Awake() {
    if (!myImage) {
        myImage = GetComponent<platform::ui::Image>();
    }
}

void AppearanceChangeTimer::OnEnable() {
    SetFill(0.0f);
    QuibblyRabbit::OnTempAppearanceChanged->Add(this, &AppearanceChangeTimer::HandleTempAppearanceChanged);
}

void AppearanceChangeTimer::OnDisable() {
    QuibblyRabbit::OnTempAppearanceChanged->Remove(this, &AppearanceChangeTimer::HandleTempAppearanceChanged);
}

void AppearanceChangeTimer::SetFill(float amount) {
    if (platform::ui::Image* image = myImage.Get()) {
        image->SetFillAmount(amount);
    }
}

// Any running countdown goes, whatever its number, so two never fight over the fill.
void AppearanceChangeTimer::CancelCountdown() {
    // 0 is a valid number, so the test for a running countdown is not simply non-zero.
    if (tweenId >= 0) {
        platform::Tweens::KillById(tweenId);
        tweenId = -1;
    }
}

void AppearanceChangeTimer::HandleTempAppearanceChanged(float totalSeconds) {
    CancelCountdown();
    tweenId = TweenIds::Next();
    // The callbacks hold this reference instead of a bare pointer, so a tween step that comes
    // after the timer is gone does nothing.
    platform::Ref<AppearanceChangeTimer> self(this);
    platform::Tweens::To<float>(
        this, [] { return 1.0f; },  // the countdown starts full
        [self](const float& value) {
            if (AppearanceChangeTimer* timer = self.Get()) {
                timer->SetFill(value);
            }
        },
        0.0f, totalSeconds)
        .SetEase(platform::Ease::Linear)
        .SetId(tweenId)
        .OnComplete([self] {
            if (AppearanceChangeTimer* timer = self.Get()) {
                timer->tweenId = -1;
            }
        });
}

}  // namespace tessel
