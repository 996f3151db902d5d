/*
 * Enabling settles the target and delay and then, if PlayOnStart is set, HandleTween builds the
 * tween, applies delay, ease and loops, and keeps it in _tweenObject.
 */
#include "braingames/frame/ui/InitialObjectTweening.h"

#include "braingames/frame/ui/ObjectAlpha.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void InitialObjectTweening::OnEnable() {
    AnimType = AnimationType::Scale;
    if (OriginalScaleAsTarget) {
        TargetV3 = entity()->LocalScale();
    }
    if (RandomizeDelay) {
        Delay = platform::Random::Range(0.0f, kMaxRandomDelay);
    }
    if (PlayOnStart) {
        HandleTween();
    }
}

void InitialObjectTweening::HandleTween() {
    if (!objectToAnimate) {
        objectToAnimate = entity();
    }
    platform::Entity* object = objectToAnimate.Get();
    std::optional<platform::Tween> tween;
    switch (AnimType) {
        case AnimationType::Fadeout:
            tween = TweenObjectAlpha(object, 0.0f, Duration);
            break;
        case AnimationType::Fadein:
            tween = TweenObjectAlpha(object, 1.0f, Duration);
            break;
        case AnimationType::Scale:
            // Applied at once rather than after Delay, so the object waits out the delay at its
            // starting scale.
            if (initiateValue) {
                object->SetLocalScale(StartingV3);
            }
            tween = platform::Tweens::Scale(object, TargetV3, Duration);
            break;
        // These two build nothing and leave an earlier _tweenObject in place, as does a fade on an
        // object without an alpha.
        case AnimationType::Move:
        case AnimationType::Rotate:
            return;
    }
    if (!tween) {
        return;
    }
    tween->SetDelay(Delay).SetEase(tweenType);
    if (loop) {
        tween->SetLoops(kLoopCount);
    }
    // Runs after the loop setting because it sets the count again along with Yoyo: loop and
    // pingpong together give 2147483647, pingpong alone gives -1.
    if (pingpong) {
        tween->SetLoops(loop ? kLoopCount : -1, platform::LoopType::Yoyo);
    }
    _tweenObject = tween;
}

}  // namespace tessel
