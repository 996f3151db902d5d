/*
 * Shows, plays and hides an animated label. Start hooks the clip's end event, Play fires the
 * trigger, and the event hides the label before listeners are told. A missing animator or label
 * just skips the steps that need it.
 */
#include "training/platform/scenes/SceneLabelEffect.h"

#include "platform/core/Entity.h"

namespace tessel {

void SceneLabelEffect::Start() {
    if (_animator) {
        // The handler tests a Ref instead of using this, as the event may come when the effect is
        // gone.
        platform::Ref<SceneLabelEffect> self(this);
        _animator->AddEventHandler(kEndEvent, [self](const platform::AnimationEvent&) {
            if (self) {
                self->Animation_End();
            }
        });
    }
}

void SceneLabelEffect::Enable(bool enable) {
    if (!enable) {
        SetText(std::string(), false);
        // Back to rest: a label hidden while it plays (a cancelled countdown) must not end a later play.
        if (_animator) {
            _animator->SetController(_animator->Controller());
        }
    }
    if (_label) {
        _label->entity()->SetActive(enable);
    }
}

void SceneLabelEffect::SetText(const std::string& text, bool isNumber) {
    if (!_label) {
        return;
    }
    _label->SetFontSize(isNumber ? kNumberFontSize : kTextFontSize);
    _label->SetText(text);
}

void SceneLabelEffect::Play() {
    if (_animator) {
        _animator->SetTrigger(kPlayTrigger);
    }
}

void SceneLabelEffect::Animation_End() {
    // Hidden first, so a listener of End that shows the label again keeps it visible.
    Enable(false);
    End.Invoke(this);
}

}  // namespace tessel
