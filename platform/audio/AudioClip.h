#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// A sound by name with its length; files are read only for their headers (libsndfile), so clips
// loaded from WAV or OGG files have their real lengths.
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds, int32_t channels = 1, int32_t frequency = 44100);

    // Loads a clip from the read-only resources ("assets/") of the current device, by path with
    // or without its extension (.wav, .ogg tried in turn). Null, with a log line, when missing or
    // unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    int32_t Channels() const { return m_Channels; }
    int32_t Frequency() const { return m_Frequency; }
    int64_t Samples() const { return static_cast<int64_t>(static_cast<double>(m_Length) * m_Frequency); }

private:
    std::string m_Name;
    float m_Length;
    int32_t m_Channels;
    int32_t m_Frequency;
};

}  // namespace platform
