/*
 * Opens and closes the sphere by tweening one float of its material. Start caches the material and
 * launches the delayed first opening; later fades come in through FadeIn and FadeOut, which differ
 * only in the target they give TweenTo. A fade starts from the current amount and lasts
 * kFadeSeconds however far it has to go.
 */
#include "braingames/frame/hub/DissolveSphere.h"

#include <utility>

#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void DissolveSphere::Start() {
    _sphereRenderer = entity()->GetComponent<platform::Renderer>();
    if (_sphereRenderer) {
        _sphereMaterial = _sphereRenderer->GetMaterial();
    }
    StartRoutine(OpenAfterStart());
}

platform::Routine DissolveSphere::OpenAfterStart() {
    // With a 2 s wait and a 2 s fade, the room is fully shown about 4 s after Start.
    co_await platform::WaitForSeconds(kOpenDelaySeconds);
    FadeOut();
}

void DissolveSphere::FadeIn(std::function<void()> onComplete) {
    TweenTo(0.0f, std::move(onComplete));
}

void DissolveSphere::FadeOut(std::function<void()> onComplete) {
    TweenTo(1.0f, std::move(onComplete));
}

float DissolveSphere::DissolveAmount() const {
    return _sphereMaterial ? _sphereMaterial->GetFloat(kDissolveAmount) : 1.0f;
}

void DissolveSphere::TweenTo(float amount, std::function<void()> onComplete) {
    // The material is held by the tween, which dies with the sphere's object.
    std::shared_ptr<platform::Material> material = _sphereMaterial;
    platform::Tween tween = platform::Tweens::To<float>(
        this, [material] { return material ? material->GetFloat(kDissolveAmount) : 1.0f; },
        [material](const float& value) {
            if (material) {
                material->SetFloat(kDissolveAmount, value);
            }
        },
        amount, kFadeSeconds);
    // Invoking an empty std::function throws, so FadeOut's default argument registers no callback.
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

}  // namespace tessel
