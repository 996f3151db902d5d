/*
 * Builds one paused alpha tween from 0 to 1 on first use, whether start, show or hide comes first,
 * then plays it forward or backward on demand. Auto-kill is off, so the tween outlives each run
 * and can be reversed midway.
 */
#include "app/fades/FadingUiPanel.h"

#include "platform/core/Entity.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

void FadingUiPanel::Start() {
    if (!_FadeTween) {
        CreateTween();
    }
}

void FadingUiPanel::CreateTween() {
    auto* group = GetComponent<platform::ui::CanvasGroup>();
    if (!group) {
        group = entity()->AddComponent<platform::ui::CanvasGroup>();
    }
    group->SetAlpha(0);
    platform::Ref<FadingUiPanel> self(this);
    _FadeTween = platform::Tweens::Fade(group, 1, m_Duration);
    _FadeTween.SetAutoKill(false).Pause().OnRewind([self] {
        if (FadingUiPanel* panel = self.Get(); panel && panel->m_DisableOnHide) {
            panel->entity()->SetActive(false);
        }
    });
    if (m_DisableOnStart) {
        entity()->SetActive(false);
    }
}

void FadingUiPanel::ShowPanel() {
    if (!_FadeTween) {
        CreateTween();
    }
    _IsVisible = true;
    // Must follow CreateTween, which may just have deactivated the object because of
    // m_DisableOnStart.
    entity()->SetActive(true);
    _FadeTween.PlayForward();
    WritePhotoViewing(true);
}

void FadingUiPanel::HidePanel() {
    if (!_FadeTween) {
        CreateTween();
        // A tween created here already sits at alpha 0, so the object is deactivated directly
        // instead of waiting for a rewind.
        if (m_DisableOnHide) {
            entity()->SetActive(false);
        }
    }
    _IsVisible = false;
    _FadeTween.PlayBackwards();
    WritePhotoViewing(false);
}

}  // namespace tessel
