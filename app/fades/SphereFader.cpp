/*
 * Drives the alpha of the sphere's material: 1 is black, 0 is clear. A fade in first fades the
 * loading indicator away, if there is one, then clears the sphere, runs the callback and hides the
 * sphere. A fade out shows the sphere, darkens it, runs the callback and may then bring the
 * indicator up. Tween callbacks reach the fader through a Ref, since it may be destroyed before
 * they run.
 */
#include "app/fades/SphereFader.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace tessel {

bool SphereFader::IsFadedOrFading() {
    for (const auto& fader : *SphereFaders) {
        // Tests the active flag and not the alpha, so a sphere counts from the first moment of a
        // fade out, while it is still clear.
        if (fader && fader->m_FaderObj && fader->m_FaderObj->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

void SphereFader::Awake() {
    if (platform::Entity* sphere = m_FaderObj.Get()) {
        if (auto* renderer = sphere->GetComponent<platform::Renderer>()) {
            _FaderMaterial = renderer->SharedMaterial();
        }
    }
    if (m_LoadingObject) {
        m_LoadingObject->SetActive(m_LoadingAtStart);
    }
    m_FadedIn = !m_BlackAtStart;
    if (m_BlackAtStart || m_FadeInOnStart) {
        SetAlpha(1);
        if (m_LoadingAtStart && m_LoadingObject) {
            FadeLoading(1, 0.5f, nullptr);
        }
    }
    Register();
    // IsFadedOrFading walks this list; OnDestroy takes the fader out again.
    SphereFaders->push_back(platform::Ref<SphereFader>(this));
}

void SphereFader::OnDisable() {
    Fader::OnDisable();
    // The alpha lives in the material, not in the fader, so it would keep its last value if
    // nothing cleared it here.
    SetAlpha(0);
}

void SphereFader::OnDestroy() {
    std::erase_if(*SphereFaders,
                  [this](const platform::Ref<SphereFader>& f) { return !f || f.Raw() == this; });
    Fader::OnDestroy();
}

void SphereFader::OnApplicationQuit() {
    ShowSphere(true);  // a faded-in sphere is hidden, and black must be seen
    SetAlpha(1);
}

float SphereFader::FadeAlpha() const {
    return _FaderMaterial ? _FaderMaterial->MainColor().a : 0.0f;
}

void SphereFader::ShowSphere(bool shown) {
    if (platform::Entity* sphere = m_FaderObj.Get()) {
        sphere->SetActive(shown);
    }
}

void SphereFader::SetAlpha(float alpha) {
    if (_FaderMaterial) {
        _FaderMaterial->SetColor(platform::Color(0, 0, 0, alpha));
    }
}

void SphereFader::TweenAlpha(float alpha, float seconds, Callback then) {
    std::shared_ptr<platform::Material> material = _FaderMaterial;
    // With no material there is nothing to darken, but the callback still comes after the same
    // delay, so callers waiting on a fade go on as usual.
    if (!material) {
        platform::Tweens::DelayedCall(seconds, std::move(then)).SetTarget(this);
        return;
    }
    platform::Tweens::To<float>(
        this, [material] { return material->MainColor().a; },
        [material](const float& a) { material->SetColor(material->MainColor().WithAlpha(a)); }, alpha,
        seconds)
        .OnComplete(std::move(then));
}

void SphereFader::FadeIn(Callback callback, bool forceBlack) {
    platform::Log::Info("Fade in " + entity()->Name());
    ShowSphere(true);
    // A sphere that is already clear (alpha below 0.01) skips the tweens, and the callback runs
    // before FadeIn returns. Forcing black first sets alpha 1 and so takes the full path.
    if (forceBlack) {
        SetAlpha(1);
    } else if (FadeAlpha() < 0.01f) {
        m_FadedIn = true;
        Run(callback);
        ShowSphere(false);
        return;
    }
    if (!m_LoadingObject) {
        FadeObjectIn(std::move(callback));
        return;
    }
    platform::Ref<SphereFader> self(this);
    FadeLoading(0, 0.25f, [self, callback = std::move(callback)] {
        SphereFader* fader = self.Get();
        if (!fader) {
            return;
        }
        // With an indicator the flag turns true here, before the sphere starts to clear; without
        // one it turns true when the sphere's tween ends.
        fader->m_FadedIn = true;
        if (fader->m_LoadingObject) {
            fader->m_LoadingObject->SetActive(false);
        }
        fader->FadeObjectIn(callback);
    });
}

void SphereFader::FadeObjectIn(Callback callback) {
    ShowSphere(true);
    platform::Ref<SphereFader> self(this);
    TweenAlpha(0, m_Duration, [self, callback = std::move(callback)] {
        if (SphereFader* fader = self.Get()) {
            fader->m_FadedIn = true;
        }
        Run(callback);
        // Looked up again because the callback may have destroyed the fader.
        if (SphereFader* fader = self.Get()) {
            fader->ShowSphere(false);
        }
    });
}

void SphereFader::FadeOut(Callback callback, bool showLoading, bool forceBlack) {
    platform::Log::Info("Fade out " + entity()->Name());
    ShowSphere(true);
    // In a fade out the flag forces the starting point, which is clear, so the whole run from 0 to
    // 1 is seen.
    if (forceBlack) {
        SetAlpha(0);
    }
    platform::Ref<SphereFader> self(this);
    TweenAlpha(1, m_Duration, [self, showLoading, callback = std::move(callback)] {
        if (SphereFader* fader = self.Get()) {
            fader->m_FadedIn = false;
        }
        Run(callback);
        SphereFader* fader = self.Get();
        if (fader && fader->m_LoadingObject && showLoading) {
            fader->m_LoadingObject->SetActive(true);
            // The indicator's group is set to 0 once it is active, so that its fade starts from
            // nothing.
            if (auto* group = fader->LoadingGroup()) {
                group->SetAlpha(0);
            }
            fader->FadeLoading(1, 0.25f, nullptr);
        }
    });
}

void SphereFader::SetBlackForHmdDismount() {
    if (!headsetMountFade) {
        return;
    }
    m_BlackFromDismount = true;
    ShowSphere(true);  // a faded-in sphere is hidden, and black must be seen
    SetAlpha(1);
}

void SphereFader::OnHmdMount() {
    // A mount starts no fade unless a dismount has set the flag before it.
    if (headsetMountFade && m_BlackFromDismount) {
        FadeIn(nullptr, false);
    }
}

void SphereFader::FadeInSimple() {
    FadeIn(nullptr, true);
}

void SphereFader::FadeOutSimple() {
    FadeOut(nullptr, true, true);
}

}  // namespace tessel
