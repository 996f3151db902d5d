/*
 * Turns taps and drags on the pad into OnSwipe calls with a direction and a speed. A press stores
 * the pointer, place and time that the matching release measures against.
 */
#include "pet/objects/LaunchPad.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Clock.h"
#include "platform/events/PointerEventData.h"
#include "platform/render/Camera.h"

namespace tessel {

void LaunchPad::OnPointerClick(platform::events::PointerEventData&) {
    if (!OnSwipe->Empty()) {
        OnSwipe->Invoke(glm::vec2(0.0f, 1.0f), kTapSpeed);
    }
}

void LaunchPad::OnPointerDown(platform::events::PointerEventData& eventData) {
    // The first finger down owns the gesture; others are ignored until it lifts.
    if (pointerId != DEFAULT_POINTER_ID) {
        return;
    }
    pointerId = eventData.pointerId;
    pointerDownPosition = eventData.position;
    pointerDownTime = platform::Time::Now();
}

void LaunchPad::OnPointerUp(platform::events::PointerEventData& eventData) {
    if (eventData.pointerId != pointerId) {
        return;
    }
    // Has to come before the resets, since it reads pointerDownTime.
    DetectSwipe(eventData.position);
    pointerId = DEFAULT_POINTER_ID;
    pointerDownTime = -1.0;
}

void LaunchPad::DetectSwipe(const glm::vec2& releasedAt) {
    platform::Camera* camera = platform::Camera::Main();
    if (OnSwipe->Empty() || !camera) {
        return;
    }
    glm::vec2 swipe =
        camera->ScreenToViewportPoint(releasedAt) - camera->ScreenToViewportPoint(pointerDownPosition);
    // Sideways movement is capped in proportion to the vertical, keeping its sign. A purely
    // horizontal drag has a cap of 0 and shrinks to nothing.
    const float widest = std::abs(swipe.y) * kSideways;
    if (std::abs(swipe.x) > widest) {
        swipe.x = std::copysign(widest, swipe.x);
    }
    const float length = glm::length(swipe);
    if (length <= minDistanceToCountSwipe) {
        return;
    }
    const double seconds = platform::Time::Now() - pointerDownTime;
    // A release at the same clock time as the press counts as fastest, avoiding a division by
    // zero.
    const float rate = seconds > 0.0 ? length / static_cast<float>(seconds) : kFastest;
    OnSwipe->Invoke(swipe, std::max(kSlowest, std::min(kFastest, rate)) / kSpeedScale);
}

}  // namespace tessel
