#pragma once

#include <string>

#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "toolkit/audio/AbstractAudioPlayer.h"
#include "toolkit/audio/WaitForFullSecondsOrReturn.h"

namespace Kettleforge::Audio {

// One sound on one audio source, timed in real time: a fade-in, optional repeats until stopped with a
// pause between clips, volume ramps and a fade-out.
class SimpleAudioPlayer : public AbstractAudioPlayer {
public:
    static constexpr double kStepSeconds = 0.02;
    // Ids handed out on this device so far.
    static inline platform::PerDevice<int32_t> guid{0};

    platform::AudioSource* Source();
    // 0 without a clip or when not playing, the largest float when looping, else what is left of the clip.
    float SecondsRemaining();

    void InitComponent() override;

    void _Play() override;
    void _Stop() override;
    void _SetVolume() override;
    void _SetPitch() override;
    std::string _GetId() override;
    void _HandleTransformChanged() override;

protected:
    void StopSources() override;

private:
    platform::Routine PlayRoutine();
    platform::Routine StopRoutine();
    platform::Routine VolumeRoutine();
    // A step of the player's routines: `seconds` of real time, cut short once the player is out of use.
    WaitForFullSecondsOrReturn WaitReal(double seconds);
    bool AudioManagerExists() const;

    platform::Ref<platform::AudioSource> source;
    float volumeAtFadeStart = 0;
    float fadeOutStartVolume = 1;
    double realStartTime = 0;
    std::string id;
};

}  // namespace Kettleforge::Audio
