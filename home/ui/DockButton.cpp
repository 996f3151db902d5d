/*
 * Drives one dock button from three sides: hover, click and the fold of the row. The hover tweens
 * are built once at wake and afterwards only played forwards or backwards, so a pointer that
 * leaves early reverses the motion from where it is. A click reports an analytics event, preceded
 * by a move request when the button has a position. Folding runs as a named routine that waits out
 * its delay, then hands the slide and the fade to tweens and ends.
 */
#include "home/ui/DockButton.h"

#include <string>

#include "app/feedback/TesselAudioManager.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "home/ui/DockEvents.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

void DockButton::Awake() {
    _Button = platform::Ref<platform::ui::Button>(GetComponent<platform::ui::Button>());
    if (platform::Entity* label = entity()->FindChild(kLabelName)) {
        _BtnDescription = platform::Ref<platform::ui::Text>(label->GetComponent<platform::ui::Text>());
    }
    if (platform::ui::Text* description = _BtnDescription.Get()) {
        description->SetAlpha(0);
    }
    m_RectTransform = platform::Ref<platform::ui::RectTransform>(GetComponent<platform::ui::RectTransform>());
    if (m_RectTransform) {
        // The unfolded place is read from the layout, so this has to happen before a fold moves
        // the button.
        _InitialPositionX = m_RectTransform->AnchoredPosition().x;
    }
    if (m_CollapsedRectTransform) {
        _CollapsedPositionX = m_CollapsedRectTransform->AnchoredPosition().x;
    }
    _ButtonImage = platform::Ref<platform::ui::Image>(GetComponent<platform::ui::Image>());
    _Collider = platform::Ref<platform::Collider>(GetComponent<platform::Collider>());
    _MoveTween = platform::Tweens::LocalMoveZ(entity(), kHoverLocalZ, m_Duration);
    // Without auto-kill off, the tween would be gone after its first run and could not be reversed
    // or replayed.
    _MoveTween.SetAutoKill(false).Pause();
    // On the excepted headset type _DescTween stays empty, which is why the pointer handlers test
    // it first.
    if (_BtnDescription && PlatformController::HeadsetType() != kNoLabelFadeHeadset) {
        _DescTween = platform::Tweens::Fade(_BtnDescription.Get(), 1.0f, m_Duration);
        _DescTween.SetAutoKill(false).Pause();
    }
}

void DockButton::OnPointerEnter(platform::events::PointerEventData& eventData) {
    (void)eventData;
    if (!_Button || !_Button->Interactable()) {
        return;
    }
    _MoveTween.PlayForward();
    if (_DescTween) {
        _DescTween.PlayForward();
    }
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->PlayMinorClick(entity());
    }
}

void DockButton::OnPointerExit(platform::events::PointerEventData& eventData) {
    (void)eventData;
    // Played back without asking whether the button is interactable, so one disabled while hovered
    // still returns to rest.
    _MoveTween.PlayBackwards();
    if (_DescTween) {
        _DescTween.PlayBackwards();
    }
}

void DockButton::OnPointerClick(platform::events::PointerEventData& eventData) {
    (void)eventData;
    const std::string details = DockButtonDetails(entity()->Name());
    if (m_Position != UserPosition::None) {
        Seam<PositionControllerView>::Get().SetUserPosition(m_Position);
        WriteDockEvent(AnalyticsController::EventType::ClickedDockTeleportButton, details);
    } else {
        WriteDockEvent(AnalyticsController::EventType::ClickedDockButton, details);
    }
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->PlayMediumClick(entity());
    }
}

void DockButton::StartAnimation(bool shouldExpand, float delay, float duration, bool isImmediate) {
    // A routine still waiting out its delay would otherwise start its slide on top of the new one.
    StopRoutine(kAnimationRoutine);
    StartRoutine(kAnimationRoutine, Animate(shouldExpand, delay, duration, isImmediate));
}

platform::Routine DockButton::Animate(bool shouldExpand, float delay, float duration, bool isImmediate) {
    // Tweens from an earlier call outlive the routine that started them, so they are killed
    // separately. This comes before the delay: a button reversed in mid-slide holds its place
    // until its turn.
    for (const platform::Object* target : {static_cast<const platform::Object*>(m_RectTransform.Get()),
                                           static_cast<const platform::Object*>(_ButtonImage.Get())}) {
        if (target) {
            platform::Tweens::Kill(target);
        }
    }
    if (!isImmediate) {
        co_await platform::WaitForSecondsRealtime(delay);
    }
    const float seconds = isImmediate ? 0.0f : duration;
    if (platform::ui::RectTransform* rect = m_RectTransform.Get()) {
        platform::Tweens::AnchorPosX(rect, shouldExpand ? _InitialPositionX : _CollapsedPositionX, seconds)
            .SetEase(platform::Ease::InOutQuad);
    }
    if (platform::ui::Image* image = _ButtonImage.Get()) {
        platform::Tweens::Fade(image, shouldExpand ? 1.0f : 0.0f, seconds).SetEase(platform::Ease::InOutQuad);
    }
}

}  // namespace tessel
