/*
 * Runs a fade to black, an action, a pause and a fade back as one tween sequence on the canvas
 * group found in Awake.
 */
#include "app/fades/ViewFader.h"

#include "platform/core/Entity.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

void ViewFader::Awake() {
    _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
}

void ViewFader::ViewFadeInOut(float speed, float pause, std::function<void()> action) {
    platform::ui::CanvasGroup* group = _canvasGroup.Get();
    // With no group the action still runs, at once and without a fade.
    if (!group) {
        if (action) {
            action();
        }
        return;
    }
    _fadeSequence = platform::Tweens::CreateSequence();
    // With speed 0.2 and pause 0.1, the action runs at 0.2 s and the view is clear again at 0.5 s.
    _fadeSequence.Append(platform::Tweens::Fade(group, 1, speed))
        .AppendCallback([action = std::move(action)] {
            if (action) {
                action();
            }
        })
        .AppendInterval(pause)
        .Append(platform::Tweens::Fade(group, 0, speed));
    _fadeSequence.SetTarget(this);
}

}  // namespace tessel
