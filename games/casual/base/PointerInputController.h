#pragma once

#include <glm/vec2.hpp>

#include "games/casual/base/InputController.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// Swipes on an interface area. Dragging raises Left or Right each time the pointer has moved
// moveThreshold units sideways since the last command; a click without such a drag raises Right or
// Left for more than swipeThreshold units sideways from the press, otherwise Down.
class PointerInputController : public InputController,
                               public platform::events::PointerDownHandler,
                               public platform::events::DragHandler,
                               public platform::events::PointerClickHandler {
public:
    float swipeThreshold = 20.0f;
    float moveThreshold = 80.0f;

    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    void OnDrag(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

private:
    bool m_Moved = false;
    glm::vec2 m_Remembered{0, 0};
    glm::vec2 m_Pressed{0, 0};
};

}  // namespace tessel
