#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"

namespace Mindloft::UI {

// A gaze crosshair that keeps its apparent size at any depth, with a line running half-way towards
// the active controller.
class Crosshair : public platform::Behaviour {
public:
    platform::Ref<platform::MeshRenderer> _mesh;
    platform::Ref<platform::LineRenderer> _line;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    glm::vec3 _initialScale{0.0f};
};

}  // namespace Mindloft::UI
