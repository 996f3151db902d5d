/*
 * Turns the pointer's press, drag and click callbacks into Left, Right and Down events. A press
 * resets the shared state, a drag that raises an event sets the flag, and the click stays silent
 * when it finds that flag set.
 */
#include "games/casual/base/PointerInputController.h"

namespace tessel {

void PointerInputController::OnPointerDown(platform::events::PointerEventData& eventData) {
    m_Moved = false;
    m_Remembered = eventData.position;
    m_Pressed = eventData.position;
}

void PointerInputController::OnDrag(platform::events::PointerEventData& eventData) {
    const float moved = eventData.position.x - m_Remembered.x;
    if (moved >= moveThreshold) {
        Right->Invoke();
    } else if (moved <= -moveThreshold) {
        Left->Invoke();
    } else {
        return;
    }
    // Measuring anew from here lets one long drag count repeatedly: with a threshold of 80, a drag
    // from 0 to 85 and on to 165 raises Right twice.
    m_Remembered = eventData.position;
    m_Moved = true;
}

void PointerInputController::OnPointerClick(platform::events::PointerEventData& eventData) {
    if (m_Moved) {
        return;
    }
    const float moved = eventData.position.x - m_Pressed.x;
    if (moved > swipeThreshold) {
        Right->Invoke();
    } else if (moved < -swipeThreshold) {
        Left->Invoke();
    } else {
        Down->Invoke();
    }
}

}  // namespace tessel
