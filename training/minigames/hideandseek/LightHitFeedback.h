#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class Light;
}  // namespace platform

namespace Mindloft::MiniGames::HideAndSeek {

// A flash of light where a shot found the robot: it fades and goes after `timeToLive` seconds; the ring
// of the band that was hit shows more strongly.
class LightHitFeedback : public platform::Behaviour {
public:
    // Intensity units per second.
    float lightFadeSpeed = 1.0f;
    float timeToLive = 3.0f;
    platform::Ref<platform::Light> pointLight;
    std::vector<platform::Ref<platform::Entity>> lightCircles;

    // Makes that ring's colour half as opaque again.
    void SetHitRing(int32_t ringIndex);
    int32_t HitRingIndex() const { return hitRingIndex; }
    float TimeAlive() const { return timeAlive; }

protected:
    void Update() override;

private:
    int32_t hitRingIndex = -1;
    float timeAlive = 0.0f;
};

}  // namespace Mindloft::MiniGames::HideAndSeek
