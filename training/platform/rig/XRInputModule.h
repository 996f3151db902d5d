#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/events/PointerInputModule.h"

namespace platform::ui {
class ScrollRect;
}

namespace Mindloft {

// The UI input module of the training programme. Every canvas takes the active controller's
// interaction camera as its event camera, so the pointer always sits at the centre of the screen:
// hover follows the controller's ray, a trigger press clicks at once, holding drags and the stick
// scrolls or moves.
class XRInputModule : public platform::events::PointerInputModule {
public:
    enum class EventKind { Submit, PointerDown, PointerUp, Drag, Scroll, Move, UpdateSelected };

    void Process() override;

    void PointerDown();
    void PointerHold();
    void PointerUp();
    void Input2d(glm::vec2 vector);

    // The object of the last frame's hit; none before the first frame.
    platform::Entity* CurrentObject() const;
    platform::Entity* DownObject() const { return _downObject.Get(); }
    // Sends an event to the current hit's object, or the nearest ancestor that handles it; a taken
    // event clears the selection. False without a hit or when nobody took it.
    bool ExecuteEvent(EventKind kind);
    // Sends an event (bubbling) to a scroll view's horizontal scrollbar, then its vertical one.
    void ExecuteScrollviewEvent(platform::ui::ScrollRect& scrollView,
                                platform::events::PointerEventData& eventData, EventKind kind);

private:
    platform::Routine RunDefaultEventsAtEndOfFrame();
    void RunDefaultEvents();
    void RaycastAtScreenCentre(platform::events::PointerEventData& eventData);
    bool Send(platform::Entity* target, platform::events::PointerEventData& eventData, EventKind kind);

    std::unique_ptr<platform::events::PointerEventData> _pointerEventData;
    platform::Ref<platform::Entity> _downObject;
    std::vector<platform::events::RaycastResult> m_Results;
};

}  // namespace Mindloft
