#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {

// The mark a pointer puts where its ray hits, kept the same size on screen whatever the distance.
class PointerCrosshair : public platform::Behaviour {
public:
    platform::Ref<platform::MeshRenderer> _meshRenderer;
    float _scaleFactor = 1.0f;
    float _hitPointOffsetZ = 0.1f;

    // Places the mark at a hit point (nudged along world z), scaled by its distance from the camera and
    // turned towards it; a hit point of exactly (0, 0, 0) is ignored.
    void MoveToTarget(const glm::vec3& hitPoint, platform::Camera* camera);
    void Reset();
    void Enable(bool enable);
    bool IsEnabled() const { return Enabled(); }

protected:
    void Start() override;

private:
    glm::vec3 _scaleVector{0.0f};
};

}  // namespace tessel
