/*
 * Works out clip time on demand from the device clock, with no per-frame update: an offset plus
 * the clock time since m_Start, scaled by the clip's speed. Play, SetStateTime and SetSpeed move
 * that starting point, and the getters derive the rest from Elapsed.
 */
#include "platform/animation/Animation.h"

#include <cmath>

#include "platform/core/Device.h"
#include "platform/log/Log.h"

namespace platform {

double Animation::Now() const {
    Device* device = GetDevice();
    return device ? device->GetClock().time : 0.0;
}

void Animation::AddClip(const std::string& name, float length, bool loop) {
    // The first clip added becomes the one an empty name plays. Adding a name again replaces its
    // state and resets the speed to 1.
    if (m_Clips.empty()) {
        m_First = name;
    }
    m_Clips[name] = AnimationState{name, length, loop, 1.0f};
}

bool Animation::Play(const std::string& name) {
    const std::string& chosen = name.empty() ? m_First : name;
    // An unknown clip leaves the current one playing untouched.
    if (!m_Clips.contains(chosen)) {
        Log::Warning("Animation '" + Name() + "': clip '" + chosen + "' could not be found");
        return false;
    }
    m_Current = chosen;
    m_Playing = true;
    m_Start = Now();
    m_Offset = 0;
    return true;
}

void Animation::Stop() {
    m_Playing = false;
    m_Offset = 0;
}

double Animation::Elapsed() const {
    if (m_Current.empty()) {
        return 0;
    }
    // Play sets m_Current only after finding the clip, so the lookup succeeds. With offset 1 and
    // speed 2, three seconds after m_Start give 1 + 3 * 2 = 7.
    const AnimationState& state = m_Clips.at(m_Current);
    return m_Playing ? m_Offset + (Now() - m_Start) * state.speed : m_Offset;
}

bool Animation::IsPlaying() const {
    if (!m_Playing || m_Current.empty()) {
        return false;
    }
    const AnimationState& state = m_Clips.at(m_Current);
    // A clip that does not loop ends by time alone; m_Playing stays true past its end.
    return state.loop || Elapsed() < state.length;
}

bool Animation::IsPlaying(const std::string& name) const {
    return m_Current == name && IsPlaying();
}

float Animation::StateTime() const {
    if (m_Current.empty()) {
        return 0.0f;
    }
    const AnimationState& state = m_Clips.at(m_Current);
    double t = Elapsed();
    // At 5 s elapsed, a looping clip of 2 s reads 1, while one that does not loop stays at 2. The
    // length check keeps fmod from dividing by zero.
    if (state.loop && state.length > 0) {
        return static_cast<float>(std::fmod(t, static_cast<double>(state.length)));
    }
    return static_cast<float>(std::min(t, static_cast<double>(state.length)));
}

// Also works while stopped, when Elapsed returns the offset alone.
void Animation::SetStateTime(float seconds) {
    m_Offset = seconds;
    m_Start = Now();
}

float Animation::NormalizedTime() const {
    if (m_Current.empty()) {
        return 0.0f;
    }
    float length = m_Clips.at(m_Current).length;
    // A clip without length counts as finished.
    return length > 0 ? StateTime() / length : 1.0f;
}

void Animation::SetSpeed(const std::string& name, float speed) {
    auto found = m_Clips.find(name);
    if (found == m_Clips.end()) {
        return;
    }
    // Banks the time played at the old speed first. Otherwise, going from speed 1 to 3 after 2 s
    // would make the elapsed time jump from 2 to 6.
    if (name == m_Current && m_Playing) {
        m_Offset = Elapsed();
        m_Start = Now();
    }
    found->second.speed = speed;
}

}  // namespace platform
