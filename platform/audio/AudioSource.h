#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class AudioClip;
struct AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays a clip. Playback follows the device's real-time clock: the time advances by the pitch, a
// non-looping clip stops at its end and a looping one wraps. One-shots play beside the main clip.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float spatialBlend = 0.0f;  // 0 flat, 1 fully positional
    bool spatialize = false;    // through the headset's positional-audio spatializer
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    int priority = 128;
    AudioMixerGroup* outputGroup = nullptr;

    bool Enabled() const { return m_Enabled; }
    // Disabling stops the source; enabling a disabled one that plays on waking starts its clip again.
    void SetEnabled(bool enabled);

    // Starts the clip from the beginning (or from the time set while stopped) after `delay` seconds.
    void Play(double delaySeconds = 0);
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const { return m_State == State::Paused; }
    // Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);
    void SetPitch(float newPitch);
    // Plays a clip once over whatever plays, at `volumeScale` times the source's volume; Stop ends
    // one-shots too.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // A one-shot on this source: its clip, when it started (real time), its pitch and volume scale.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double start;
        float pitch;
        float volumeScale;
    };
    // The one-shots still playing, oldest first.
    std::vector<OneShot> PlayingOneShots() const;
    // Plays a clip at a point on a temporary entity ("One shot audio") removed when it ends.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> oneShot, const glm::vec3& position,
                                float volume = 1.0f);
    // The loudness heard: volume, mute, the group's mixer volume and the listener's volume.
    float EffectiveVolume() const;

protected:
    void Awake() override;

private:
    enum class State { Stopped, Playing, Paused };

    double Now() const;
    static bool Ended(const OneShot& shot, double now);
    double ClipTime() const;  // unwrapped, may pass the end
    void Settle();

    bool m_Enabled = true;
    State m_State = State::Stopped;
    double m_Start = 0;   // clock time the clip time was `m_Offset`
    double m_Offset = 0;  // clip seconds at m_Start
    std::vector<OneShot> m_OneShots;
};

}  // namespace platform
