#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace tessel {

// A floating area label: while enabled it bobs up to local y 2 and back, and it keeps turning about
// the vertical axis to face the camera. Disabled, it goes back to where it stood.
class AreaCanvasController : public platform::Behaviour {
public:
    static constexpr float kBobHeight = 2.0f;
    static constexpr float kBobSeconds = 4.0f;

    // The main camera, and the label's local position, remembered at start.
    platform::Ref<platform::Entity> _camera;
    glm::vec3 _position{0.0f};

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void StartBobbing();

    platform::Tween m_Bob;
};

}  // namespace tessel
