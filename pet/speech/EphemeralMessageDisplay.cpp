/*
 * Shows one message at a time on a panel that slides between an off-screen and an on-screen
 * parent. The state runs from OffScreen through Showing to OnScreen and through Hiding back again;
 * SlideOn and SlideOff start a tween, and its completion sets the resting state. SetDisplayText
 * feeds messages in, while time, taps and play mode changes take them out. A turn of the screen
 * stops the slide and, a few frames later, repeats it under the new parent. Slides are tweens on
 * the panel and that delayed call is one on the entity, so each can be cancelled without the
 * other.
 */
#include "pet/speech/EphemeralMessageDisplay.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {

EphemeralMessageDisplay* EphemeralMessageDisplay::Instance() {
    return s_Instance.Get().Get();
}

void EphemeralMessageDisplay::Awake() {
    OrientationLayoutAdjuster::Awake();
    s_Instance.Get() = this;
    Seam<MessageBannerView>::Set(m_Install, *this);
    PlaceUnder(OffScreenParent());
    if (platform::ui::RectTransform* panel = EphemeralDisplayContainer.Get()) {
        panel->SetAnchoredPosition3D(glm::vec3(0.0f));
    }
    m_PlayModeToken = PlayerFacade::OnPlayModeChanged.Get().Add(
        [this](PlayerFacade::PlayMode mode) { HandlePlayModeChanged(mode); }, this);
    if (platform::Entity* arrow = MicrophoneArrow.Get()) {
        arrow->SetActive(false);
    }
    SetPanelShown(false);
}

void EphemeralMessageDisplay::Start() {
    DismissNow();
}

void EphemeralMessageDisplay::OnDestroy() {
    OrientationLayoutAdjuster::OnDestroy();
    PlayerFacade::OnPlayModeChanged.Get().Remove(m_PlayModeToken);
    // The slides' completion callbacks hold a plain pointer to this object, so they must not
    // outlive it. The delayed layout call hangs on the entity and is cancelled separately.
    KillSlides();
    platform::Tweens::Kill(static_cast<const platform::Object*>(entity()));
    // If another banner has registered itself since, its entry is left in place.
    if (s_Instance.Get().Get() == this) {
        s_Instance.Get() = platform::Ref<EphemeralMessageDisplay>();
    }
}

void EphemeralMessageDisplay::Update() {
    // A message that is not dismissable stays past its reading time until something else removes
    // it.
    if (IsBusy() && isDismissable && platform::Time::Now() > nextEphemeralUpdateTime) {
        DismissNow();
    }
}

bool EphemeralMessageDisplay::ShouldShowMicrophoneArrow() const {
    return showMicrophoneArrow && CurrentScreenAspect() == ScreenAspect::PORTRAIT;
}

bool EphemeralMessageDisplay::ShouldShowVideoArrow() const {
    return showVideoArrow && CurrentScreenAspect() == ScreenAspect::PORTRAIT;
}

platform::ui::RectTransform* EphemeralMessageDisplay::OnScreenParent() const {
    return CurrentScreenAspect() == ScreenAspect::LANDSCAPE ? OnScreenLandscapePosition.Get()
                                                            : OnScreenPortraitPosition.Get();
}

platform::ui::RectTransform* EphemeralMessageDisplay::OffScreenParent() const {
    return CurrentScreenAspect() == ScreenAspect::LANDSCAPE ? OffScreenLandscapePosition.Get()
                                                            : OffScreenPortraitPosition.Get();
}

void EphemeralMessageDisplay::ShowMessage(const Message& message) {
    SetDisplayText(message.text, false, message.interruptible, message.dismissable, message.showArrows,
                   false);
}

void EphemeralMessageDisplay::SetDisplayText(const std::string& message, bool largeType, bool interruptible,
                                             bool dismissable, bool microphoneArrow, bool videoArrow) {
    // While an uninterruptible message holds the banner, an interruptible one is dropped and not
    // queued. Another uninterruptible one still replaces it.
    if (!isInteruptable && interruptible) {
        return;
    }
    usingLargeType = largeType;
    isInteruptable = interruptible;
    isDismissable = dismissable;
    showMicrophoneArrow = microphoneArrow;
    showVideoArrow = videoArrow;
    nextMessage = message;
    switch (state) {
        case DisplayState::OffScreen:
            SlideOn();
            break;
        // The hide is cut short and the panel comes straight back with the new text.
        case DisplayState::Hiding:
            KillSlides();
            SlideOn();
            break;
        // The panel is already on its way in, so the text is exchanged without starting the slide
        // again.
        case DisplayState::Showing:
            if (platform::ui::Text* text = Display.Get()) {
                text->SetText(message);
            }
            break;
        // The old text leaves first; the new one waits in nextMessage until SlideOn puts it on the
        // panel.
        case DisplayState::OnScreen:
            SlideOff([this] { SlideOn(); });
            break;
    }
    // The pieces between single spaces, as the words are counted for reading.
    const auto pieces = std::count(message.begin(), message.end(), ' ') + 1;
    // Three words with single spaces give 3 pieces, so the time is 1 second plus 4 times
    // SecondsPerWord. It counts from the request, so the slides use up part of it.
    nextEphemeralUpdateTime = platform::Time::Now() + 1.0 + SecondsPerWord * static_cast<double>(pieces + 1);
}

void EphemeralMessageDisplay::OnUserTapped() {
    if (isDismissable) {
        DismissNow();
    }
}

void EphemeralMessageDisplay::Dismiss() {
    // Unlike a tap, this also removes a message that is not dismissable.
    DismissNow();
}

void EphemeralMessageDisplay::DismissNow() {
    // The flags are opened before the slide, so an interruptible message is accepted while the old
    // one is still leaving.
    isInteruptable = isDismissable = true;
    if (state != DisplayState::OffScreen) {
        SlideOff();
    }
}

void EphemeralMessageDisplay::KillSlides() {
    if (platform::ui::RectTransform* panel = EphemeralDisplayContainer.Get()) {
        platform::Tweens::Kill(static_cast<const platform::Object*>(panel));
    }
}

void EphemeralMessageDisplay::SetPanelShown(bool shown) {
    platform::ui::RectTransform* panel = EphemeralDisplayContainer.Get();
    if (auto* group = panel ? panel->GetComponent<platform::ui::CanvasGroup>() : nullptr) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

void EphemeralMessageDisplay::PlaceUnder(platform::ui::RectTransform* parent) {
    platform::ui::RectTransform* panel = EphemeralDisplayContainer.Get();
    if (!panel || !parent) {
        return;
    }
    panel->entity()->SetParent(parent->entity());
    panel->entity()->SetLocalScale(glm::vec3(1.0f));
    // The width is taken afresh from the parent, since the landscape and portrait parents can
    // differ in size.
    panel->SetInsetAndSizeFromParentEdge(platform::ui::RectEdge::Left, 0.0f, parent->Size().x);
}

void EphemeralMessageDisplay::SlideOn() {
    if (state == DisplayState::Showing) {
        return;
    }
    if (platform::Entity* arrow = MicrophoneArrow.Get()) {
        arrow->SetActive(ShouldShowMicrophoneArrow());
    }
    if (platform::Entity* arrow = VideoArrow.Get()) {
        arrow->SetActive(ShouldShowVideoArrow());
    }
    KillSlides();
    state = DisplayState::Showing;
    SetPanelShown(true);
    // With the microphone arrow showing, the panel comes to rest at an offset instead of at its
    // parent's anchor point.
    const glm::vec2 target = ShouldShowMicrophoneArrow() ? OnScreenOffsetnForLargerMessages : glm::vec2(0.0f);
    if (platform::ui::Text* text = Display.Get()) {
        text->SetFontSize(usingLargeType ? LargeFontSize : NormalFontSize);
        text->SetText(nextMessage);
    }
    platform::ui::RectTransform* panel = EphemeralDisplayContainer.Get();
    if (!panel) {
        // Without a panel there is no tween to complete, so the resting state is set here;
        // otherwise the banner would stay in Showing.
        state = DisplayState::OnScreen;
        nextMessage.clear();
        return;
    }
    PlaceUnder(OnScreenParent());
    // The tween reads and writes through a reference that can be tested, in case the panel is
    // destroyed during the slide.
    platform::Ref<platform::ui::RectTransform> moved(panel);
    platform::Tweens::To<glm::vec3>(
        panel, [moved] { return moved ? moved->AnchoredPosition3D() : glm::vec3(0.0f); },
        [moved](const glm::vec3& at) {
            if (moved) {
                moved->SetAnchoredPosition3D(at);
            }
        },
        glm::vec3(target, 0.0f), kSlideOnSeconds)
        .SetEase(platform::Ease::InCubic)
        .OnComplete([this] {
            state = DisplayState::OnScreen;
            nextMessage.clear();
        });
}

void EphemeralMessageDisplay::SlideOff(std::function<void()> then) {
    // A hide under way runs on unchanged, and the callback passed in here is dropped.
    if (state == DisplayState::Hiding) {
        return;
    }
    KillSlides();
    state = DisplayState::Hiding;
    auto finish = [this, then = std::move(then)] {
        state = DisplayState::OffScreen;
        SetPanelShown(false);
        if (platform::ui::Text* text = Display.Get()) {
            text->SetText("");
        }
        // This has to come last: a SlideOn started from here sets Showing and makes the panel
        // visible, which the steps above would undo if they followed it.
        if (then) {
            then();
        }
    };
    platform::ui::RectTransform* panel = EphemeralDisplayContainer.Get();
    if (!panel) {
        finish();
        return;
    }
    PlaceUnder(OffScreenParent());
    platform::Ref<platform::ui::RectTransform> moved(panel);
    platform::Tweens::To<glm::vec3>(
        panel, [moved] { return moved ? moved->AnchoredPosition3D() : glm::vec3(0.0f); },
        [moved](const glm::vec3& at) {
            if (moved) {
                moved->SetAnchoredPosition3D(at);
            }
        },
        glm::vec3(0.0f), kSlideOffSeconds)
        .SetEase(platform::Ease::OutCubic)
        .OnComplete(std::move(finish));
}

void EphemeralMessageDisplay::HandlePlayModeChanged(PlayerFacade::PlayMode) {
    if (state == DisplayState::OffScreen) {
        return;
    }
    isInteruptable = isDismissable = true;
    platform::Tweens::Kill(static_cast<const platform::Object*>(entity()));
    // SlideOff returns at once in Hiding, so the state is forced to OnScreen to start a fresh
    // hide. The fresh one carries no callback, so a message waiting for the old hide does not
    // appear in the new mode.
    state = DisplayState::OnScreen;
    SlideOff();
}

void EphemeralMessageDisplay::AdjustLayoutForAspect(ScreenAspect) {
    KillSlides();
    if (platform::ui::Text* text = Display.Get()) {
        // SlideOn clears nextMessage once the message has arrived, so the text is read back from
        // the panel for the next SlideOn to show again.
        nextMessage = text->GetText();
    }
    platform::Ref<EphemeralMessageDisplay> self(this);
    // The wait is a number of frames turned into seconds by the length of the current frame.
    const float wait = kAspectSettleFrames * static_cast<float>(platform::Time::DeltaTime());
    // Tied to the entity and not to the panel, the call survives KillSlides but ends with a play
    // mode change or with the banner.
    platform::Tweens::DelayedCall(wait, [self] {
        if (EphemeralMessageDisplay* banner = self.Get()) {
            banner->ReplaceAfterAspectChange();
        }
    }).SetTarget(static_cast<const platform::Object*>(entity()));
}

void EphemeralMessageDisplay::ReplaceAfterAspectChange() {
    switch (state) {
        case DisplayState::Hiding:
            // The slide was stopped when the screen turned, yet the state still says Hiding, which
            // would make SlideOff return without doing anything.
            state = DisplayState::OnScreen;
            SlideOff();
            break;
        case DisplayState::OffScreen:
            // Nothing is visible, but the hide moves the panel under the off-screen parent of the
            // new aspect.
            SlideOff();
            break;
        case DisplayState::Showing:
            // Any state but Showing will do here, as SlideOn returns early in that one.
            state = DisplayState::OffScreen;
            SlideOn();
            break;
        case DisplayState::OnScreen:
            // The message slides in again, this time under the on-screen parent of the new aspect
            // and with the arrows that suit it.
            SlideOn();
            break;
    }
}

}  // namespace tessel
