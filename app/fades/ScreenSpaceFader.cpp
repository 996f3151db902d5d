/*
 * Fades the picture by tweening the alpha of a ScreenFade effect, where 1 covers the view and 0
 * clears it. Awake puts up the black before Start begins to lift it, and both reach the effect
 * through the same cached lookup.
 */
#include "app/fades/ScreenSpaceFader.h"

#include "app/rig/CameraController.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenFade.h"
#include "platform/tween/Tweens.h"

namespace tessel {

platform::ScreenFade* ScreenSpaceFader::Effect() {
    // The Ref is tested on each call, so an effect that has been destroyed is found or added again
    // on the current main camera.
    if (!m_Effect) {
        platform::Camera* camera = CameraController::MainCamera();
        platform::Entity* host = camera ? camera->entity() : entity();
        platform::ScreenFade* fade = host->GetComponent<platform::ScreenFade>();
        m_Effect = fade ? fade : host->AddComponent<platform::ScreenFade>();
    }
    return m_Effect.Get();
}

void ScreenSpaceFader::Awake() {
    if (m_BlackAtStart) {
        platform::ScreenFade* fade = Effect();
        fade->color = platform::Color::Black();
        fade->alpha = 1;
    }
}

void ScreenSpaceFader::Start() {
    if (m_FadeInOnStart) {
        FadeIn(nullptr, false);
    }
}

void ScreenSpaceFader::TweenAlpha(float alpha, Callback callback) {
    // Both lambdas hold their own Ref: if the effect goes while the tween runs, reads give 0 and
    // writes do nothing.
    platform::Ref<platform::ScreenFade> effect(Effect());
    platform::Tweens::To<float>(
        this, [effect] { return effect ? effect->alpha : 0.0f; },
        [effect](const float& a) {
            if (effect) {
                effect->alpha = a;
            }
        },
        alpha, m_Duration)
        .OnComplete([callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        });
}

void ScreenSpaceFader::FadeIn(Callback callback, bool forceBlack) {
    platform::ScreenFade* fade = Effect();
    // Without forceBlack the fade starts from whatever alpha the effect has now.
    if (forceBlack) {
        fade->color = platform::Color::Black();
        fade->alpha = 1;
    }
    TweenAlpha(0, std::move(callback));
}

void ScreenSpaceFader::FadeOut(Callback callback, bool showLoading) {
    (void)showLoading;
    TweenAlpha(1, std::move(callback));
}

}  // namespace tessel
