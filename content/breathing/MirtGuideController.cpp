/*
 * Runs the paged guide sign: a glow that fades with the pointer, a canvas that a click opens or
 * closes, and pages stepped by two buttons. Start prepares one paused tween, which the pointer
 * handlers then play forwards or backwards. For the pages, m_CurrentIndex is the shared state; a
 * step hides the pages, moves the index, updates the buttons and shows the page at the new index.
 */
#include "content/breathing/MirtGuideController.h"

#include "content/breathing/CairnController.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace tessel {

// Gives a result from 0 to m - 1 for positive m, also when x is negative: for -4 and 3 the
// remainder is -1, and adding 3 makes 2.
int32_t MirtGuideController::mod(int32_t x, int32_t m) {
    const int32_t remainder = x % m;
    return remainder < 0 ? remainder + m : remainder;
}

void MirtGuideController::Start() {
    platform::Entity* glow = entity()->FindChild(kGlowName);
    m_GlowRenderer =
        platform::Ref<platform::Renderer>(glow ? glow->GetComponent<platform::Renderer>() : nullptr);
    if (!m_GlowRenderer) {
        return;
    }
    std::shared_ptr<platform::Material> material = m_GlowRenderer->GetMaterial();
    if (!material) {
        return;
    }
    platform::Ref<MirtGuideController> self(this);
    // With auto-kill off, the finished tween stays usable, so one instance serves repeated enters
    // and exits. Its rewind callback hides the glow only after the fade back has ended.
    m_GlowFadeTween = platform::Tweens::MaterialFade(material.get(), 1.0f, m_Duration)
                          .SetEase(m_EaseType)
                          .SetAutoKill(false)
                          .OnRewind([self] {
                              if (self) {
                                  self->ShowGlow(false);
                              }
                          })
                          .Pause();
}

void MirtGuideController::OnDestroy() {
    // Needed because the tween does not end itself when it completes.
    m_GlowFadeTween.Kill();
}

void MirtGuideController::ShowGlow(bool shown) {
    if (m_GlowRenderer) {
        m_GlowRenderer->entity()->SetActive(shown);
    }
}

void MirtGuideController::OnPointerEnter(platform::events::PointerEventData&) {
    ShowGlow(true);
    m_GlowFadeTween.PlayForward();
}

void MirtGuideController::OnPointerExit(platform::events::PointerEventData&) {
    m_GlowFadeTween.PlayBackwards();
}

void MirtGuideController::OnPointerClick(platform::events::PointerEventData&) {
    if (m_GuideCanvasObj) {
        const bool shown = !m_GuideCanvasObj->ActiveSelf();
        m_GuideCanvasObj->SetActive(shown);
        // Opening leaves the glow lit, as the pointer is still on the sign.
        if (!shown) {
            m_GlowFadeTween.PlayBackwards();
        }
    }
    if (m_Cairn) {
        // Called directly and not through SetNaviState, so no m_NaviStateChange is raised.
        // Breathing ends whether the click opened or closed the canvas.
        m_Cairn->TurnNaviOff();
    }
}

// The next-page button is hidden on the last page; a call there all the same keeps the last page.
void MirtGuideController::SetNext() {
    // With no pages this is -1, and the check below returns at once.
    const int32_t last = static_cast<int32_t>(m_Pages.size()) - 1;
    if (m_CurrentIndex >= last) {
        return;
    }
    HidePages();
    m_CurrentIndex += 1;
    if (m_CurrentIndex == last) {
        SetShown(m_NextPageObj, false);
    }
    SetShown(m_PrevPageObj, true);
    ShowPage(m_CurrentIndex);
}

void MirtGuideController::SetPrevious() {
    HidePages();
    if (m_CurrentIndex > 0) {
        m_CurrentIndex -= 1;
    }
    if (m_CurrentIndex == 0) {
        SetShown(m_PrevPageObj, false);
    }
    SetShown(m_NextPageObj, true);
    ShowPage(m_CurrentIndex);
}

void MirtGuideController::HidePages() {
    for (const platform::Ref<platform::Entity>& page : m_Pages) {
        SetShown(page, false);
    }
}

void MirtGuideController::ShowPage(int32_t index) {
    // SetPrevious still asks for page 0 when the list is empty; the range check turns that into
    // nothing.
    if (index >= 0 && index < static_cast<int32_t>(m_Pages.size())) {
        SetShown(m_Pages[static_cast<size_t>(index)], true);
    }
}

void MirtGuideController::SetShown(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace tessel
