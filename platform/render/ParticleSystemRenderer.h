#pragma once

#include "platform/render/Renderer.h"

namespace platform {

// Draws the particles of the entity's ParticleSystem with its material.
class ParticleSystemRenderer : public Renderer {};

}  // namespace platform
