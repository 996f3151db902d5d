/*
 * Runs the rings as a chain of delayed calls: a step pulses one ring, then schedules the next
 * step, until stopping breaks the chain. The indices keep their place across a stop, so a later
 * start goes on from the ring that was current.
 */
#include "pet/phone/AnimatedRings.h"

#include "pet/ui/RingPulse.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace Brightwarp::UI {
namespace {

constexpr const char* kNextRingCall = "NextRing";

}  // namespace

void AnimatedRings::AnimateRings(const platform::Color& baseColor) {
    if (ringsAnimating) {
        return;
    }
    ringsAnimating = true;
    for (platform::Color& color : RingColors) {
        color = baseColor;
    }
    Step();
}

void AnimatedRings::Step() {
    if (Rings.empty()) {
        return;
    }
    if (platform::ui::Graphic* ring = Rings[static_cast<size_t>(currentRingIndex)].Get()) {
        // With no colours listed, the ring pulses in the colour it already has.
        const platform::Color color =
            RingColors.empty() ? ring->GetColor() : RingColors[static_cast<size_t>(colorIndex)];
        tessel::PulseRing(*ring, kStartScale, kPulseSeconds, color);
    }
    // Dividing by the ring count spreads the starts evenly over one pulse: four rings start 3.0 /
    // 4 = 0.75 seconds apart. A ring that is gone still uses up its turn.
    Invoke(kNextRingCall, kPulseSeconds / static_cast<float>(Rings.size()), [this] {
        if (!ringsAnimating) {
            return;
        }
        currentRingIndex = (currentRingIndex + 1) % static_cast<int32_t>(Rings.size());
        colorIndex = RingColors.empty() ? 0 : (colorIndex + 1) % static_cast<int32_t>(RingColors.size());
        Step();
    });
}

void AnimatedRings::StopAnimateRings() {
    if (!ringsAnimating) {
        return;
    }
    ringsAnimating = false;
    CancelInvoke(kNextRingCall);
    for (const platform::Ref<platform::ui::Graphic>& ring : Rings) {
        if (platform::ui::Graphic* live = ring.Get()) {
            live->entity()->SetLocalScale(glm::vec3(1.0f));
            platform::Tweens::Kill(static_cast<const platform::Object*>(live->entity()));
        }
    }
}

}  // namespace Brightwarp::UI
