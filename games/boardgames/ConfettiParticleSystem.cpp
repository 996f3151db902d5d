/*
 * Plays by the clock alone: Play stores the start time, and IsPlaying turns false by itself
 * Duration seconds later.
 */
#include "games/boardgames/ConfettiParticleSystem.h"

#include "platform/core/Clock.h"

namespace tessel {

void ConfettiParticleSystem::Play() {
    m_Playing = true;
    m_PlayedAt = platform::Time::Now();
}

bool ConfettiParticleSystem::IsPlaying() const {
    return m_Playing && platform::Time::Now() < m_PlayedAt + static_cast<double>(Duration);
}

}  // namespace tessel
