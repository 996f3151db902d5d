#pragma once

#include "platform/core/Component.h"

namespace platform {

// A particle effect as state: it plays for its duration (or until stopped when it loops),
// emitting at a rate while emission is on. Time follows the device's scaled clock.
class ParticleSystem : public Component {
public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles per second
    int burstCount = 0;          // particles emitted at once when playing starts

    void Play();
    void Stop();
    void Pause();
    void Clear() { m_Emitted = 0; }
    bool IsPlaying() const;
    bool IsPaused() const { return m_Paused; }
    bool IsEmitting() const { return IsPlaying() && emissionEnabled; }
    // Seconds since it started playing (wrapped while looping).
    float Time() const;
    // How many particles it has emitted since playing started (its burst, then by rate and time).
    int ParticleCount() const;
    // The share of its particles that is shown, 0 (none) to 1 (all): a field thinned or hidden
    // without stopping it.
    void SetShownShare(float share);
    float ShownShare() const { return m_ShownShare; }

protected:
    void Awake() override;

private:
    double Now() const;
    double Elapsed() const;

    bool m_Playing = false;
    bool m_Paused = false;
    double m_Start = 0;
    double m_PausedAt = 0;
    int m_Emitted = 0;
    float m_ShownShare = 1.0f;
};

}  // namespace platform
