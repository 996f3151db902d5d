#pragma once

#include <span>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class SkinnedMeshRenderer;
}

namespace FerroweAnimations {

// One mesh whose blend shapes the animal varies, with the weights it shows (by blend-shape index).
struct BlendShapeMesh {
    platform::Ref<platform::SkinnedMeshRenderer> mesh;
    std::vector<float> blendShapes;

    // Keeps the weights and writes them into the mesh's renderer (weights beyond its shapes are kept
    // but shown nowhere).
    void SetBlendShapes(std::span<const float> weights);
    void Apply() const;
};

// The animal's blend-shape variations: a list of meshes, each taking a set of weights.
class BlendShape : public platform::Behaviour {
public:
    std::vector<BlendShapeMesh> Meshes;

protected:
    // The weights set in the template are shown from the start.
    void Awake() override;
};

}  // namespace FerroweAnimations
