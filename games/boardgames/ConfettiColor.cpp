/*
 * Tints a burst once as it wakes: the material is cloned, the clone gets a random colour and goes
 * to the particle renderer. The random generator is seeded on first use and kept per device for
 * later bursts.
 */
#include "games/boardgames/ConfettiColor.h"

#include "platform/core/Entity.h"
#include "platform/render/ParticleSystemRenderer.h"

namespace tessel {

platform::Color ConfettiColor::RandomOpaqueColor() {
    auto& random = s_Random.Get();
    if (!random) {
        random.emplace(std::random_device{}());
    }
    std::uniform_real_distribution<float> channel(0.0f, 1.0f);
    float r = channel(*random);
    float g = channel(*random);
    float b = channel(*random);
    return platform::Color(r, g, b, 1.0f);
}

void ConfettiColor::Awake() {
    _Renderer = entity()->GetComponent<platform::Renderer>();
    particleSystemRenderer = entity()->GetComponent<platform::ParticleSystemRenderer>();
    if (!particleSystemRenderer || !confettiMaterial) {
        return;
    }
    // Colouring a clone leaves confettiMaterial itself unchanged.
    std::shared_ptr<platform::Material> copy = confettiMaterial->Clone();
    copy->SetColor(RandomOpaqueColor());
    particleSystemRenderer->SetSharedMaterial(copy);
}

}  // namespace tessel
