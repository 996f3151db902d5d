/*
 * Supplies the rays and the hover and drag state that other code asks of the pointer, and passes
 * the mouse position to the kit's pointer. The helper and the kit's input module are kept as
 * references per device, and an empty reference is looked up again on the next request. A missing
 * module or pointer event counts as no hover and no drag. When no pointer exists, GetRay falls
 * back to the camera.
 */
#include "app/input/RaycastHelper.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "app/input/PointerRules.h"
#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/pointerkit/KitInputModule.h"
#include "platform/render/Camera.h"

namespace tessel {

using platform::pointerkit::KitInputModule;
using platform::pointerkit::KitPointer;

RaycastHelper* RaycastHelper::singleton() {
    // The search covers a request made before Awake has stored the instance.
    if (!*_singleton) {
        _singleton = platform::Ref<RaycastHelper>(platform::FindFirst<RaycastHelper>());
    }
    return _singleton->Get();
}

KitInputModule* RaycastHelper::InputModule() {
    if (!*gModule) {
        gModule = platform::Ref<KitInputModule>(KitInputModule::Instance());
    }
    return gModule->Get();
}

void RaycastHelper::Awake() {
    // Copied once, so a later change of m_UseMouse does not reach the static value.
    UseMouse = m_UseMouse;
    _singleton = platform::Ref<RaycastHelper>(this);
    PointerRules::Install();
}

void RaycastHelper::Update() {
    if (!*UseMouse) {
        return;
    }
    glm::vec2 mouse = platform::HeadsetRuntime::Of(*GetDevice()).MousePosition();
    if (KitInputModule* module = InputModule()) {
        if (KitPointer* pointer = module->ActivePointer()) {
            pointer->mousePosition = mouse;
        }
    }
}

void RaycastHelper::LateUpdate() {
    KitInputModule* module = InputModule();
    const platform::events::PointerEventData* data = module ? module->CurrentPointerEventData() : nullptr;
    platform::Entity* entered = data ? data->pointerEnter.Get() : nullptr;
    // Returning while the hovered object is unchanged limits the log to changes. A move from one
    // object straight to another logs the exit before the enter.
    if (entered == m_LoggedEnter.Get()) {
        return;
    }
    if (platform::Entity* left = m_LoggedEnter.Get()) {
        platform::Log::Info("Pointer exit " + left->Name());
    }
    if (entered) {
        platform::Log::Info("Pointer enter " + entered->Name());
    }
    m_LoggedEnter = entered;
}

platform::Ray RaycastHelper::GetRay() {
    KitInputModule* module = InputModule();
    // KitPointer::Current() is asked only when there is no module; a module without an active
    // pointer leads to the camera ray below.
    KitPointer* pointer = module ? module->ActivePointer() : KitPointer::Current();
    if (!pointer) {
        return CameraController::CameraRay();
    }
    platform::Ray ray;
    // The mouse ray needs the pointer's event camera; without one the pointer's own ray is used
    // even in mouse mode.
    if (*UseMouse && pointer->eventCamera) {
        glm::vec2 mouse = platform::HeadsetRuntime::Current().MousePosition();
        ray = pointer->eventCamera->ScreenPointToRay(mouse);
    } else {
        ray = pointer->GetRay();
    }
    return platform::Ray(ray.origin, ray.direction);
}

platform::Ray RaycastHelper::GetDirectRay() const {
    const platform::Entity* source = rayTransform.Get();
    // The helper's own entity is the last resort, so source is set by the time it is read.
    if (!source) {
        KitInputModule* module = InputModule();
        KitPointer* pointer = module ? module->ActivePointer() : nullptr;
        source = pointer ? pointer->entity() : entity();
    }
    return platform::Ray(source->Position(), source->Forward());
}

platform::Ray RaycastHelper::GetCameraRay() const {
    platform::Device* device = GetDevice();
    bool editor = device && device->Application().isEditor;
    platform::Camera* camera = CameraController::MainCamera();
    if (editor && camera && PlatformController::HeadsetType() != 8) {
        return camera->ScreenPointToRay(platform::HeadsetRuntime::Of(*device).MousePosition());
    }
    return CameraController::CameraRay();
}

void RaycastHelper::PositionObjectInFrontOfRaySource(platform::Entity* object, float distance) const {
    const platform::Entity* source = rayTransform ? rayTransform.Get() : entity();
    if (!object) {
        return;
    }
    glm::vec3 origin = source->Position();
    float yaw = source->EulerAngles().y * glm::pi<float>() / 180.0f;
    // Only the yaw of the source is used, so looking up or down does not raise or lower the
    // object. With yaw 90 and distance 2 the offset is (2, 0, 0).
    object->SetPosition(origin + glm::vec3(std::sin(yaw) * distance, 0, std::cos(yaw) * distance));
    // The object's forward points away from the source, and just the yaw is kept, so it stands
    // upright.
    glm::vec3 euler =
        platform::math::QuaternionToEuler(platform::math::LookRotation(object->Position() - origin));
    object->SetRotation(platform::math::EulerToQuaternion({0, euler.y, 0}));
}

bool RaycastHelper::IsPointerOverUIObject() {
    KitInputModule* module = InputModule();
    const platform::events::PointerEventData* data = module ? module->CurrentPointerEventData() : nullptr;
    return data && data->pointerEnter;
}

bool RaycastHelper::IsDragging() {
    KitInputModule* module = InputModule();
    const platform::events::PointerEventData* data = module ? module->CurrentPointerEventData() : nullptr;
    return data && data->dragging;
}

}  // namespace tessel
