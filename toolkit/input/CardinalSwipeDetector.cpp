/*
 * Follows one pointer from press to release and raises a swipe when the movement was long enough.
 * The press stores the pointer's id and position, and the release with the same id is measured
 * against them and frees the detector for the next pointer. The frame update runs down a timed
 * disable and, in the editor, reads the arrow keys.
 */
#include "toolkit/input/CardinalSwipeDetector.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/events/PointerEventData.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Camera.h"

namespace Kettleforge {

void CardinalSwipeDetector::Disable(float forTime) {
    isEnabled = false;
    // With 0 or less the countdown never runs, and the detector stays disabled until Enable is
    // called.
    reEnableInSeconds = forTime;
}

int32_t CardinalSwipeDetector::FrameCount() {
    CardinalSwipeDetector* detector = Instance();
    return detector ? detector->framecount : 0;
}

std::optional<glm::vec2> CardinalSwipeDetector::Classify(glm::vec2 delta, float screenWidth,
                                                         float minDistance) {
    if (screenWidth <= 0) {
        return std::nullopt;
    }
    // Both axes are measured against the width, so a swipe is as long up as it is across.
    glm::vec2 d = delta / screenWidth;
    // Movement exactly at the limit is not a swipe; one axis has to exceed it.
    if (std::abs(d.x) <= minDistance && std::abs(d.y) <= minDistance) {
        return std::nullopt;
    }
    // The longer axis wins and a tie counts as vertical. With a width of 1000 and a limit of 0.1,
    // a delta of (80, -150) becomes (0.08, -0.15) and gives (0, -1).
    if (std::abs(d.x) > std::abs(d.y)) {
        return glm::vec2(d.x > 0 ? 1.0f : -1.0f, 0.0f);
    }
    return glm::vec2(0.0f, d.y > 0 ? 1.0f : -1.0f);
}

void CardinalSwipeDetector::OnPointerDown(platform::events::PointerEventData& eventData) {
    // While one pointer is held, presses of others are ignored and cannot overwrite the start
    // position.
    if (pointerId != DEFAULT_POINTER_ID) {
        return;
    }
    pointerId = eventData.pointerId;
    pointerDownPosition = eventData.position;
    if (isEnabled) {
        TouchBegin->Invoke(eventData.position);
    }
}

void CardinalSwipeDetector::OnPointerUp(platform::events::PointerEventData& eventData) {
    if (eventData.pointerId != pointerId) {
        return;
    }
    EvaluateSwipe(eventData.position);
    // Done even when no swipe was raised; otherwise later presses would be turned away.
    pointerId = DEFAULT_POINTER_ID;
}

void CardinalSwipeDetector::EvaluateSwipe(glm::vec2 releasePosition) {
    if (SwipeEvent->Empty() || !isEnabled) {
        return;
    }
    // Without a main camera there is no screen to measure against.
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return;
    }
    if (auto swipe = Classify(releasePosition - pointerDownPosition,
                              static_cast<float>(camera->ScreenWidth()), minDistanceToCountSwipe)) {
        SwipeEvent->Invoke(*swipe);
    }
}

void CardinalSwipeDetector::Update() {
    ++framecount;
    // Runs before the keys are read, so an arrow key pressed in the frame that ends the pause
    // already counts.
    CountDownDisabledTime();
    RaiseEditorKeySwipes();
}

void CardinalSwipeDetector::CountDownDisabledTime() {
    if (isEnabled || reEnableInSeconds <= 0) {
        return;
    }
    // After Disable(0.5), frames of 0.2 seconds leave about 0.3, 0.1 and -0.1, so the third frame
    // enables the detector again.
    reEnableInSeconds -= static_cast<float>(platform::Time::DeltaTime());
    if (reEnableInSeconds <= 0) {
        isEnabled = true;
        reEnableInSeconds = 0;
    }
}

void CardinalSwipeDetector::RaiseEditorKeySwipes() {
    platform::Device* device = GetDevice();
    if (!device || !device->Application().isEditor || !isEnabled || SwipeEvent->Empty()) {
        return;
    }
    struct KeySwipe {
        platform::KeyCode key;
        glm::vec2 swipe;
    };
    static constexpr KeySwipe kKeys[] = {{platform::KeyCode::LeftArrow, {-1, 0}},
                                         {platform::KeyCode::RightArrow, {1, 0}},
                                         {platform::KeyCode::UpArrow, {0, 1}},
                                         {platform::KeyCode::DownArrow, {0, -1}}};
    const platform::HeadsetRuntime& input = platform::HeadsetRuntime::Of(*device);
    for (const KeySwipe& key : kKeys) {
        if (input.GetKeyDown(key.key)) {
            SwipeEvent->Invoke(key.swipe);
            // At most one swipe per frame: with several keys pressed at once, the first in the
            // table wins.
            return;
        }
    }
}

}  // namespace Kettleforge
