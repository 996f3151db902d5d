/*
 * OnEnable records the resting value of the property that AnimType picks, and TweenTo animates
 * that same property, to the target on entering and back to the recorded value on leaving.
 */
#include "braingames/frame/ui/HoverTween.h"

#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace tessel {

// Overwrites any StartingV3 set beforehand. AnimType has to be chosen before enabling: changed
// from Scale to Move later, the object would return to its old scale taken as a position.
void HoverTween::OnEnable() {
    switch (AnimType) {
        case AnimationType::Move:
            StartingV3 = entity()->LocalPosition();
            break;
        case AnimationType::Scale:
            StartingV3 = entity()->LocalScale();
            break;
        case AnimationType::Rotate:
            StartingV3 = entity()->LocalEulerAngles();
            break;
    }
}

void HoverTween::TweenTo(const glm::vec3& value) {
    platform::Tween tween;
    switch (AnimType) {
        case AnimationType::Move:
            tween = platform::Tweens::LocalMove(entity(), value, Duration);
            break;
        case AnimationType::Scale:
            tween = platform::Tweens::Scale(entity(), value, Duration);
            break;
        case AnimationType::Rotate:
            tween = platform::Tweens::LocalRotate(entity(), value, Duration);
            break;
    }
    tween.SetDelay(Delay).SetEase(tweenType);
    _tweenObject = tween;
}

}  // namespace tessel
