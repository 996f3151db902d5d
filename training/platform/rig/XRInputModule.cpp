/*
 * Turns the active controller's ray, trigger and stick into UI events. Process refreshes the hit
 * under the screen centre each frame, and the input methods work from that stored hit. PointerDown
 * remembers the pressed object and leaves the click to the end of the frame, PointerHold drags
 * that object, and PointerUp forgets it. Trigger and stick events go through Send, which offers
 * them to the target and then to its ancestors.
 */
#include "training/platform/rig/XRInputModule.h"

#include <cstdlib>

#include "platform/events/BaseRaycaster.h"
#include "platform/events/EventDispatch.h"
#include "platform/events/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"

namespace Mindloft {

using namespace platform::events;

namespace {

// The direction of a stick vector; a dead zone of 0 makes every vector but (0, 0) count.
MoveDirection DirectionOf(glm::vec2 vector) {
    if (vector == glm::vec2(0.0f)) {
        return MoveDirection::None;
    }
    // The larger part wins and a tie counts as vertical: (-0.8, 0.1) is Left, (0.5, 0.5) is Up.
    if (std::abs(vector.x) > std::abs(vector.y)) {
        return vector.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    }
    return vector.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

glm::vec2 ScreenCentre() {
    platform::Camera* main = platform::Camera::Main();
    // Without a main camera a 1280 by 720 screen is assumed, which gives (640, 360).
    const int32_t width = main ? main->ScreenWidth() : 1280;
    const int32_t height = main ? main->ScreenHeight() : 720;
    return glm::vec2(static_cast<float>(width / 2), static_cast<float>(height / 2));
}

}  // namespace

void XRInputModule::Process() {
    if (EventSystem* system = GetEventSystem(); system && system->CurrentSelectedGameObject()) {
        SendUpdateSelected();
    }
    // Made on the first frame and reused afterwards; until then CurrentObject returns null and
    // presses are ignored.
    if (!_pointerEventData) {
        _pointerEventData = std::make_unique<PointerEventData>(GetEventSystem());
    }
    PointerEventData& data = *_pointerEventData;
    data.Reset();
    data.delta = glm::vec2(0.0f);
    data.position = ScreenCentre();
    data.scrollDelta = glm::vec2(0.0f);
    RaycastAtScreenCentre(data);
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.entity.Get());
}

// Each raycaster is asked along the centre of its own event camera's view, which is where the active
// controller's ray meets its canvas.
void XRInputModule::RaycastAtScreenCentre(PointerEventData& data) {
    m_Results.clear();
    platform::Camera* rayCamera = nullptr;  // the canvases mostly share one camera: its ray is reused
    for (BaseRaycaster* raycaster : BaseRaycaster::AllEnabled()) {
        platform::Camera* camera = raycaster->GetEventCamera();
        if (!camera) {
            continue;
        }
        // Only the previous camera is remembered, so cameras in the order A, A, B, A need three
        // rays.
        if (camera != rayCamera) {
            data.ray = camera->ScreenPointToRay(data.position);
            rayCamera = camera;
        }
        raycaster->Raycast(data, m_Results);
    }
    EventSystem::SortResults(m_Results);
    // Emptied first, so a frame without a valid hit does not keep the last one and CurrentObject
    // becomes null.
    data.pointerCurrentRaycast = RaycastResult{};
    for (const RaycastResult& result : m_Results) {
        if (result.IsValid()) {
            data.pointerCurrentRaycast = result;
            break;
        }
    }
    m_Results.clear();
}

platform::Entity* XRInputModule::CurrentObject() const {
    return _pointerEventData ? _pointerEventData->pointerCurrentRaycast.entity.Get() : nullptr;
}

void XRInputModule::PointerDown() {
    platform::Entity* current = CurrentObject();
    if (!current) {
        return;
    }
    _downObject = platform::Ref<platform::Entity>(current);
    // The routine reads _downObject again when it resumes, so a PointerUp before the end of the
    // frame cancels the click.
    StartRoutine(RunDefaultEventsAtEndOfFrame());
}

platform::Routine XRInputModule::RunDefaultEventsAtEndOfFrame() {
    co_await platform::EndOfFrame();
    RunDefaultEvents();
}

// The component tests look at the pressed object; the events go to the current hit.
void XRInputModule::RunDefaultEvents() {
    platform::Entity* pressed = _downObject.Get();
    if (!pressed) {
        return;
    }
    // Each test returns only if someone took the event. A Button whose Submit finds no handler
    // goes on through the other tests and ends with the pointer-up below.
    if (pressed->GetComponent<platform::ui::Button>() && ExecuteEvent(EventKind::Submit)) {
        return;
    }
    if (pressed->GetComponent<platform::ui::InputField>() && ExecuteEvent(EventKind::PointerDown)) {
        return;
    }
    if (pressed->GetComponent<platform::ui::Toggle>() && ExecuteEvent(EventKind::Submit)) {
        return;
    }
    ExecuteEvent(EventKind::PointerUp);
}

void XRInputModule::PointerHold() {
    platform::Entity* down = _downObject.Get();
    if (!down || !_pointerEventData) {
        return;
    }
    PointerEventData& data = *_pointerEventData;
    // Overwritten on every call, so the press raycast follows the ray instead of keeping the point
    // where the press began.
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    if (auto* scrollView = down->GetComponent<platform::ui::ScrollRect>()) {
        ExecuteScrollviewEvent(*scrollView, data, EventKind::Drag);
        return;
    }
    // The target is the pressed object, so it goes on receiving drags after the ray has left it.
    Send(down, data, EventKind::Drag);
}

void XRInputModule::PointerUp() {
    _downObject = platform::Ref<platform::Entity>();
}

void XRInputModule::Input2d(glm::vec2 vector) {
    platform::Entity* current = CurrentObject();
    if (!current) {
        return;
    }
    // A non-null CurrentObject implies that the event data exists, so no separate check is needed.
    PointerEventData& data = *_pointerEventData;
    // Carries the stick for both outcomes: scroll handlers read it directly, and Send derives the
    // move direction from it. Process sets it back to zero on the next frame.
    data.scrollDelta = vector;
    if (auto* scrollView = current->GetComponent<platform::ui::ScrollRect>()) {
        ExecuteScrollviewEvent(*scrollView, data, EventKind::Scroll);
        return;
    }
    bool hasScrollbar = current->GetComponent<platform::ui::Scrollbar>() != nullptr;
    // Looks at the grandparent only; a Scrollbar on the direct parent does not count.
    if (!hasScrollbar && current->Parent() && current->Parent()->Parent()) {
        hasScrollbar = current->Parent()->Parent()->GetComponent<platform::ui::Scrollbar>() != nullptr;
    }
    if (hasScrollbar) {
        Send(current, data, EventKind::Scroll);
        return;
    }
    Send(current, data, EventKind::Move);
}

bool XRInputModule::ExecuteEvent(EventKind kind) {
    platform::Entity* current = CurrentObject();
    if (!current) {
        return false;
    }
    const bool taken = Send(current, *_pointerEventData, kind);
    if (taken) {
        if (EventSystem* system = GetEventSystem()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    return taken;
}

void XRInputModule::ExecuteScrollviewEvent(platform::ui::ScrollRect& scrollView, PointerEventData& data,
                                           EventKind kind) {
    // Both scrollbars get the event if both exist, and whether either took it is not reported.
    if (platform::ui::Scrollbar* horizontal = scrollView.HorizontalScrollbar()) {
        Send(horizontal->entity(), data, kind);
    }
    if (platform::ui::Scrollbar* vertical = scrollView.VerticalScrollbar()) {
        Send(vertical->entity(), data, kind);
    }
}

bool XRInputModule::Send(platform::Entity* target, PointerEventData& data, EventKind kind) {
    switch (kind) {
        case EventKind::Submit:
            return dispatch::SendUpwards<SubmitHandler>(target, [&](SubmitHandler& h) { h.OnSubmit(data); });
        case EventKind::PointerDown:
            return dispatch::SendUpwards<PointerDownHandler>(
                target, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
        case EventKind::PointerUp:
            return dispatch::SendUpwards<PointerUpHandler>(target,
                                                           [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        case EventKind::Drag:
            return dispatch::SendUpwards<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(data); });
        case EventKind::Scroll:
            return dispatch::SendUpwards<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(data); });
        case EventKind::Move: {
            // Move handlers take axis data, built here from scrollDelta. A Move sent through
            // ExecuteEvent before Input2d has run in that frame therefore has a zero vector and
            // direction None.
            AxisEventData move(GetEventSystem());
            move.moveVector = data.scrollDelta;
            move.moveDir = DirectionOf(data.scrollDelta);
            return dispatch::SendUpwards<MoveHandler>(target, [&](MoveHandler& h) { h.OnMove(move); });
        }
        case EventKind::UpdateSelected:
            return dispatch::SendUpwards<UpdateSelectedHandler>(
                target, [&](UpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
    // Reached only by a value outside the enum, since each enumerator returns from its own case.
    return false;
}

}  // namespace Mindloft
