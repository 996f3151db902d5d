#pragma once

#include <cstdint>

#include "app/SceneSingleton.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/math/Ray.h"

namespace platform {
class Camera;
class Entity;
namespace ui {
class Toggle;
class AnimatedSwitch;
}  // namespace ui
}  // namespace platform

namespace tessel {

// Sits on the root of the camera rig (the container that moves and turns with the user): the main
// camera, the gaze ray, snap turns, the seated or standing tracking origin kept in the settings
// store, and the rules that put panels in front of the user facing them.
class CameraController : public SceneSingleton<CameraController> {
public:
    // Settings key: 1 seated (eye-level origin), 0 standing (floor-level origin).
    static constexpr const char* SeatedMode = "SeatedMode";
    static constexpr float kSnapTurnDegrees = 22.5f;

    static inline platform::PerDevice<platform::Ref<platform::Camera>> _MainCamera;
    // After every snap turn or forced rotation; true for a turn to the right.
    static inline platform::PerDevice<platform::Event<bool>> TurnAction;
    // When the origin is reset; true for eye level.
    static inline platform::PerDevice<platform::Event<bool>> OnTrackingTypeChanged;

    platform::Ref<platform::ui::Toggle> seatedToggle;
    platform::Ref<platform::ui::AnimatedSwitch> seatedToggleTransition;

    // The camera at "TrackingSpace/CenterEyeAnchor" under the rig, cached until it is removed.
    static platform::Camera* MainCamera();
    static platform::Entity* MainCameraObj();
    // The rig root (the object of the scene's camera controller).
    static platform::Entity* CameraContainer();
    // From the main camera along its forward direction.
    static platform::Ray CameraRay();

    void TurnLeft();
    void TurnRight();
    // Sets the rig's world rotation to this yaw, without pitch or roll.
    void ForceRotation(int32_t yaw);
    // A short dip to black during which the origin is reset.
    void ChangeOriginType(bool seated);
    void OriginResetPlayer(bool eyeLevel);

    // On the camera's horizontal heading at eye height, `distance` away, upright and facing the user.
    static void PositionObjectInFrontOfCamera(platform::Entity* object, float distance);
    // Turns the object's forward axis away from the camera (yaw only, or yaw and pitch).
    static void TurnObjectToFaceCamera(platform::Entity* object, bool yawOnly);

protected:
    void Start() override;
};

}  // namespace tessel
