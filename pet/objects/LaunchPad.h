#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// The phone's swipe surface: a tap throws straight up the screen gently; a swipe of one finger,
// kept within a cone about the vertical, throws along it as fast as it was drawn. Nothing listens
// to it in the headset.
class LaunchPad : public platform::Behaviour,
                  public platform::events::PointerClickHandler,
                  public platform::events::PointerDownHandler,
                  public platform::events::PointerUpHandler {
public:
    static constexpr int32_t DEFAULT_POINTER_ID = -2;
    static constexpr float kTapSpeed = 0.15f;
    static constexpr float kSideways = 0.5f;
    static constexpr float kSlowest = 0.1f;
    static constexpr float kFastest = 10.0f;
    static constexpr float kSpeedScale = 7.0f;

    // The swipe in viewport units and its speed.
    static inline platform::PerDevice<platform::Event<glm::vec2, float>> OnSwipe;

    glm::vec2 pointerDownPosition{0.0f};
    int32_t pointerId = DEFAULT_POINTER_ID;
    float minDistanceToCountSwipe = 0.05f;
    double pointerDownTime = -1.0;

    void OnPointerClick(platform::events::PointerEventData& eventData) override;
    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    void OnPointerUp(platform::events::PointerEventData& eventData) override;

private:
    void DetectSwipe(const glm::vec2& releasedAt);
};

}  // namespace tessel
