/*
 * Keeps a list of blend-shape weights and writes them to the renderer by position; storing comes
 * before applying, so weights set without a mesh are kept for a later Apply.
 */
#include "pet/rabbit/animal/BlendShape.h"

#include "platform/render/SkinnedMeshRenderer.h"

namespace FerroweAnimations {

void BlendShapeMesh::SetBlendShapes(std::span<const float> weights) {
    blendShapes.assign(weights.begin(), weights.end());
    Apply();
}

void BlendShapeMesh::Apply() const {
    if (!mesh) {
        return;
    }
    for (size_t i = 0; i < blendShapes.size(); ++i) {
        mesh->SetBlendShapeWeight(static_cast<int>(i), blendShapes[i]);
    }
}

void BlendShape::Awake() {
    for (const BlendShapeMesh& entry : Meshes) {
        entry.Apply();
    }
}

}  // namespace FerroweAnimations
