#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Renderer;
}

namespace tessel {

// Fits its own renderer's picture into its quad without stretching when it starts.
class PhotoFitter : public platform::Behaviour {
public:
    // Width / height of the quad in its own mesh units.
    float m_MeshAspectRatio = 1.0f;

    // The renderer's texture, cropped centred to the quad's shape (no rotation).
    static void SetTextureScale(platform::Renderer& renderer, float meshAspectRatio);

protected:
    void Start() override;
};

}  // namespace tessel
