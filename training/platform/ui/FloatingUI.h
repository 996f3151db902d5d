#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {
class PlayerCamera;
}

namespace Mindloft::UI {

// A panel that floats in front of the user's head, facing them, and trails their head movements.
class FloatingUI : public platform::Behaviour {
public:
    bool _trackHeadMovement = true;
    float _offsetY = 0.0f;
    float _distanceToCamera = 2.6f;
    float _trackingVelocity = 2.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnDeviceRecentered(tessel::PlayerCamera* camera, float playerHeight);
    // Places the panel: at its target at once, or a step of the way towards it.
    void Place(bool immediate);

    platform::Ref<tessel::PlayerCamera> m_Listened;
    bool m_FollowRecentre = false;
};

}  // namespace Mindloft::UI
