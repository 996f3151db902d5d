/*
 * Gives each event kind its own abstract class with a single callback, so a component takes part
 * in an event simply by inheriting the matching class. The dispatch helpers find these classes on
 * a component with dynamic_cast, and no registration is needed. The argument type follows the
 * event: pointer data for pointer and drag events, axis data for moves, base data for selection,
 * submit and cancel.
 */
#pragma once

#include <glm/glm.hpp>

#include "platform/events/PointerEventData.h"

namespace platform::events {

// The interfaces a component implements to receive pointer and navigation events. The event system
// looks for them on the hit object and then up its ancestors (see EventDispatch.h).
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    // Ancestors are told too: entering a child of a panel calls the child first, then the panel,
    // and moving on to a sibling child leaves the panel without an exit.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    // Inheriting this is enough to end the upward search of SendUpwards at this entity, even if
    // the body does nothing.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Every frame while the pointer stays on the object, with the world point where it meets it.
class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerHover(PointerEventData& eventData, glm::vec3 worldHitPoint) = 0;
};
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class UpdateSelectedHandler {
public:
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    // The event system already reports the new object as selected when this runs.
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    // The old object still counts as selected during this call, and a SetSelectedGameObject made
    // from here is ignored.
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class MoveHandler {
public:
    virtual ~MoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};
class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace platform::events
