#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class AudioMixer;
class Device;

// A named channel of a mixer that sources play through; its volume is the exposed parameter
// `volumeParameter` when it has one.
struct AudioMixerGroup {
    std::string name;
    std::string volumeParameter;
    AudioMixer* mixer = nullptr;
};

// A stored set of parameter values of a mixer.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(AudioMixer* mixer, std::string name, std::map<std::string, float> values)
        : m_Mixer(mixer), m_Name(std::move(name)), m_Values(std::move(values)) {}
    const std::string& Name() const { return m_Name; }
    const std::map<std::string, float>& Values() const { return m_Values; }
    // Moves the mixer's parameters to this snapshot's values over `seconds` (real time).
    void TransitionTo(float seconds);

private:
    AudioMixer* m_Mixer;
    std::string m_Name;
    std::map<std::string, float> m_Values;
};

// A mixer with exposed parameters in decibels (volumes from -80 dB, silent, to +20 dB) and
// snapshots. A parameter set by name holds its value until cleared; others follow snapshots.
class AudioMixer {
public:
    explicit AudioMixer(std::string name);

    const std::string& Name() const { return m_Name; }

    void ExposeParameter(const std::string& parameter, float defaultValue = 0.0f);
    // False (nothing changes) for a parameter the mixer does not expose.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    std::optional<float> GetFloat(const std::string& parameter) const;
    bool ClearFloat(const std::string& parameter);

    AudioMixerGroup* AddGroup(const std::string& name, const std::string& volumeParameter = "");
    AudioMixerGroup* FindGroup(const std::string& name) const;
    AudioMixerSnapshot* AddSnapshot(const std::string& name, std::map<std::string, float> values);
    AudioMixerSnapshot* FindSnapshot(const std::string& name) const;
    const AudioMixerSnapshot* CurrentSnapshot() const { return m_Target; }
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);

    // A group's volume as a linear gain (1 at 0 dB).
    float GroupGain(const AudioMixerGroup* group) const;
    static float DecibelsToGain(float decibels);

private:
    double Now() const;
    float SnapshotValue(const std::string& parameter) const;

    std::string m_Name;
    Device* m_Device;
    std::map<std::string, float> m_Defaults;
    std::map<std::string, float> m_Overrides;
    std::vector<std::unique_ptr<AudioMixerGroup>> m_Groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> m_Snapshots;
    const AudioMixerSnapshot* m_Target = nullptr;
    std::map<std::string, float> m_TransitionFrom;
    double m_TransitionStart = 0;
    double m_TransitionLength = 0;
};

}  // namespace platform
