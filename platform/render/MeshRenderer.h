#pragma once

#include "platform/render/Renderer.h"

namespace platform {

// Draws the mesh of the entity's MeshFilter.
class MeshRenderer : public Renderer {
protected:
    Bounds LocalBounds() const override;
};

}  // namespace platform
