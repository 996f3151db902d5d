#pragma once

#include "platform/core/Ref.h"
#include "training/minigames/kit/VfxEffect.h"

namespace platform {
class ParticleSystem;
class ParticleSystemRenderer;
}  // namespace platform

namespace Mindloft::MiniGames::React {

// A coloured particle burst. Its first colouring gives its renderer copies of the materials, so the
// colour never reaches other objects made from the same template.
class VfxParticles : public VfxEffect {
public:
    platform::Ref<platform::ParticleSystem> _particleSystem;

    // "_Color" of the particle and trail materials, then the burst again from its start.
    void SetColor(const platform::Color& color) override;
    // White, stopped and without particles.
    void Reset() override;

private:
    void SetMaterialsColor(const platform::Color& color);

    platform::Ref<platform::ParticleSystemRenderer> _renderer;
};

}  // namespace Mindloft::MiniGames::React
