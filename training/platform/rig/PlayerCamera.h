#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace tessel {

// The rig's headset camera. It tells listeners the user's head height once the headset reports one,
// and again whenever the user recentres; while the programme is paused it shows only the layer that
// stays visible ("Water").
class PlayerCamera : public platform::Behaviour {
public:
    platform::Ref<platform::Camera> _mainCamera;
    // (camera, the user's head height above the rig root)
    platform::Event<PlayerCamera*, float> DeviceRecentered;

    platform::Camera* MainCamera() const { return _mainCamera.Get(); }
    // The headset camera's world position (the camera's own entity without a camera).
    glm::vec3 Position() const;
    // Raises DeviceRecentered at once with the rig's current height.
    void ForceRecenter();
    virtual void Pause(bool pause);

    int32_t AlwaysVisibleLayer() const { return _alwaysVisibleLayer; }

protected:
    void Awake() override { DoAwake(); }
    void Start() override { DoStart(); }
    void Update() override { DoUpdate(); }

    virtual void DoAwake();
    virtual void DoStart() {}
    virtual void DoUpdate();
    // Raises DeviceRecentered with the rig's height; nothing without a rig.
    void RaiseRecentered();

    int32_t _alwaysVisibleLayer = 0;
    int32_t _uiLayer = 0;
};

// The cameras of the other headset families add nothing of their own.
class ViveCamera : public PlayerCamera {};
class XRSpaceCamera : public PlayerCamera {};

}  // namespace tessel
