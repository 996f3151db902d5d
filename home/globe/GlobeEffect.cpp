/*
 * Pointing at the globe raises the glow to 0.5 in half a second, and leaving takes it to 0 in 0.2
 * seconds. Both replace the tween in progress, so the latest call decides where the glow ends.
 */
#include "home/globe/GlobeEffect.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void GlobeEffect::StartPointEffects() {
    FadeGlowTo(0.5f, 0.5f);
}

void GlobeEffect::CancelPointEffects() {
    FadeGlowTo(0.0f, 0.2f);
}

void GlobeEffect::FadeGlowTo(float value, float seconds) {
    platform::Renderer* renderer = globeRenderer.Get();
    if (!renderer) {
        return;
    }
    m_GlowTween.Kill();
    m_GlowTween =
        platform::Tweens::MaterialFloat(renderer->GetMaterial().get(), value, kGlowProperty, seconds)
            .SetTarget(this);
}

void GlobeEffect::OnDestroy() {
    m_GlowTween.Kill();
}

}  // namespace tessel
