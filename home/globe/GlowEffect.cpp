/*
 * Fades two glow materials in and out, with one reusable tween per glow that is played forwards to
 * light it and backwards to dim it. Start clears the materials and builds both tweens paused; the
 * look and point handlers then just choose a direction. Handlers test IsActive first, as a glow
 * without a material gets no tween. OnDisable snaps both glows back to clear, and OnDestroy ends
 * the tweens.
 */
#include "home/globe/GlowEffect.h"

#include "app/feedback/TesselAudioManager.h"
#include "app/feedback/TesselHapticsController.h"
#include "home/objects/PhysicalInteractable.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void GlowEffect::Start() {
    platform::Renderer* look = m_LookGlowRenderer.Get();
    platform::Renderer* point = m_PointGlowRenderer.Get();
    if (look) {
        m_LookMaterial = look->GetMaterial();
    }
    if (point) {
        m_PointMaterial = point->GetMaterial();
    }
    if (m_LookMaterial) {
        // The point material is given the look glow's colour too, at alpha 0. Clearing comes
        // before the tweens are built so that rewinding them returns to alpha 0.
        const platform::Color clear = m_LookMaterial->GetColor(m_MaterialPropName).WithAlpha(0.0f);
        m_LookMaterial->SetColor(m_MaterialPropName, clear);
        if (m_PointMaterial) {
            m_PointMaterial->SetColor(m_MaterialPropName, clear);
        }
    }
    Show(m_LookGlowRenderer, false);
    Show(m_PointGlowRenderer, false);
    if (m_LookMaterial) {
        platform::Ref<platform::Renderer> lookGlow = m_LookGlowRenderer;
        // Auto-kill is off so that a finished fade can be played again in either direction. The
        // rewind callback hides the renderer's entity once the fade is back at its start, and it
        // captures a copy of the Ref rather than this.
        m_LookGlowFadeTween = platform::Tweens::MaterialFade(m_LookMaterial.get(), m_LookFadeAlpha,
                                                             m_Duration, m_MaterialPropName)
                                  .SetEase(m_EaseType)
                                  .SetAutoKill(false)
                                  .OnRewind([lookGlow] { Show(lookGlow, false); })
                                  .Pause();
    }
    if (m_PointMaterial) {
        m_PointGlowFadeTween = platform::Tweens::MaterialFade(m_PointMaterial.get(), m_PointFadeAlpha,
                                                              m_Duration, m_MaterialPropName)
                                   .SetEase(m_EaseType)
                                   .SetAutoKill(false)
                                   .Pause();
    }
    // The type is read once, here; without a PhysicalInteractable on the entity, ContentType keeps
    // the value it had.
    if (auto* interactable = entity()->GetComponent<PhysicalInteractable>()) {
        ContentType = interactable->m_ContentType;
    }
}

bool GlowEffect::HeldBackForTheConnection() const {
    return PhysicalInteractable::AppWaitsForVerifiedInternet(ContentType);
}

void GlowEffect::StartLookEffects() {
    if (HeldBackForTheConnection()) {
        return;
    }
    // The entity is shown before the fade plays because the last rewind hid it.
    Show(m_LookGlowRenderer, true);
    if (m_LookGlowFadeTween.IsActive()) {
        m_LookGlowFadeTween.PlayForward();
    }
}

// There is no connection check here, so a glow that was lit can still fade out if the connection
// state has changed since.
void GlowEffect::CancelLookEffects() {
    if (m_LookGlowFadeTween.IsActive()) {
        m_LookGlowFadeTween.PlayBackwards();
    }
}

void GlowEffect::StartPointEffects() {
    if (HeldBackForTheConnection()) {
        return;
    }
    ShowPointGlow();
}

void GlowEffect::StartTutorialPointEffects() {
    ShowPointGlow();
    if (TesselHapticsController* haptics = TesselHapticsController::Instance()) {
        haptics->PlayUiHoverHaptics();
    }
}

// Pointing lights the look glow as well. CancelPointEffects fades just the point glow, so the look
// glow stays lit until CancelLookEffects.
void GlowEffect::ShowPointGlow() {
    Show(m_LookGlowRenderer, true);
    Show(m_PointGlowRenderer, true);
    if (m_LookGlowFadeTween.IsActive()) {
        m_LookGlowFadeTween.PlayForward();
    }
    if (m_PointGlowFadeTween.IsActive()) {
        m_PointGlowFadeTween.PlayForward();
    }
    SetObjectsToEnableOnPoint(true);
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->PlayMinorClick(entity());
    }
}

void GlowEffect::CancelPointEffects() {
    if (m_PointGlowFadeTween.IsActive()) {
        m_PointGlowFadeTween.PlayBackwards();
    }
    SetObjectsToEnableOnPoint(false);
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->StopAudioClip();
    }
}

// Rewind jumps to the start without fading, and for the look glow it also runs the callback that
// hides the entity.
void GlowEffect::OnDisable() {
    if (m_LookGlowFadeTween.IsActive()) {
        m_LookGlowFadeTween.Rewind();
    }
    if (m_PointGlowFadeTween.IsActive()) {
        m_PointGlowFadeTween.Rewind();
    }
}

// The tweens hold raw pointers to materials that this object's shared_ptr members help keep alive,
// and with auto-kill off they don't end by themselves, so they are killed here.
void GlowEffect::OnDestroy() {
    m_LookGlowFadeTween.Kill();
    m_PointGlowFadeTween.Kill();
}

void GlowEffect::SetObjectsToEnableOnPoint(bool shown) {
    for (const platform::Ref<platform::Entity>& object : m_ObjectsToEnableOnPoint) {
        if (platform::Entity* e = object.Get()) {
            e->SetActive(shown);
        }
    }
}

// This switches the renderer's whole entity, not just the renderer component; an empty Ref is
// skipped.
void GlowEffect::Show(const platform::Ref<platform::Renderer>& renderer, bool shown) {
    if (platform::Renderer* r = renderer.Get()) {
        r->entity()->SetActive(shown);
    }
}

}  // namespace tessel
