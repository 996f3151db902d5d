/*
 * Grows an object from nothing to its base scale, then lets it pulse around that scale while it
 * stays active. Both phases live in one routine, started on enabling, that waits a frame between
 * steps. The shader change in Start relies on the material found in Awake.
 */
#include "home/teleport/AnimateTeleportPoint.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace tessel {

void AnimateTeleportPoint::Awake() {
    if (platform::Renderer* renderer = entity()->GetComponent<platform::Renderer>(); !m && renderer) {
        m = renderer->GetMaterial();
    }
}

void AnimateTeleportPoint::Start() {
    if (m && !overlayShader.empty()) {
        m->SetShaderName(overlayShader);
    }
}

// Deactivation ends the routine; the next activation starts it again from nothing.
void AnimateTeleportPoint::OnEnable() {
    StartRoutine(AppearThenPulse());
}

platform::Routine AnimateTeleportPoint::AppearThenPulse() {
    float scale = 0.0f;
    // Applied before the first wait, so the object does not show its old size for a frame.
    SetUniformScale(scale);
    while (scale < baseScale) {
        co_await platform::NextFrame();
        // The cap keeps the last step from overshooting, so the pulse begins exactly at baseScale.
        scale =
            std::min(baseScale, scale + kGrowthPerSecond * static_cast<float>(platform::Time::DeltaTime()));
        SetUniformScale(scale);
    }
    // Timed from the end of the growth: the sine starts at 0 and the size does not jump.
    double pulseStart = platform::Time::Now();
    while (true) {
        co_await platform::NextFrame();
        // Subtracting in double before narrowing keeps the precision when the clock has run for
        // long.
        float seconds = static_cast<float>(platform::Time::Now() - pulseStart);
        SetUniformScale(baseScale + std::sin(kPulseRate * seconds) * oscillateFactor);
    }
}

void AnimateTeleportPoint::SetUniformScale(float scale) {
    entity()->SetLocalScale(glm::vec3(scale));
}

}  // namespace tessel
