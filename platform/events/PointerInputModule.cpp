/*
 * Turns the hit under a pointer into enter, exit, press, click, drag, drop, hover and scroll calls
 * on entities. RayPointerInputModule::Process shows the order the steps need: set the ray, then
 * CastRay, UpdateRayPosition, ProcessPress, ProcessMove, ProcessDrag and ProcessScroll. The steps
 * share one PointerEventData per pointer id: CastRay stores the hit that picks the target,
 * UpdateRayPosition the position and delta that drags are measured by, and ProcessPress the press
 * and drag targets that last until the release. Handlers receive the same object, so a field must
 * be set before the call that is meant to see it.
 */
#include "platform/events/PointerInputModule.h"

#include <cmath>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/events/BaseRaycaster.h"
#include "platform/events/EventDispatch.h"
#include "platform/events/EventSystem.h"

namespace platform::events {
namespace {

// Tries b and its ancestors against a, then against a's parent and so on, so the first match is
// the nearest shared entity. If a is itself an ancestor of b the result is a. Null input or
// separate trees give null, which lets the callers' walks run up to the root.
Entity* CommonRoot(Entity* a, Entity* b) {
    for (Entity* x = a; x; x = x->Parent()) {
        for (Entity* y = b; y; y = y->Parent()) {
            if (x == y) {
                return x;
            }
        }
    }
    return nullptr;
}

std::optional<glm::vec2> PlanePoint(Entity* plane, const Ray& ray) {
    glm::vec3 normal = plane->Forward();
    float denominator = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::abs(denominator) < 1e-7f) {
        return std::nullopt;
    }
    // With the ray from the origin along (0, 0, 1) and a plane at z = 2 facing the same way, this
    // is 2 / 1 = 2. A plane facing the other way flips both signs and gives 2 again. A negative
    // result means the plane lies behind the ray.
    float distance = glm::dot(plane->Position() - ray.origin, normal) / denominator;
    if (distance < 0) {
        return std::nullopt;
    }
    // In the plane's local space the crossing has z = 0, so x and y are enough.
    return glm::vec2(plane->InverseTransformPoint(ray.GetPoint(distance)));
}

}  // namespace

PointerEventData& PointerInputModule::GetPointerData(int pointerId) {
    // The lookup inserts an empty slot for a new id, which is filled just below. Later calls
    // return the same object, so press and hover state carries over from frame to frame.
    auto& slot = m_Pointers[pointerId];
    if (!slot) {
        slot = std::make_unique<PointerEventData>(GetEventSystem());
        slot->pointerId = pointerId;
    }
    return *slot;
}

const PointerEventData* PointerInputModule::FindPointerData(int pointerId) const {
    auto it = m_Pointers.find(pointerId);
    return it == m_Pointers.end() ? nullptr : it->second.get();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : m_Pointers) {
        // A negative id asks about any pointer.
        if ((pointerId < 0 || id == pointerId) && data->pointerEnter) {
            return true;
        }
    }
    return false;
}

void PointerInputModule::DeactivateModule() {
    for (auto& [id, data] : m_Pointers) {
        // A null target sends the exits for the whole hovered list. The pointer entries stay in
        // the map.
        HandlePointerExitAndEnter(*data, nullptr);
    }
    if (EventSystem* system = GetEventSystem()) {
        system->SetSelectedGameObject(nullptr);
    }
}

RaycastResult PointerInputModule::ChooseFirstHit(std::vector<RaycastResult>& results) {
    for (const auto& r : results) {
        if (r.IsValid()) {
            return r;
        }
    }
    // A default result has no entity and no module, so IsValid() is false and callers read it as
    // hitting nothing.
    return {};
}

void PointerInputModule::CastRay(PointerEventData& eventData) {
    if (EventSystem* system = GetEventSystem()) {
        system->RaycastAll(eventData, m_RaycastCache);
    } else {
        m_RaycastCache.clear();
    }
    eventData.pointerCurrentRaycast = ChooseFirstHit(m_RaycastCache);
    // Emptied once the hit is copied out, so that no refs or module pointers linger, while the
    // vector keeps its storage for the next cast.
    m_RaycastCache.clear();
}

void PointerInputModule::UpdateRayPosition(PointerEventData& eventData, bool pressed) {
    // While the press is held the plane stays the one chosen at its start, so a drag that leaves
    // the canvas is still measured in the same units. Otherwise it is chosen afresh from the
    // current hit, and stays empty if that hit is not on a single canvas.
    if (!pressed || !m_PositionPlane) {
        m_PositionPlane = nullptr;
        const RaycastResult& hit = eventData.pointerCurrentRaycast;
        if (hit.IsValid() && hit.module->HitsOneCanvas()) {
            m_PositionPlane = hit.module->entity();
        }
    }
    glm::vec2 previous = eventData.position;
    if (Entity* plane = m_PositionPlane.Get()) {
        // Without a crossing the old position stays and delta comes out as zero, so the pointer
        // counts as not moving.
        if (auto point = PlanePoint(plane, eventData.ray)) {
            eventData.position = *point;
        }
    }
    eventData.delta = eventData.position - previous;
}

void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& eventData, Entity* newEnter) {
    // With either end missing there is no common ancestor to spare, so the whole hovered list is
    // exited. This also clears entries left behind when pointerEnter has become empty.
    if (!newEnter || !eventData.pointerEnter) {
        // Walks a copy, because handlers are given eventData and could change the list during the
        // loop.
        auto hovered = eventData.hovered;
        for (const auto& h : hovered) {
            if (Entity* e = h.Get()) {
                dispatch::Send<PointerExitHandler>(
                    e, [&](PointerExitHandler& x) { x.OnPointerExit(eventData); });
            }
        }
        eventData.hovered.clear();
        if (!newEnter) {
            eventData.pointerEnter = nullptr;
            return;
        }
    }
    if (eventData.pointerEnter.Get() == newEnter) {
        return;
    }
    // Moving from button A to its sibling B under panel P gives P here: A is exited, B is entered,
    // and P stays hovered without any call.
    Entity* common = CommonRoot(eventData.pointerEnter.Get(), newEnter);
    for (Entity* t = eventData.pointerEnter.Get(); t && t != common; t = t->Parent()) {
        dispatch::Send<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.OnPointerExit(eventData); });
        std::erase_if(eventData.hovered, [t](const Ref<Entity>& h) { return h.Raw() == t; });
    }
    // Exit handlers still see the old object in pointerEnter, enter handlers already see the new
    // one.
    eventData.pointerEnter = newEnter;
    for (Entity* t = newEnter; t && t != common; t = t->Parent()) {
        dispatch::Send<PointerEnterHandler>(t, [&](PointerEnterHandler& x) { x.OnPointerEnter(eventData); });
        eventData.hovered.emplace_back(t);
    }
}

// The press and release parts are independent, so a call with both flags set runs a full press
// followed by its release.
void PointerInputModule::ProcessPress(PointerEventData& eventData, bool pressedThisFrame,
                                      bool releasedThisFrame) {
    Entity* current = eventData.pointerCurrentRaycast.entity.Get();
    if (pressedThisFrame) {
        eventData.eligibleForClick = true;
        // The jump to the press position is no drag movement. With a zero delta ProcessDrag
        // returns early, so no drag begins on the press frame.
        eventData.delta = glm::vec2(0);
        eventData.dragging = false;
        // Reset before OnInitializePotentialDrag below, whose handler may turn it off to let the
        // drag start on the first movement.
        eventData.useDragThreshold = true;
        eventData.pressPosition = eventData.position;
        eventData.pointerPressRaycast = eventData.pointerCurrentRaycast;

        if (EventSystem* system = GetEventSystem()) {
            Entity* selectable = dispatch::FindHandlerUpwards<SelectHandler>(current);
            // Pressing anything outside the selected object, empty space included, clears the
            // selection. Selecting the new object is left to the handlers.
            if (selectable != system->CurrentSelectedGameObject()) {
                system->SetSelectedGameObject(nullptr);
            }
        }
        // The target is entered before it receives the press.
        if (eventData.pointerEnter.Get() != current) {
            HandlePointerExitAndEnter(eventData, current);
        }
        Entity* pressed = dispatch::SendUpwards<PointerDownHandler>(
            current, [&](PointerDownHandler& h) { h.OnPointerDown(eventData); });
        if (!pressed) {
            pressed = dispatch::FindHandlerUpwards<PointerClickHandler>(current);
        }
        double now = Time::UnscaledTime();
        // On one target, with presses at 1.0, 1.2 and 1.6 s, the counts are 1, 2 and 1: the gap of
        // 0.2 is under 0.3, the gap of 0.4 is not. Gaps run from press to press, and lastPress is
        // set at the release.
        if (pressed && pressed == eventData.lastPress.Get() && now - eventData.clickTime < kClickInterval) {
            ++eventData.clickCount;
        } else {
            eventData.clickCount = 1;
        }
        eventData.clickTime = now;
        eventData.pointerPress = pressed;
        eventData.rawPointerPress = current;
        eventData.pointerDrag = dispatch::FindHandlerUpwards<DragHandler>(current);
        if (Entity* drag = eventData.pointerDrag.Get()) {
            dispatch::Send<InitializePotentialDragHandler>(
                drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
        }
    }
    if (releasedThisFrame) {
        if (Entity* pressed = eventData.pointerPress.Get()) {
            dispatch::Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(eventData); });
        }
        // Looked up from the object now under the pointer, so pressing one child of a button and
        // releasing on another still clicks. If a different entity than the click handler took the
        // press, there is no click.
        Entity* clickHandler = dispatch::FindHandlerUpwards<PointerClickHandler>(current);
        Entity* pressed = eventData.pointerPress.Get();
        if (pressed && pressed == clickHandler && eventData.eligibleForClick) {
            OnClickHandled(eventData);
            dispatch::Send<PointerClickHandler>(pressed,
                                                [&](PointerClickHandler& h) { h.OnPointerClick(eventData); });
        } else if (eventData.pointerDrag && eventData.dragging) {
            // Sent before OnEndDrag and before pointerDrag is cleared, so the drop target can
            // still read what is being dragged.
            dispatch::SendUpwards<DropHandler>(current, [&](DropHandler& h) { h.OnDrop(eventData); });
        }
        eventData.eligibleForClick = false;
        eventData.lastPress = eventData.pointerPress;
        eventData.pointerPress = nullptr;
        eventData.rawPointerPress = nullptr;
        if (Entity* drag = eventData.pointerDrag.Get(); drag && eventData.dragging) {
            dispatch::Send<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(eventData); });
        }
        eventData.dragging = false;
        eventData.pointerDrag = nullptr;
        // A release over another object exits the full chain and enters the new one from scratch,
        // shared ancestors included.
        if (current != eventData.pointerEnter.Get()) {
            HandlePointerExitAndEnter(eventData, nullptr);
            HandlePointerExitAndEnter(eventData, current);
        }
    }
}

void PointerInputModule::ProcessMove(PointerEventData& eventData) {
    Entity* current = eventData.pointerCurrentRaycast.entity.Get();
    HandlePointerExitAndEnter(eventData, current);
    if (current) {
        glm::vec3 point = eventData.pointerCurrentRaycast.worldPosition;
        dispatch::SendUpwards<PointerHoverHandler>(
            current, [&](PointerHoverHandler& h) { h.OnPointerHover(eventData, point); });
    }
}

bool PointerInputModule::ShouldStartDrag(glm::vec2 pressPosition, glm::vec2 position, float threshold,
                                         bool useThreshold) {
    if (!useThreshold) {
        return true;
    }
    glm::vec2 d = pressPosition - position;
    // Compares squares to spare the root: a move of (6, 8) against a threshold of 10 gives 100 >=
    // 100 and starts the drag.
    return glm::dot(d, d) >= threshold * threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& eventData) {
    Entity* drag = eventData.pointerDrag.Get();
    if (!eventData.IsPointerMoving() || !drag) {
        return;
    }
    EventSystem* system = GetEventSystem();
    float threshold = system ? static_cast<float>(system->PixelDragThreshold()) : 10.0f;
    if (!eventData.dragging &&
        ShouldStartDrag(eventData.pressPosition, eventData.position, threshold, eventData.useDragThreshold)) {
        dispatch::Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(eventData); });
        eventData.dragging = true;
    }
    if (!eventData.dragging) {
        return;
    }
    // When the drag belongs to another entity, such as a list around the pressed button, the
    // button gets its up call now. Clearing pointerPress keeps the release from sending a second
    // one.
    if (Entity* pressed = eventData.pointerPress.Get(); pressed != drag) {
        if (pressed) {
            dispatch::Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(eventData); });
        }
        eventData.eligibleForClick = false;
        eventData.pointerPress = nullptr;
        eventData.rawPointerPress = nullptr;
    }
    // Read again, since the handlers called above may have changed it.
    if (Entity* d = eventData.pointerDrag.Get()) {
        dispatch::Send<DragHandler>(d, [&](DragHandler& h) { h.OnDrag(eventData); });
    }
}

void PointerInputModule::ProcessScroll(PointerEventData& eventData) {
    if (!eventData.IsScrolling()) {
        return;
    }
    Entity* current = eventData.pointerCurrentRaycast.entity.Get();
    dispatch::SendUpwards<ScrollHandler>(current, [&](ScrollHandler& h) { h.OnScroll(eventData); });
}

void PointerInputModule::SendUpdateSelected() {
    EventSystem* system = GetEventSystem();
    Entity* selected = system ? system->CurrentSelectedGameObject() : nullptr;
    if (selected) {
        BaseEventData data(system);
        dispatch::Send<UpdateSelectedHandler>(selected,
                                              [&](UpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
}

void RayPointerInputModule::SetRay(glm::vec3 origin, glm::vec3 direction) {
    m_Ray = Ray(origin, direction);
}

void RayPointerInputModule::Process() {
    SendUpdateSelected();
    PointerEventData& data = GetPointerData(0);
    data.Reset();
    data.ray = m_Ray;
    data.scrollDelta = m_PendingScroll;
    // Consumed once, so scroll added between two frames is delivered in a single frame.
    m_PendingScroll = glm::vec2(0);
    CastRay(data);
    // False on the press frame, so the plane is taken from the hit under the press.
    UpdateRayPosition(data, m_Held && m_WasHeld);

    bool pressed = m_Held && !m_WasHeld;
    bool released = !m_Held && m_WasHeld;
    // Updated before any handler runs, so a handler that calls Press or Release produces its edge
    // in the next frame.
    m_WasHeld = m_Held;
    ProcessPress(data, pressed, released);
    ProcessMove(data);
    if (m_Held) {
        ProcessDrag(data);
    }
    ProcessScroll(data);
}

}  // namespace platform::events
