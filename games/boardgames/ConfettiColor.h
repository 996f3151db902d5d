#pragma once

#include <memory>
#include <optional>
#include <random>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace platform {
class ParticleSystemRenderer;
class Renderer;
}  // namespace platform

namespace tessel {

// Gives each confetti burst its own colour: when the particle object wakes, a copy of the material with a
// random opaque colour becomes the material of its particle renderer.
class ConfettiColor : public platform::Behaviour {
public:
    std::shared_ptr<platform::Material> confettiMaterial;

    // A random opaque colour: red, green and blue each uniform in 0..1, alpha 1.
    static platform::Color RandomOpaqueColor();

protected:
    void Awake() override;

private:
    platform::Renderer* _Renderer = nullptr;
    platform::ParticleSystemRenderer* particleSystemRenderer = nullptr;

    static inline platform::PerDevice<std::optional<std::mt19937>> s_Random;
};

}  // namespace tessel
