#include "games/boardgames/ConfettiColor.h"

#include "platform/core/Entity.h"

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
    _Renderer = entity()->GetComponent<ConfettiParticleSystem>();
    particleSystemRenderer = _Renderer;
    if (!particleSystemRenderer) {
        return;
    }
    ConfettiMaterial copy = confettiMaterial;
    copy.Color = RandomOpaqueColor();
    particleSystemRenderer->Material = copy;
}

}  // namespace tessel
