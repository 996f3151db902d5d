#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace platform {

// Draws the particles of the entity's ParticleSystem with its material.
// Particles with trails draw them with the trail material.
class ParticleSystemRenderer : public Renderer {
public:
    std::shared_ptr<Material> trailMaterial;
};

}  // namespace platform
