/*
 * Fades a canvas group's alpha between 0 and 1 with one paused tween that is kept and reused.
 * ShowPanel plays it forward and HidePanel backward, and both build it on demand when it is not
 * active. When it has run back to its start, the rewind callback may switch the entity off and
 * shows the entity set in m_EnableOnFadeOut.
 */
#include "content/tv/TvUiFade.h"

#include "platform/core/Entity.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

void TvUiFade::CreateTween() {
    platform::ui::CanvasGroup* group = m_CanvasGroup.Get();
    if (!group) {
        group = GetComponent<platform::ui::CanvasGroup>();
        m_CanvasGroup = platform::Ref<platform::ui::CanvasGroup>(group);
    }
    if (!group) {
        return;
    }
    group->SetAlpha(0.0f);
    platform::Ref<TvUiFade> self(this);
    FadeTween = platform::Tweens::Fade(group, 1.0f, m_Duration).Pause().SetAutoKill(false).OnRewind([self] {
        TvUiFade* fade = self.Get();
        if (!fade) {
            return;
        }
        if (fade->m_DisableOnHide) {
            fade->entity()->SetActive(false);
        }
        if (platform::Entity* shown = fade->m_EnableOnFadeOut.Get()) {
            shown->SetActive(true);
        }
    });
    if (m_DisableOnStart) {
        entity()->SetActive(false);
    }
}

void TvUiFade::ShowPanel() {
    if (!FadeTween.IsActive()) {
        CreateTween();
    }
    _IsVisible = true;
    entity()->SetActive(true);
    FadeTween.PlayForward();
    if (platform::Entity* shown = m_EnableOnFadeOut.Get()) {
        shown->SetActive(false);
    }
}

void TvUiFade::HidePanel() {
    if (!FadeTween.IsActive()) {
        CreateTween();
        // A tween built just now stands at its start with alpha 0, so the entity is switched off
        // directly here.
        if (m_DisableOnHide) {
            entity()->SetActive(false);
        }
    }
    _IsVisible = false;
    FadeTween.PlayBackwards();
}

void TvUiFade::OnDestroy() {
    FadeTween.Kill();
}

}  // namespace tessel
