/*
 * Feeds interface events from a laser as if a pointer sat fixed at the centre of a hidden camera's
 * view. Each Process call moves that camera onto the laser, casts a ray along its forward axis and
 * turns the trigger's state into press, release, move and drag handling, then scrolls by the
 * thumbsticks. Start must have made the camera and SetController supplied the laser, or Process
 * returns early. The trigger state and the hit point are kept from one frame to the next.
 */
#include "app/input/LaserInputModule.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "app/input/UserInputController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/EventDispatch.h"
#include "platform/events/EventSystem.h"
#include "platform/events/PhysicsRaycaster.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/pointerkit/KitPointer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace tessel {

namespace {

using platform::events::PointerEventData;
namespace dispatch = platform::events::dispatch;

// Returns 0 to 180 degrees; (1,0,0) and (0,1,0) give 90. Vectors of almost no length give 0 rather
// than a division by nearly zero, and the clamp keeps rounding from pushing the cosine past 1,
// where acos returns NaN.
float AngleDegrees(glm::vec3 a, glm::vec3 b) {
    float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) {
        return 0;
    }
    float cosine = glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / glm::pi<float>();
}

// Trims the six decimals of to_string: 0.500000 becomes 0.5, and 0.000000 becomes "0." and then 0.
// The decimal point ends the trimming, so 10.000000 keeps the zero of its 10.
std::string FormatAxis(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

LaserInputModule* LaserInputModule::instance() {
    return _instance->Get();
}

void LaserInputModule::Awake() {
    if (*_instance && _instance->Raw() != this) {
        platform::Log::Warning("Several laser input modules exist; keeping the first");
        m_Duplicate = true;
        // The whole entity goes, not just this component. The flag is set beforehand so that
        // OnDestroy can tell a duplicate from the registered module.
        platform::DestroyImmediate(entity());
        return;
    }
    _instance = platform::Ref<LaserInputModule>(this);
}

void LaserInputModule::OnDestroy() {
    if (!m_Duplicate && _instance->Raw() == this) {
        _instance = platform::Ref<LaserInputModule>();
    }
}

void LaserInputModule::Start() {
    platform::Entity* helper = platform::Entity::Create("Helper Camera");
    auto* camera = helper->AddComponent<platform::Camera>();
    // The camera draws nothing: it is disabled and its culling mask is empty. It supplies the
    // position, direction and pixel size for the pointer event.
    camera->clearFlags = platform::CameraClearFlags::Nothing;
    camera->cullingMask = 0;
    camera->nearClipPlane = 0.01f;
    camera->SetEnabled(false);
    helper->AddComponent<platform::events::PhysicsRaycaster>();
    helperCamera = camera;
    for (platform::ui::Canvas* canvas : platform::FindAll<platform::ui::Canvas>(true)) {
        canvas->SetWorldCamera(camera);
    }
}

void LaserInputModule::SetController(platform::pointerkit::LaserPointer* laser) {
    controller = laser;
}

void LaserInputModule::RemoveController(platform::pointerkit::LaserPointer* laser) {
    if (controller.Raw() == laser) {
        controller = nullptr;
    }
}

void LaserInputModule::ActivateModule() {
    platform::events::EventSystem* system = GetEventSystem();
    if (!system) {
        return;
    }
    // Keeps an existing selection and falls back to the system's first object when there is none.
    platform::Entity* selected = system->CurrentSelectedGameObject();
    system->SetSelectedGameObject(selected ? selected : system->FirstSelectedGameObject());
}

void LaserInputModule::DeactivateModule() {
    if (platform::events::EventSystem* system = GetEventSystem()) {
        system->SetSelectedGameObject(nullptr);
    }
}

void LaserInputModule::Process() {
    platform::pointerkit::LaserPointer* laser = controller.Get();
    platform::Camera* camera = helperCamera.Get();
    if (!laser || !camera) {
        return;
    }
    // Must come before BuildPointerEvent, which takes its ray from this camera.
    camera->entity()->SetPositionAndRotation(laser->entity()->Position(), laser->entity()->Rotation());
    triggerPressed = platform::HeadsetRuntime::Of(*GetDevice()).GetKey(platform::KeyCode::Space);
    SendUpdateSelected();

    PointerEventData& data = BuildPointerEvent();
    // Press and Release react to changes of the trigger. Held for three frames, it gives one Press
    // in the first, a Drag call in all three and one Release in the frame after.
    if (triggerPressed && !triggerPressedLastFrame) {
        Press(data);
    } else if (!triggerPressed && triggerPressedLastFrame) {
        Release(data);
    }
    ProcessMove(data);
    if (triggerPressed) {
        Drag(data);
    }
    // Stored after the comparisons above; any earlier, no change would be seen.
    triggerPressedLastFrame = triggerPressed;

    glm::vec2 primary = *UserInputController::PrimaryThumbstick;
    glm::vec2 secondary = *UserInputController::SecondaryThumbstick;
    platform::Log::Debug("Primary thumb y " + FormatAxis(primary.y) + " secondary " +
                         FormatAxis(secondary.y));
    // BuildPointerEvent has set the delta to zero, so nothing builds up over frames. The sticks
    // add up: 0.5 and 0.25 with a multiplier of 2 give 1.5.
    data.scrollDelta.y += *UserInputController::ScrollMultiplier * (secondary.y + primary.y);
    Scroll(data);
}

PointerEventData& LaserInputModule::BuildPointerEvent() {
    PointerEventData& data = GetPointerData(0);
    m_HasData = true;
    data.Reset();
    platform::Camera* camera = helperCamera.Get();
    data.position = glm::vec2(camera->PixelWidth() / 2, camera->PixelHeight() / 2);
    data.scrollDelta = glm::vec2(0);
    data.ray = platform::Ray(camera->entity()->Position(), camera->entity()->Forward());
    if (platform::events::EventSystem* system = GetEventSystem()) {
        system->RaycastAll(data, m_RaycastCache);
    } else {
        m_RaycastCache.clear();
    }
    data.pointerCurrentRaycast =
        m_RaycastCache.empty() ? platform::events::RaycastResult{} : m_RaycastCache.front();
    glm::vec3 hitPoint =
        camera->entity()->Position() + camera->entity()->Forward() * data.pointerCurrentRaycast.distance;
    // Movement is an angle in degrees between the last two hit points, taken as vectors from the
    // world origin. It is never negative, so Drag can add it up.
    data.delta = glm::vec2(AngleDegrees(hitPoint, lastRaycastHitPoint), 0);
    lastRaycastHitPoint = hitPoint;
    m_RaycastCache.clear();
    return data;
}

void LaserInputModule::Press(PointerEventData& data) {
    pressedDistance = 0;
    ProcessPress(data, true, false);
}

void LaserInputModule::Release(PointerEventData& data) {
    ProcessPress(data, false, true);
    pressedDistance = 0;
    // A null target ends the current hover; ProcessMove, next in the same frame, then works it out
    // afresh.
    HandlePointerExitAndEnter(data, nullptr);
}

void LaserInputModule::Drag(PointerEventData& data) {
    platform::Entity* target = data.pointerDrag.Get();
    if (!data.IsPointerMoving() || !target) {
        return;
    }
    // A drag begins once the summed movement reaches the threshold. With a threshold of 10 and
    // steps of 4, the sums 4 and 8 return early and 12 sends OnBeginDrag. Targets without
    // useDragThreshold start at the first movement.
    if (!data.dragging) {
        pressedDistance += data.delta.x;
        platform::events::EventSystem* system = GetEventSystem();
        float threshold = system ? static_cast<float>(system->PixelDragThreshold()) : 10.0f;
        if (data.useDragThreshold && pressedDistance < threshold) {
            return;
        }
        dispatch::Send<platform::events::BeginDragHandler>(
            target, [&](platform::events::BeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // When the dragged object is not the pressed one, the press is called off: the pressed object
    // gets its pointer-up and the click is dropped, so dragging a list by one of its buttons does
    // not click the button.
    if (platform::Entity* pressed = data.pointerPress.Get(); pressed != target) {
        if (pressed) {
            dispatch::Send<platform::events::PointerUpHandler>(
                pressed, [&](platform::events::PointerUpHandler& h) { h.OnPointerUp(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have changed or destroyed the target.
    if (platform::Entity* drag = data.pointerDrag.Get()) {
        dispatch::Send<platform::events::DragHandler>(
            drag, [&](platform::events::DragHandler& h) { h.OnDrag(data); });
    }
}

void LaserInputModule::Scroll(PointerEventData& data) {
    if (std::abs(data.scrollDelta.x) < 1e-6f && std::abs(data.scrollDelta.y) < 1e-6f) {
        return;
    }
    ProcessScroll(data);
}

}  // namespace tessel
