/*
 * Plays the room's entrance once and switches its floor and front lights. Awake must have hooked
 * the end event before the intro runs, since that event is what removes the animator; afterwards
 * the _animator Ref reads false and PlayIntro does nothing.
 */
#include "training/minigames/arena/VoidAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Mindloft::Rooms::Void {

void VoidAnimator::Awake() {
    if (!_animator) {
        return;
    }
    _animator->SetEnabled(true);
    platform::Ref<VoidAnimator> self(this);
    // The handler checks its Ref first, as the event may arrive after this component is destroyed.
    _animator->AddEventHandler(kIntroEndEvent, [self](const platform::AnimationEvent&) {
        if (self) {
            self->Animation_PlayIntroEnd();
        }
    });
}

void VoidAnimator::PlayIntro() {
    if (_animator) {
        _animator->SetBool(BOOL_INTRO_ENTER, true);
    }
}

void VoidAnimator::Animation_PlayIntroEnd() {
    if (_animator) {
        platform::Destroy(_animator.Get());
    }
}

void VoidAnimator::ShowFloor(bool show) {
    if (_floor) {
        _floor->SetActive(show);
    }
}

void VoidAnimator::EnableFrontColumnLights(bool enable) {
    if (_frontColsRenderer) {
        _frontColsRenderer->GetMaterial()->SetFloat(MAT_FRONT_BUILDINGS_LIGHTS, enable ? 1.0f : 0.0f);
    }
}

void VoidAnimator::OnDestroy() {
    // Leaves the lights on at the end, whatever the last EnableFrontColumnLights call set.
    EnableFrontColumnLights(true);
}

}  // namespace Mindloft::Rooms::Void
