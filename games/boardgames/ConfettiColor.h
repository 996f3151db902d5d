#pragma once

#include <optional>
#include <random>

#include "games/boardgames/ConfettiParticleSystem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// Gives each confetti burst its own colour: when the particle object wakes, a copy of the material with a
// random opaque colour becomes the material of its particle renderer.
class ConfettiColor : public platform::Behaviour {
public:
    ConfettiMaterial confettiMaterial;

    // A random opaque colour: red, green and blue each uniform in 0..1, alpha 1.
    static platform::Color RandomOpaqueColor();

protected:
    void Awake() override;

private:
    ConfettiParticleSystem* _Renderer = nullptr;
    ConfettiParticleSystem* particleSystemRenderer = nullptr;

    static inline platform::PerDevice<std::optional<std::mt19937>> s_Random;
};

}  // namespace tessel
