#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace tessel::testing {

struct PlayedSound {
    std::string clip;
    // Played by a source at a point of its own (fully spatial), rather than on a flat source.
    bool positional = false;
    // Where the source stood.
    glm::vec3 position{0.0f};
    // The source's volume times the one-shot's volume scale.
    float volume = 0.0f;
    // Scaled clock time of the frame the sound started in.
    double time = 0.0;
    // The source that played it (for identity only; it may be gone).
    const platform::AudioSource* source = nullptr;
};

// Watches the real audio sources of one device and records every sound they start, in order: clips that
// a source plays (such as the sources made at a point for one sound) and one-shots on any source. It
// looks at the end of every frame and whenever the recording is read, so sounds started outside a frame
// are seen too. Sounds started in the same frame are listed in the order of their sources' creation.
class SoundRecorder {
public:
    explicit SoundRecorder(platform::Device& device) : m_Device(device) {
        m_Hook = device.AddFrameHook(platform::FramePhase::Observers, [this] { Collect(); });
    }
    ~SoundRecorder() { m_Device.RemoveFrameHook(m_Hook); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    const std::vector<PlayedSound>& Played() {
        Collect();
        return m_Played;
    }
    // Forgets what was recorded; sounds still playing are not recorded again.
    void Clear() {
        Collect();
        m_Played.clear();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& sound : Played()) {
            names.push_back(sound.clip);
        }
        return names;
    }

private:
    struct SeenOneShot {
        platform::Ref<platform::AudioSource> source;
        const platform::AudioClip* clip;
        double start;
    };

    void Collect() {
        platform::DeviceScope scope(&m_Device);
        std::erase_if(m_SeenPlaying, [](const auto& ref) { return !ref; });
        std::erase_if(m_SeenOneShots, [](const SeenOneShot& seen) { return !seen.source; });
        for (platform::AudioSource* source : platform::FindAll<platform::AudioSource>(true)) {
            CollectClip(*source);
            CollectOneShots(*source);
        }
    }

    void CollectClip(platform::AudioSource& source) {
        // A source's own clip is told apart from its one-shots only while none of those plays.
        const bool clipPlaying = source.clip && source.IsPlaying() && source.PlayingOneShots().empty();
        if (!clipPlaying || Seen(source)) {
            return;
        }
        m_SeenPlaying.emplace_back(&source);
        Record(source, *source.clip, source.volume);
    }

    void CollectOneShots(platform::AudioSource& source) {
        std::vector<SeenOneShot> stillPlaying;
        for (const auto& shot : source.PlayingOneShots()) {
            SeenOneShot key{&source, shot.clip.get(), shot.start};
            auto seen = std::find_if(m_SeenOneShots.begin(), m_SeenOneShots.end(),
                                     [&key](const SeenOneShot& s) { return Same(s, key); });
            if (seen != m_SeenOneShots.end()) {
                m_SeenOneShots.erase(seen);  // kept below, once per one-shot
            } else {
                Record(source, *shot.clip, source.volume * shot.volumeScale);
            }
            stillPlaying.push_back(key);
        }
        std::erase_if(m_SeenOneShots, [&source](const SeenOneShot& s) { return s.source.Raw() == &source; });
        m_SeenOneShots.insert(m_SeenOneShots.end(), stillPlaying.begin(), stillPlaying.end());
    }

    static bool Same(const SeenOneShot& a, const SeenOneShot& b) {
        return a.source.Raw() == b.source.Raw() && a.clip == b.clip && a.start == b.start;
    }

    bool Seen(const platform::AudioSource& source) const {
        return std::any_of(m_SeenPlaying.begin(), m_SeenPlaying.end(),
                           [&source](const auto& ref) { return ref.Get() == &source; });
    }

    void Record(const platform::AudioSource& source, const platform::AudioClip& clip, float volume) {
        m_Played.push_back({clip.Name(), source.spatialBlend > 0.0f, source.entity()->Position(), volume,
                            platform::Time::Now(), &source});
    }

    platform::Device& m_Device;
    int m_Hook = 0;
    std::vector<PlayedSound> m_Played;
    std::vector<platform::Ref<platform::AudioSource>> m_SeenPlaying;
    std::vector<SeenOneShot> m_SeenOneShots;
};

}  // namespace tessel::testing
