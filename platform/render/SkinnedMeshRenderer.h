/*
 * Holds a shared mesh and a list of blend-shape weights that are set independently: assigning a
 * mesh leaves the count and the weights as they were.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class Mesh;

// A deformable mesh with blend-shape weights (0..100 each, by blend-shape index).
class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
    int BlendShapeCount() const { return m_BlendShapeCount; }
    // Keeps m_Weights exactly m_BlendShapeCount long, which the index checks below rely on.
    // Surviving weights are kept and new ones start at 0: going from 3 to 1 and back to 3 loses
    // the last two.
    void SetBlendShapeCount(int count) {
        m_BlendShapeCount = count < 0 ? 0 : count;
        m_Weights.resize(static_cast<size_t>(m_BlendShapeCount), 0.0f);
    }
    // Out-of-range indices read 0 and are ignored when set.
    float GetBlendShapeWeight(int index) const {
        return index >= 0 && index < m_BlendShapeCount ? m_Weights[static_cast<size_t>(index)] : 0.0f;
    }
    void SetBlendShapeWeight(int index, float weight) {
        if (index >= 0 && index < m_BlendShapeCount) {
            m_Weights[static_cast<size_t>(index)] = weight;
        }
    }

protected:
    Bounds LocalBounds() const override;

private:
    std::shared_ptr<Mesh> m_Mesh;
    int m_BlendShapeCount = 0;
    std::vector<float> m_Weights;
};

}  // namespace platform
