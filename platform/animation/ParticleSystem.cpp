/*
 * Derives a particle effect's progress from clock readings, without any work per frame. Play notes
 * a start time, from which playing state, time and count are computed when asked for. While
 * paused, the elapsed time is measured to the moment of the pause.
 */
#include "platform/animation/ParticleSystem.h"

#include <algorithm>

#include <cmath>

#include "platform/core/Device.h"

namespace platform {

double ParticleSystem::Now() const {
    Device* device = GetDevice();
    return device ? device->GetClock().time : 0.0;
}

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    if (m_Paused) {
        // Shifts the start by the length of the pause: started at 10, paused at 12 and resumed at
        // 15, it becomes 13, so 2 s remain elapsed.
        m_Start += Now() - m_PausedAt;
        m_Paused = false;
        return;
    }
    if (!IsPlaying()) {
        m_Start = Now();
    }
    m_Playing = true;
}

void ParticleSystem::Stop() {
    m_Playing = false;
    m_Paused = false;
}

void ParticleSystem::Pause() {
    if (IsPlaying()) {
        m_Paused = true;
        m_PausedAt = Now();
    }
}

double ParticleSystem::Elapsed() const {
    return (m_Paused ? m_PausedAt : Now()) - m_Start;
}

bool ParticleSystem::IsPlaying() const {
    return m_Playing && (m_Paused || loop || Elapsed() < duration);
}

float ParticleSystem::Time() const {
    if (!m_Playing) {
        return 0.0f;
    }
    double t = Elapsed();
    return static_cast<float>(loop && duration > 0 ? std::fmod(t, static_cast<double>(duration))
                                                   : std::min(t, static_cast<double>(duration)));
}

int ParticleSystem::ParticleCount() const {
    if (!m_Playing || !emissionEnabled) {
        return m_Emitted;
    }
    // Without looping, the count stops growing at the duration.
    double t = loop ? Elapsed() : std::min(Elapsed(), static_cast<double>(duration));
    return m_Emitted + burstCount + static_cast<int>(std::floor(t * rateOverTime));
}

void ParticleSystem::SetShownShare(float share) {
    m_ShownShare = std::clamp(share, 0.0f, 1.0f);
}

}  // namespace platform
