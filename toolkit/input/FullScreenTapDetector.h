#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/events/EventHandlers.h"
#include "toolkit/util/Singleton.h"

namespace Kettleforge {

// Turns a tap or a press on a full-screen interface element into a point in the world, through
// the main camera (the screen point at depth 0).
class FullScreenTapDetector : public Singleton<FullScreenTapDetector>,
                              public platform::events::PointerClickHandler,
                              public platform::events::PointerDownHandler {
public:
    static inline platform::PerDevice<platform::Event<glm::vec3>> TapEvent;
    static inline platform::PerDevice<platform::Event<glm::vec3>> PointerDownEvent;

    void OnPointerClick(platform::events::PointerEventData& eventData) override;
    void OnPointerDown(platform::events::PointerEventData& eventData) override;

private:
    static std::optional<glm::vec3> WorldPoint(glm::vec2 screenPosition);
};

}  // namespace Kettleforge
