/*
 * Gives a mesh renderer the bounds of its MeshFilter's mesh, or default bounds without a filter or
 * mesh.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Entity.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace platform {

Bounds MeshRenderer::LocalBounds() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter && filter->SharedMesh() ? filter->SharedMesh()->GetBounds() : Bounds();
}

}  // namespace platform
