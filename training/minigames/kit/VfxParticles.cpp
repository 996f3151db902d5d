/*
 * Colours a particle system and its trails, and restarts or empties it. SetColor and Reset both
 * begin with SetMaterialsColor, so whichever runs first gives the renderer its own material
 * copies. Without a particle system they do nothing.
 */
#include "training/minigames/kit/VfxParticles.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystemRenderer.h"

namespace Mindloft::MiniGames::React {

void VfxParticles::SetMaterialsColor(const platform::Color& color) {
    if (!_particleSystem) {
        return;
    }
    // An empty _renderer marks that no copies exist yet. Once it is set, later calls skip the
    // cloning and recolour the same copies.
    if (!_renderer) {
        auto* renderer = _particleSystem->entity()->GetComponent<platform::ParticleSystemRenderer>();
        if (!renderer) {
            return;
        }
        _renderer = platform::Ref<platform::ParticleSystemRenderer>(renderer);
        if (std::shared_ptr<platform::Material> shared = renderer->SharedMaterial()) {
            renderer->SetSharedMaterial(shared->Clone());
        }
        if (renderer->trailMaterial) {
            renderer->trailMaterial = renderer->trailMaterial->Clone();
        }
    }
    // Read again from the renderer, so that the colour lands on the clone set above and not on the
    // template's material.
    if (std::shared_ptr<platform::Material> material = _renderer->SharedMaterial()) {
        material->SetColor("_Color", color);
    }
    if (_renderer->trailMaterial) {
        _renderer->trailMaterial->SetColor("_Color", color);
    }
}

void VfxParticles::SetColor(const platform::Color& color) {
    SetMaterialsColor(color);
    if (_particleSystem) {
        _particleSystem->Stop();
        _particleSystem->Play();
    }
}

void VfxParticles::Reset() {
    SetMaterialsColor(platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (_particleSystem) {
        _particleSystem->Stop();
        // Stopping is followed by clearing so that a reused effect doesn't show particles of its
        // last burst.
        _particleSystem->Clear();
    }
}

}  // namespace Mindloft::MiniGames::React
