/*
 * Converts the screen position of a click or press to a world point and passes it to the listeners
 * of that gesture. Clicks and presses are handled independently, and nothing is raised without a
 * main camera.
 */
#include "toolkit/input/FullScreenTapDetector.h"

#include "platform/events/PointerEventData.h"
#include "platform/render/Camera.h"

namespace Kettleforge {

void FullScreenTapDetector::OnPointerClick(platform::events::PointerEventData& eventData) {
    // Tested first, so no camera lookup is made when nobody listens.
    if (TapEvent->Empty()) {
        return;
    }
    if (auto point = WorldPoint(eventData.position)) {
        TapEvent->Invoke(*point);
    }
}

void FullScreenTapDetector::OnPointerDown(platform::events::PointerEventData& eventData) {
    if (PointerDownEvent->Empty()) {
        return;
    }
    if (auto point = WorldPoint(eventData.position)) {
        PointerDownEvent->Invoke(*point);
    }
}

std::optional<glm::vec3> FullScreenTapDetector::WorldPoint(glm::vec2 screenPosition) {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    return camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
}

}  // namespace Kettleforge
