/*
 * Turns and re-centres the camera rig and computes poses relative to the user's head. The static
 * helpers reach the rig through the scene's controller and the eye camera through a per-device
 * cache, and give null or do nothing when there is no camera. Start restores the stored seated
 * mode through OriginResetPlayer, the same path that ChangeOriginType takes behind a fade, so
 * headset, user interface, listeners and settings change together.
 */
#include "app/rig/CameraController.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "app/fades/ViewFader.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/AnimatedSwitch.h"
#include "platform/ui/Toggle.h"

namespace tessel {

namespace {

// Drops pitch and roll by rebuilding the rotation from its y angle, which keeps a panel upright.
glm::quat YawOnly(glm::quat rotation) {
    glm::vec3 euler = platform::math::QuaternionToEuler(rotation);
    return platform::math::EulerToQuaternion({0, euler.y, 0});
}

}  // namespace

platform::Camera* CameraController::MainCamera() {
    // The reference also tests false once its camera is gone, so the search runs again after a rig
    // is replaced. Without a rig or an eye camera the platform's main camera is cached instead.
    if (!*_MainCamera) {
        platform::Camera* camera = nullptr;
        if (platform::Entity* rig = CameraContainer()) {
            if (platform::Entity* eye = rig->FindChild("TrackingSpace/CenterEyeAnchor")) {
                camera = eye->GetComponent<platform::Camera>();
            }
        }
        _MainCamera = platform::Ref<platform::Camera>(camera ? camera : platform::Camera::Main());
    }
    return _MainCamera->Get();
}

platform::Entity* CameraController::MainCameraObj() {
    platform::Camera* camera = MainCamera();
    return camera ? camera->entity() : nullptr;
}

platform::Entity* CameraController::CameraContainer() {
    CameraController* controller = Instance();
    return controller ? controller->entity() : nullptr;
}

platform::Ray CameraController::CameraRay() {
    platform::Entity* camera = MainCameraObj();
    // Without a camera the result is a default ray, not an error, so callers that must tell the
    // difference have to check MainCameraObj.
    return camera ? platform::Ray(camera->Position(), camera->Forward()) : platform::Ray();
}

void CameraController::Start() {
    platform::SettingsStore& settings = platform::SettingsStore::Of(*GetDevice());
    if (!settings.HasKey(SeatedMode)) {
        settings.SetInt(SeatedMode, 0);
    }
    int32_t seated = settings.GetInt(SeatedMode, 0);
    if (platform::ui::AnimatedSwitch* transition = seatedToggleTransition.Get()) {
        transition->Toggle();
    }
    if (platform::ui::Toggle* toggle = seatedToggle.Get()) {
        // Set without notification, so that showing the stored value is not taken for a change by
        // the user.
        toggle->SetIsOnWithoutNotify(seated == 1);
    }
    // Only 1 means seated. A stored 2, for example, gives the floor origin and is written back as
    // 0.
    OriginResetPlayer(seated == 1);
}

void CameraController::OriginResetPlayer(bool eyeLevel) {
    platform::Device* device = GetDevice();
    platform::HeadsetRuntime::Of(*device).SetTrackingOrigin(eyeLevel ? platform::TrackingOrigin::EyeLevel
                                                                     : platform::TrackingOrigin::FloorLevel);
    // The tracking origin is already switched here, so the position and the head-mounted panel are
    // reset against the new one.
    Seam<PositionControllerView>::Get().ResetPosition();
    Seam<HeadMountedUiView>::Get().ResetTransformImmediate();
    // Listeners run before the setting is written; one that reads SeatedMode from the store still
    // finds the old value.
    OnTrackingTypeChanged->Invoke(eyeLevel);
    platform::SettingsStore& settings = platform::SettingsStore::Of(*device);
    settings.SetInt(SeatedMode, eyeLevel ? 1 : 0);
    settings.Save();
}

void CameraController::ChangeOriginType(bool seated) {
    // The fader calls back later, when the controller may have been destroyed; the reference then
    // yields null and the reset is skipped.
    platform::Ref<CameraController> self(this);
    auto reset = [self, seated] {
        if (CameraController* controller = self.Get()) {
            controller->OriginResetPlayer(seated);
        }
    };
    if (ViewFader* fader = ViewFader::Instance()) {
        fader->ViewFadeInOut(0.1f, 0.1f, reset);
    } else {
        reset();
    }
}

void CameraController::TurnLeft() {
    entity()->Rotate({0, -kSnapTurnDegrees, 0}, platform::Space::Self);
    // Raised after the rotation, so listeners see the new heading.
    TurnAction->Invoke(false);
}

void CameraController::TurnRight() {
    entity()->Rotate({0, kSnapTurnDegrees, 0}, platform::Space::Self);
    TurnAction->Invoke(true);
}

void CameraController::ForceRotation(int32_t yaw) {
    entity()->SetRotation(platform::math::EulerToQuaternion({0, static_cast<float>(yaw), 0}));
    // Passes false whichever way the rig turned, so listeners cannot read a direction from a
    // forced rotation.
    TurnAction->Invoke(false);
}

void CameraController::PositionObjectInFrontOfCamera(platform::Entity* object, float distance) {
    platform::Entity* camera = MainCameraObj();
    if (!object || !camera) {
        return;
    }
    glm::vec3 eye = camera->Position();
    // Taking the heading from the yaw keeps the full distance when the user looks up or down. At
    // yaw 90 and distance 2 the sine is 1 and the cosine 0, so the object lands 2 along x; with
    // the forward vector at pitch 40 only about 1.53 would remain.
    float yaw = camera->EulerAngles().y * glm::pi<float>() / 180.0f;
    object->SetPosition({eye.x + std::sin(yaw) * distance, eye.y, eye.z + std::cos(yaw) * distance});
    // The direction runs from the eye to the object, so the object's forward axis points away from
    // the user.
    object->SetRotation(YawOnly(platform::math::LookRotation(object->Position() - eye)));
}

void CameraController::TurnObjectToFaceCamera(platform::Entity* object, bool yawOnly) {
    platform::Entity* camera = MainCameraObj();
    if (!object || !camera) {
        return;
    }
    glm::vec3 away = object->Position() - camera->Position();
    // An object exactly at the camera has no direction to look along, so it keeps its rotation and
    // only the angles below are cleared.
    if (away != glm::vec3(0)) {
        object->SetRotation(platform::math::LookRotation(away));
    }
    glm::vec3 euler = object->EulerAngles();
    // Roll is cleared in both modes. For an offset of (1, 1, 0) with yawOnly, the upward pitch is
    // dropped too and (0, 90, 0) remains.
    object->SetEulerAngles({yawOnly ? 0.0f : euler.x, euler.y, 0.0f});
}

}  // namespace tessel
