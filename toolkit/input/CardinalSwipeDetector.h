#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/events/EventHandlers.h"
#include "toolkit/util/Singleton.h"

namespace Kettleforge {

// Turns a press-drag-release of one pointer on a full-screen interface element into one of four
// swipe directions: (1, 0), (-1, 0), (0, 1) or (0, -1). Listeners subscribe to the static
// notifications and need no reference to the detector. In the editor the arrow keys swipe too.
class CardinalSwipeDetector : public Singleton<CardinalSwipeDetector>,
                              public platform::events::PointerDownHandler,
                              public platform::events::PointerUpHandler {
public:
    static constexpr int32_t DEFAULT_POINTER_ID = -2;

    // Shortest movement, as a fraction of the screen width, that counts as a swipe.
    float minDistanceToCountSwipe = 0.1f;

    static inline platform::PerDevice<platform::Event<glm::vec2>> TouchBegin;
    // Declared for listeners that expect it; the detector never raises it.
    static inline platform::PerDevice<platform::Event<glm::vec2, glm::vec2>> TouchEnd;
    static inline platform::PerDevice<platform::Event<glm::vec2>> SwipeEvent;

    void Enable() { isEnabled = true; }
    // Raises nothing for `forTime` seconds of frame time; pointers are still tracked meanwhile.
    void Disable(float forTime);
    bool IsEnabled() const { return isEnabled; }
    int32_t TrackedPointerId() const { return pointerId; }
    // The single instance's frame counter (0 when there is none).
    static int32_t FrameCount();

    // The swipe of a movement `delta` in pixels on a screen `screenWidth` pixels wide, if it is one.
    static std::optional<glm::vec2> Classify(glm::vec2 delta, float screenWidth, float minDistance);

    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    void OnPointerUp(platform::events::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void EvaluateSwipe(glm::vec2 releasePosition);
    void RaiseEditorKeySwipes();
    void CountDownDisabledTime();

    glm::vec2 pointerDownPosition{0.0f};
    int32_t pointerId = DEFAULT_POINTER_ID;
    bool isEnabled = true;
    float reEnableInSeconds = 0;
    int32_t framecount = 0;
};

}  // namespace Kettleforge
