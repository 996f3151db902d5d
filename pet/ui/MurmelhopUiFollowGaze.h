#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

class CameraController;

// A panel that drifts after the user's heading: it closes part of the gap to a point `m_Radius`
// ahead of the camera and `m_TargetDistance` above it each frame, faces the camera by heading and
// pitch, and jumps there at once after every snap turn.
class MurmelhopUiFollowGaze : public platform::Behaviour {
public:
    static constexpr float kRadius = 0.935f;
    // The standalone headsets whose own camera turns with the head.
    static constexpr int32_t kStandaloneHeadset = 8;
    static constexpr int32_t kNewerStandaloneHeadset = 4101;

    platform::Ref<CameraController> _CameraController;
    platform::Ref<platform::Entity> _CameraTransform;
    float m_Radius = kRadius;
    // Metres above the camera (scene-set).
    float m_TargetDistance = 0.0f;
    // The fraction of the gap closed per second.
    float speed = 2.0f;

    glm::vec3 TargetPosition() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Snap(bool isRightTurn);

    platform::EventToken m_TurnToken{};
    bool m_Subscribed = false;
};

}  // namespace tessel
