/*
 * Works out parameter values on demand from the clock instead of stepping them. A read takes the
 * override if one is set, otherwise the target snapshot's value, blended from the values stored
 * when the transition began; a parameter the snapshot lacks uses its default. A parameter has to
 * be exposed before it can be set or read. Groups and snapshots hold a raw pointer back to their
 * mixer, so it must stay at its address while they are used.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Device.h"

namespace platform {

void AudioMixerSnapshot::TransitionTo(float seconds) {
    m_Mixer->TransitionTo(*this, seconds);
}

// The device is taken once here, so transitions keep following its clock even if another device
// becomes current later.
AudioMixer::AudioMixer(std::string name) : m_Name(std::move(name)), m_Device(Device::Current()) {}

double AudioMixer::Now() const {
    return m_Device ? m_Device->GetClock().unscaledTime : 0.0;
}

void AudioMixer::ExposeParameter(const std::string& parameter, float defaultValue) {
    m_Defaults[parameter] = defaultValue;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    if (!m_Defaults.contains(parameter)) {
        return false;
    }
    m_Overrides[parameter] = value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    if (!m_Defaults.contains(parameter)) {
        return false;
    }
    m_Overrides.erase(parameter);
    return true;
}

float AudioMixer::SnapshotValue(const std::string& parameter) const {
    // at() throws for an unexposed name, so callers check m_Defaults first.
    float fallback = m_Defaults.at(parameter);
    if (!m_Target) {
        return fallback;
    }
    auto target = m_Target->Values().find(parameter);
    float to = target == m_Target->Values().end() ? fallback : target->second;
    auto from = m_TransitionFrom.find(parameter);
    if (from == m_TransitionFrom.end() || m_TransitionLength <= 0) {
        return to;
    }
    // From 0 to -20 over 1 s, 0.5 s in: t is 0.5 and the result -10.
    double t = std::clamp((Now() - m_TransitionStart) / m_TransitionLength, 0.0, 1.0);
    return static_cast<float>(from->second + (to - from->second) * t);
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    if (!m_Defaults.contains(parameter)) {
        return false;
    }
    auto set = m_Overrides.find(parameter);
    value = set != m_Overrides.end() ? set->second : SnapshotValue(parameter);
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    float value = 0;
    return GetFloat(parameter, value) ? std::optional(value) : std::nullopt;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, const std::string& volumeParameter) {
    // Held by unique_ptr so the returned pointer survives growth of the vector.
    m_Groups.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{name, volumeParameter, this}));
    return m_Groups.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& group : m_Groups) {
        if (group->name == name) {
            return group.get();
        }
    }
    return nullptr;
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(const std::string& name, std::map<std::string, float> values) {
    m_Snapshots.push_back(std::make_unique<AudioMixerSnapshot>(this, name, std::move(values)));
    return m_Snapshots.back().get();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& snapshot : m_Snapshots) {
        if (snapshot->Name() == name) {
            return snapshot.get();
        }
    }
    return nullptr;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    std::map<std::string, float> from;
    for (const auto& [parameter, value] : m_Defaults) {
        // Read while m_Target and the times still describe the old transition, so a change midway
        // continues from the current blend. Overrides are left out.
        from[parameter] = SnapshotValue(parameter);
    }
    m_TransitionFrom = std::move(from);
    m_Target = &snapshot;
    m_TransitionStart = Now();
    m_TransitionLength = std::max(0.0f, seconds);
}

float AudioMixer::DecibelsToGain(float decibels) {
    // -6 dB gives about 0.5, -20 dB 0.1 and +20 dB 10; at -80 dB the curve is cut to true silence.
    return decibels <= -80.0f ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GroupGain(const AudioMixerGroup* group) const {
    if (!group || group->volumeParameter.empty()) {
        return 1.0f;
    }
    auto value = GetFloat(group->volumeParameter);
    return value ? DecibelsToGain(*value) : 1.0f;
}

}  // namespace platform
