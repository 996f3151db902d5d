/*
 * Keeps a shown value and a target, moves the first towards the second on fixed updates, and
 * spreads the shown value over the rings. SetFillPercent only sets the target and the pace; the
 * rings follow in FixedUpdate.
 */
#include "pet/phone/MultiStepConcentricMeter.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/ui/FillRing.h"

namespace tessel {
namespace {

constexpr float kNearlyThere = 1e-4f;

}  // namespace

void MultiStepConcentricMeter::OnEnable() {
    currentVisibleFillPercent = 0;
    targetFillPercent = 0;
    lerpDelta = 0;
    RedrawRings();
}

void MultiStepConcentricMeter::SetFillPercent(float value) {
    if (value == targetFillPercent) {
        return;
    }
    targetFillPercent = value;
    lerpDelta = 0;
    // Despite its name this acts as a duration, the seconds lerpDelta takes to reach 1: with the
    // default base, 2.5 for a move from 0 to 1 and 1.25 from 0.5 to 1.
    fillSpeed = std::abs(value - currentVisibleFillPercent) * baseFillSpeed;
}

void MultiStepConcentricMeter::FixedUpdate() {
    // Also keeps the division below from meeting a fillSpeed of 0, which results when a new target
    // equals the shown value.
    if (currentVisibleFillPercent == targetFillPercent) {
        return;
    }
    lerpDelta += static_cast<float>(platform::Time::FixedDeltaTime()) / fillSpeed;
    if (std::abs(currentVisibleFillPercent - targetFillPercent) < kNearlyThere || lerpDelta >= 1.0f) {
        currentVisibleFillPercent = targetFillPercent;
        lerpDelta = 0;
    } else {
        currentVisibleFillPercent += (targetFillPercent - currentVisibleFillPercent) * lerpDelta;
    }
    RedrawRings();
}

void MultiStepConcentricMeter::RedrawRings() {
    if (TrackingProgressTargets.empty()) {
        return;
    }
    const float step = 1.0f / static_cast<float>(TrackingProgressTargets.size());
    for (size_t j = 0; j < TrackingProgressTargets.size(); ++j) {
        platform::ui::FillRing* ring = TrackingProgressTargets[j].Get();
        if (!ring) {
            continue;
        }
        const float upper = step * static_cast<float>(j + 1);
        int32_t percent = 0;
        // With four rings and 0.375 shown, the first ring is full, the second ends at 0.5 and gets
        // (1 - 0.125 / 0.25) * 100 = 50, and the others stay at 0.
        if (currentVisibleFillPercent >= upper) {
            percent = 100;
        } else if (currentVisibleFillPercent > upper - step) {
            percent = static_cast<int32_t>(
                std::floor((1.0f - (upper - currentVisibleFillPercent) / step) * 100.0f));
        }
        ring->SetFillPercent(percent);
        ring->SetVerticesDirty();
    }
}

}  // namespace tessel
