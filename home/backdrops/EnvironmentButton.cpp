/*
 * Runs the hover effect and the click of a backdrop button. Awake fetches the renderer, Start puts
 * the preview into the property block and builds one paused sequence, and the pointer handlers
 * play that sequence forwards or backwards. The preview and the rim colour share one block, so
 * writing the rim keeps the texture.
 */
#include "home/backdrops/EnvironmentButton.h"

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

bool ButtonWaitsForTutorial() {
    return Seam<TutorialView>::Get().IsTutorialPlaying();
}

}  // namespace

void EnvironmentButton::Awake() {
    Renderer = platform::Ref<platform::Renderer>(GetComponent<platform::Renderer>());
    PropertyBlock = platform::MaterialPropertyBlock();
}

void EnvironmentButton::Start() {
    if (m_EnvironmentTexture) {
        PropertyBlock.SetTexture(kTextureProperty, m_EnvironmentTexture);
        PropertyBlock.SetFloat(kCubeBrightnessProperty, m_TextureBrightness);
        ApplyPropertyBlock();
    }
    platform::Entity* self = entity();
    // The setter checks this handle, so a step that comes after the button is destroyed does
    // nothing.
    platform::Ref<EnvironmentButton> button(this);
    ButtonSequence = platform::Tweens::CreateSequence();
    ButtonSequence.Append(platform::Tweens::Scale(self, self->LocalScale() * kHoverScale, TweenDuration))
        .Join(platform::Tweens::To<float>(
            this, [] { return 0.0f; },
            [button](const float& value) {
                if (button) {
                    button->SetRimColor(value);
                }
            },
            1.0f, TweenDuration));
    // The sequence is replayed on every hover, so it must survive reaching its end.
    ButtonSequence.SetAutoKill(false);
    ButtonSequence.Pause();
}

void EnvironmentButton::OnDestroy() {
    ButtonSequence.Kill();
}

// A value of 0 gives the deselected colour and 1 the selected one.
void EnvironmentButton::SetRimColor(float value) {
    const platform::Color32 rim = platform::Lerp(DeselectedColor, SelectedColor.ToColor32(), value);
    PropertyBlock.SetColor(kRimColorProperty, rim.ToColor());
    ApplyPropertyBlock();
}

void EnvironmentButton::ApplyPropertyBlock() {
    if (Renderer) {
        Renderer->SetPropertyBlock(PropertyBlock);
    }
}

void EnvironmentButton::OnPointerEnter(platform::events::PointerEventData&) {
    if (!ButtonWaitsForTutorial()) {
        ButtonSequence.PlayForward();
    }
}

void EnvironmentButton::OnPointerExit(platform::events::PointerEventData&) {
    // Not held back by a tutorial: one that starts during a hover would otherwise leave the button
    // grown and lit.
    ButtonSequence.PlayBackwards();
}

void EnvironmentButton::OnPointerClick(platform::events::PointerEventData&) {
    if (ButtonWaitsForTutorial()) {
        return;
    }
    if (EnvironmentController* backdrops = EnvironmentController::Instance()) {
        backdrops->SelectEnvironment(m_EnvType);
    }
}

}  // namespace tessel
