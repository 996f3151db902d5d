/*
 * Dims the light by lightFadeSpeed per second and removes its whole entity once its time is up.
 */
#include "training/minigames/hideandseek/LightHitFeedback.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Mindloft::MiniGames::HideAndSeek {

void LightHitFeedback::Update() {
    const float dt = static_cast<float>(platform::Time::DeltaTime());
    if (pointLight) {
        pointLight->intensity -= dt * lightFadeSpeed;
    }
    // The age is tested before it grows, so the update that reaches the limit still returns and
    // the next one destroys the entity.
    if (timeAlive < timeToLive) {
        timeAlive += dt;
        return;
    }
    platform::Destroy(entity());
}

void LightHitFeedback::SetHitRing(int32_t ringIndex) {
    // Kept even when no ring has this index.
    hitRingIndex = ringIndex;
    if (ringIndex < 0 || static_cast<size_t>(ringIndex) >= lightCircles.size()) {
        return;
    }
    platform::Entity* ring = lightCircles[static_cast<size_t>(ringIndex)].Get();
    auto* renderer = ring ? ring->GetComponent<platform::Renderer>() : nullptr;
    if (!renderer) {
        return;
    }
    std::shared_ptr<platform::Material> material = renderer->GetMaterial();
    platform::Color color = material->GetColor("_Color");
    // An alpha of 0.4 becomes 0.6; a further call multiplies again.
    material->SetColor("_Color", color.WithAlpha(color.a * 1.5f));
}

}  // namespace Mindloft::MiniGames::HideAndSeek
