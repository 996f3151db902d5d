/*
 * The bounds are the sprite's unit size, flat in z; flips and pivot play no part.
 */
#include "platform/render/SpriteRenderer.h"

namespace platform {

Bounds SpriteRenderer::LocalBounds() const {
    if (!m_Sprite) {
        return Bounds();
    }
    glm::vec2 size = m_Sprite->UnitSize();
    return Bounds(glm::vec3(0.0f), glm::vec3(size, 0.0f));
}

}  // namespace platform
