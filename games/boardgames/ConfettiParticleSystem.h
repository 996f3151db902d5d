#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace tessel {

// A material of a particle renderer: a name and its main colour.
struct ConfettiMaterial {
    std::string Name;
    platform::Color Color = platform::Color::White();
};

// The particle system of a confetti burst: plays for `Duration` seconds of scaled time after `Play`.
// Stands in for the platform's particle system until the rendering layer has one.
class ConfettiParticleSystem : public platform::Behaviour {
public:
    float Duration = 1.5f;
    int32_t BurstCount = 60;
    float StartSize = 0.02f;
    float StartSpeed = 1.5f;
    // The renderer's material.
    std::optional<ConfettiMaterial> Material;

    void Play();
    void Stop() { m_Playing = false; }
    bool IsPlaying() const;

private:
    bool m_Playing = false;
    double m_PlayedAt = 0.0;
};

}  // namespace tessel
