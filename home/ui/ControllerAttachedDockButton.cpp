/*
 * Slides, scales and fades a dock button in and out with three tweens that are built on first use
 * and then played in either direction. Hovering shows the label once the slide has finished. A
 * click is logged, and on a button with a position it also moves the user, after a confirmation if
 * a video player is present.
 */
#include "home/ui/ControllerAttachedDockButton.h"

#include <string>

#include "app/seams/AppSeams.h"
#include "content/vrplayer/VideoPlayerController.h"
#include "home/ui/DockEvents.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

void ControllerAttachedDockButton::CreateTweens() {
    platform::Entity* object = entity();
    platform::Ref<ControllerAttachedDockButton> self(this);
    if (auto* image = GetComponent<platform::ui::Image>()) {
        image->SetAlpha(0);
        m_FadeTween = platform::Tweens::Fade(image, 1.0f, m_Duration);
    } else {
        // Without an image the fade tween still carries the deactivation on rewind.
        m_FadeTween = platform::Tweens::To<float>(
            object, [] { return 0.0f; }, [](const float&) {}, 1.0f, m_Duration);
    }
    // The tween must survive its end to be played back, hence no auto kill. Switching off waits
    // for the rewind so that the fade-out can be seen, and the callback checks its reference in
    // case the button has gone by then.
    m_FadeTween.SetAutoKill(false).Pause().OnRewind([self] {
        if (ControllerAttachedDockButton* button = self.Get(); button && button->m_DisableOnHide) {
            button->entity()->SetActive(false);
        }
    });
    m_PositionTween = platform::Tweens::LocalMoveZ(object, m_Distance, m_Duration);
    // The flag is shared rather than held per button: a completed slide allows labels, a full
    // rewind forbids them.
    m_PositionTween.SetAutoKill(false).Pause().OnComplete([] { AllowShowDockLabels = true; }).OnRewind([] {
        AllowShowDockLabels = false;
    });
    m_ScaleTween = platform::Tweens::Scale(object, m_FinalScale, m_Duration);
    m_ScaleTween.SetAutoKill(false).Pause();
    if (m_DisableOnStart) {
        object->SetActive(false);
    }
}

void ControllerAttachedDockButton::ShowPanel() {
    if (!m_FadeTween) {
        CreateTweens();
    }
    _IsVisible = true;
    // Must follow CreateTweens, which may have just switched the object off.
    entity()->SetActive(true);
    m_FadeTween.PlayForward();
    m_PositionTween.PlayForward();
    m_ScaleTween.PlayForward();
    WritePhotoViewing(true);
}

void ControllerAttachedDockButton::HidePanel() {
    if (!m_FadeTween) {
        CreateTweens();
        // New tweens already stand at their start, so there is no fade-out to wait for.
        if (m_DisableOnHide) {
            entity()->SetActive(false);
        }
    }
    _IsVisible = false;
    m_FadeTween.PlayBackwards();
    m_PositionTween.PlayBackwards();
    m_ScaleTween.PlayBackwards();
    WritePhotoViewing(false);
}

void ControllerAttachedDockButton::ShowLabel(bool shown) {
    if (platform::Entity* label = m_Label.Get()) {
        label->SetActive(shown);
    }
}

void ControllerAttachedDockButton::OnPointerEnter(platform::events::PointerEventData& eventData) {
    (void)eventData;
    if (*AllowShowDockLabels) {
        ShowLabel(true);
    }
}

void ControllerAttachedDockButton::OnPointerExit(platform::events::PointerEventData& eventData) {
    (void)eventData;
    // Hides without asking the flag, which may have changed since the label appeared.
    ShowLabel(false);
}

void ControllerAttachedDockButton::OnPointerClick(platform::events::PointerEventData& eventData) {
    (void)eventData;
    const std::string details = DockButtonDetails(entity()->Name());
    if (m_Position == UserPosition::None) {
        WriteDockEvent(AnalyticsController::EventType::ClickedDockButton, details);
        return;
    }
    // Nothing is logged on this path yet; the teleport event is written only if the user accepts.
    if (platform::FindFirst<VideoPlayerController>()) {
        AskToLeaveVideo();
        return;
    }
    Seam<PositionControllerView>::Get().SetUserPosition(m_Position);
    WriteDockEvent(AnalyticsController::EventType::ClickedDockTeleportButton, details);
}

void ControllerAttachedDockButton::AskToLeaveVideo() {
    NotificationData question;
    question.HeaderText = kExitVideoHeader;
    question.MessageText = kExitVideoMessage;
    question.AcceptButtonText = "Continue";
    question.CancelButtonText = "Cancel";
    // The name and position are captured by value because the answer comes later, when the button
    // may no longer exist.
    question.AcceptCallback = [details = DockButtonDetails(entity()->Name()), position = m_Position] {
        WriteDockEvent(AnalyticsController::EventType::ClickedDockTeleportButton, details);
        Seam<PositionControllerView>::Get().StopVideoPlayer(position);
    };
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(question));
}

}  // namespace tessel
