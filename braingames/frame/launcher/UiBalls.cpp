/*
 * Runs a category ball and its canvas through chained tweens. A ball grows in, then breathes until
 * a hover, a click or ShrinkAway kills its tweens. A click brings the canvas to the front and
 * closing sends it home, with the shared UiDisabler::GameState changing only when the canvas tween
 * ends. That state gates appearing, opening and closing, and UiDisabler::index records the
 * category last pointed at or opened.
 */
#include "braingames/frame/launcher/UiBalls.h"

#include "braingames/frame/hub/BrainSoundManager.h"
#include "braingames/frame/launcher/UiDisabler.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

constexpr glm::vec3 kBreathSize{2.0f};
constexpr glm::vec3 kPressedSize{3.0f};

}  // namespace

void UiBalls::OnEnable() {
    entity()->SetLocalScale(glm::vec3(0.0f));
    if (Canvas) {
        Canvas->SetLocalScale(glm::vec3(0.0f));
        Canvas->SetActive(false);
        // CanvasCloser turns the canvas back to this rotation.
        InitialRoation = Canvas->LocalEulerAngles();
    }
    platform::Ref<UiBalls> self(this);
    Invoke("StartingScale", StartDelay, [self] {
        if (self) {
            self->StartingScale();
        }
    });
}

// A ball whose delay runs out while a canvas is open stays at zero scale. Activation comes before
// the growth because ShrinkAway leaves the ball inactive.
void UiBalls::StartingScale() {
    if (*UiDisabler::GameState != UiDisabler::kClosed) {
        return;
    }
    entity()->SetActive(true);
    entity()->SetLocalScale(glm::vec3(0.0f));
    ScaleThenBreathe(InitialAppearance, kAppearSeconds, platform::Ease::OutQuint);
}

void UiBalls::ScaleThenBreathe(glm::vec3 size, float seconds, platform::Ease ease) {
    platform::Ref<UiBalls> self(this);
    platform::Tweens::Scale(entity(), size, seconds).SetEase(ease).OnComplete([self] {
        if (self) {
            self->Breathing();
        }
    });
}

// Swings between the size the ball has now and 2: from an appearance size of 1 it moves between 1
// and 2, after a click or the end of a hover between 3 and 2. The loop has no end of its own, so
// hover, click and shrink kill it before scaling.
void UiBalls::Breathing() {
    platform::Tweens::Scale(entity(), kBreathSize, kBreathSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

bool UiBalls::CanvasOpen() const {
    return Canvas && Canvas->ActiveSelf();
}

void UiBalls::HoverInflate() {
    if (CanvasOpen()) {
        return;
    }
    platform::Tweens::Kill(entity());
    UiDisabler::index = CallingIndex;
    // The ball holds this size, since no breathing is chained; HoverDeflate starts it again.
    platform::Tweens::Scale(entity(), HoverSize, kHoverSeconds).SetEase(platform::Ease::OutElastic);
}

void UiBalls::HoverDeflate() {
    if (CanvasOpen()) {
        return;
    }
    platform::Tweens::Kill(entity());
    ScaleThenBreathe(kPressedSize, kHoverSeconds, platform::Ease::OutElastic);
}

void UiBalls::CanvasOpener() {
    BrainSoundManager::Click();
    if (*UiDisabler::GameState != UiDisabler::kClosed) {
        return;
    }
    platform::Tweens::Kill(entity());
    ScaleThenBreathe(kPressedSize, kHoverSeconds, platform::Ease::OutElastic);
    platform::Ref<UiBalls> self(this);
    if (Canvas && TargetPosFront) {
        Canvas->SetActive(true);
        platform::Tweens::Scale(Canvas.Get(), TargetPosFront->LocalScale(), kOpenSeconds)
            .SetEase(platform::Ease::OutQuint)
            .OnComplete([self] {
                if (self) {
                    self->SetOpen();
                }
            });
        platform::Tweens::Rotate(Canvas.Get(), TargetPosFront->EulerAngles(), kOpenSeconds)
            .SetEase(platform::Ease::OutQuint);
        platform::Tweens::Move(Canvas.Get(), TargetPosFront->Position(), kOpenSeconds)
            .SetEase(platform::Ease::OutQuint);
    }
    if (UiDisablerCall) {
        UiDisablerCall->CheckDisableUi();
    }
    // Set here as well as on hover, so an opening without a pointer entry still records its
    // category.
    UiDisabler::index = CallingIndex;
    Opening.Invoke();
}

void UiBalls::CanvasCloser() {
    BrainSoundManager::Click();
    if (*UiDisabler::GameState != UiDisabler::kOpened || !Canvas) {
        return;
    }
    platform::Ref<UiBalls> self(this);
    platform::Tweens::Scale(Canvas.Get(), 0.0f, kCloseSeconds)
        .SetEase(platform::Ease::OutQuint)
        .OnComplete([self] {
            if (self) {
                self->SetClose();
            }
        });
    // Opening moves in world space to the front target; closing returns to the local origin, which
    // is the parent's position.
    platform::Tweens::LocalMove(Canvas.Get(), glm::vec3(0.0f), kCloseSeconds)
        .SetEase(platform::Ease::OutQuint);
    platform::Tweens::LocalRotate(Canvas.Get(), InitialRoation, kCloseSeconds)
        .SetEase(platform::Ease::OutQuint);
    Closing.Invoke();
}

void UiBalls::SetOpen() {
    UiDisabler::GameState = std::string(UiDisabler::kOpened);
}

void UiBalls::SetClose() {
    // The state changes first, because StartingScale does nothing unless it reads Closed.
    UiDisabler::GameState = std::string(UiDisabler::kClosed);
    if (Canvas) {
        Canvas->SetActive(false);
    }
    if (UiDisablerCall) {
        UiDisablerCall->CheckEnableUi();
    }
}

void UiBalls::ShrinkAway() {
    platform::Tweens::Kill(entity());
    platform::Ref<UiBalls> self(this);
    platform::Tweens::Scale(entity(), 0.0f, kShrinkSeconds)
        .SetEase(platform::Ease::OutQuint)
        .OnComplete([self] {
            if (self) {
                self->DisableGO();
            }
        });
}

void UiBalls::DisableGO() {
    entity()->SetActive(false);
}

void UiBalls::OnPointerEnter(platform::events::PointerEventData&) {
    HoverInflate();
}

void UiBalls::OnPointerExit(platform::events::PointerEventData&) {
    HoverDeflate();
}

void UiBalls::OnPointerClick(platform::events::PointerEventData&) {
    CanvasOpener();
}

}  // namespace tessel
