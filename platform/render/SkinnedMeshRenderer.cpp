/*
 * The bounds are the mesh's own; blend-shape weights do not change them.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/render/Mesh.h"

namespace platform {

Bounds SkinnedMeshRenderer::LocalBounds() const {
    return m_Mesh ? m_Mesh->GetBounds() : Bounds();
}

}  // namespace platform
