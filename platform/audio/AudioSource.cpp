/*
 * Tracks what a source is playing by arithmetic on the device's unscaled clock. Play, Pause,
 * SetTime and the like record a state, an offset into the clip and the clock time that offset
 * belongs to, and the queries compute the position from these. Reaching the end triggers nothing:
 * a finished clip keeps the state Playing until Settle runs in a later Play, Pause or SetTime, so
 * IsPlaying and Time check for the end themselves. One-shots sit in a separate list with their own
 * start and pitch.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace platform {

double AudioSource::Now() const {
    Device* device = GetDevice();
    return device ? device->GetClock().unscaledTime : 0.0;
}

void AudioSource::Awake() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::SetEnabled(bool enabled) {
    // Compared before m_Enabled changes; Play below in turn needs the new value, as it ignores a
    // disabled source.
    const bool switchedOn = enabled && !m_Enabled;
    m_Enabled = enabled;
    if (!enabled) {
        Stop();
    } else if (switchedOn && playOnAwake && IsAwake() && entity()->ActiveInHierarchy()) {
        Play();  // a source that plays on waking also plays each time it is switched on
    }
}

double AudioSource::ClipTime() const {
    if (m_State == State::Paused) {
        return m_Offset;
    }
    if (m_State != State::Playing) {
        return m_Offset;
    }
    // While a delayed start is pending the elapsed time counts as 0. Offset 1, pitch 2 and 0.3 s
    // elapsed give 1.6.
    return m_Offset + std::max(0.0, Now() - m_Start) * pitch;
}

// A non-looping clip that reached its end counts as stopped from then on.
void AudioSource::Settle() {
    if (m_State == State::Playing && !loop && clip && ClipTime() >= clip->Length()) {
        m_State = State::Stopped;
        m_Offset = 0;
    }
}

void AudioSource::Play(double delaySeconds) {
    if (!clip || !m_Enabled) {
        return;
    }
    Settle();
    // A stopped source keeps m_Offset, which SetTime may have chosen; a playing or paused one
    // restarts at 0.
    if (m_State != State::Stopped) {
        m_Offset = 0;
    }
    m_State = State::Playing;
    m_Start = Now() + std::max(0.0, delaySeconds);
}

void AudioSource::Pause() {
    Settle();
    if (m_State == State::Playing && IsPlaying()) {
        // Time rather than ClipTime, so a loop stores its wrapped position.
        m_Offset = Time();
        m_State = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (m_State == State::Paused) {
        m_State = State::Playing;
        // Time spent paused must not count as played.
        m_Start = Now();
    }
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    m_Offset = 0;
    m_OneShots.clear();
}

bool AudioSource::Ended(const OneShot& shot, double now) {
    // The floor keeps a pitch of 0 or less from dividing by zero or ending the shot early.
    return now >= shot.start + shot.clip->Length() / std::max(shot.pitch, 1e-6f);
}

bool AudioSource::IsPlaying() const {
    double now = Now();
    for (const auto& shot : m_OneShots) {
        if (!Ended(shot, now)) {
            return true;
        }
    }
    if (m_State != State::Playing || !clip) {
        return false;
    }
    return loop || ClipTime() < clip->Length();
}

float AudioSource::Time() const {
    if (!clip || clip->Length() <= 0) {
        return 0.0f;
    }
    double t = ClipTime();
    if (loop) {
        return static_cast<float>(std::fmod(t, static_cast<double>(clip->Length())));
    }
    if (m_State == State::Playing && t >= clip->Length()) {
        return 0.0f;  // ended
    }
    return static_cast<float>(std::min(t, static_cast<double>(clip->Length())));
}

void AudioSource::SetTime(float seconds) {
    Settle();
    float length = clip ? clip->Length() : 0.0f;
    m_Offset = std::clamp(seconds, 0.0f, length);
    if (m_State == State::Playing) {
        m_Start = Now();
    }
}

void AudioSource::SetPitch(float newPitch) {
    if (m_State == State::Playing) {
        // Banks the time played at the old pitch before it changes; otherwise 1 s played at pitch
        // 1 would become 2 s on switching to 2. A pending delayed start is kept.
        m_Offset = ClipTime();
        m_Start = std::max(Now(), m_Start);
    }
    pitch = newPitch;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !m_Enabled) {
        return;
    }
    double now = Now();
    std::erase_if(m_OneShots, [now](const OneShot& shot) { return Ended(shot, now); });
    // The pitch is copied, so later changes do not move this shot's end.
    m_OneShots.push_back({std::move(oneShot), now, pitch, volumeScale});
}

std::vector<AudioSource::OneShot> AudioSource::PlayingOneShots() const {
    std::vector<OneShot> playing;
    double now = Now();
    for (const auto& shot : m_OneShots) {
        if (!Ended(shot, now)) {
            playing.push_back(shot);
        }
    }
    return playing;
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> oneShot, const glm::vec3& position,
                                  float volume) {
    if (!oneShot) {
        return;
    }
    Entity* holder = Entity::Create("One shot audio");
    holder->SetPosition(position);
    auto* source = holder->AddComponent<AudioSource>();
    source->clip = oneShot;
    source->volume = volume;
    source->spatialBlend = 1.0f;
    source->Play();
    Destroy(holder, oneShot->Length());
}

float AudioSource::EffectiveVolume() const {
    if (mute || !m_Enabled) {
        return 0.0f;
    }
    float gain = outputGroup && outputGroup->mixer ? outputGroup->mixer->GroupGain(outputGroup) : 1.0f;
    return volume * gain * AudioListener::Volume();
}

}  // namespace platform
