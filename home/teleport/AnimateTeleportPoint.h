#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/routines/Routine.h"

namespace platform {
class Material;
}

namespace tessel {

// The teleport marker's point: each time it becomes active it grows from nothing to baseScale, then
// pulses around baseScale for as long as it stays active.
class AnimateTeleportPoint : public platform::Behaviour {
public:
    static constexpr float kGrowthPerSecond = 0.5f;
    // The pulse's angular speed: sin(2 t).
    static constexpr float kPulseRate = 2.0f;

    // The marker's material; taken from the renderer on this object when the scene sets none.
    std::shared_ptr<platform::Material> m;
    // The shader the material gets at start, drawn over the room.
    std::string overlayShader;
    float baseScale = 0.25f;
    float oscillateFactor = 0.1f;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    platform::Routine AppearThenPulse();
    void SetUniformScale(float scale);
};

}  // namespace tessel
