#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "toolkit/audio/AbstractAudioPlayer.h"

namespace Kettleforge::Audio {

// One looping sound per category on a pair of sources: a new sound fades in on the idle source over
// the one playing, which is then cut. Fades run once a frame in game time.
class CrossFadeAudioPlayer : public AbstractAudioPlayer {
public:
    enum class PlayerState : int32_t { Idle = 0, FadingVolume = 1, CrossFading = 2, Stopping = 3 };

    platform::Ref<platform::AudioSource> SourceA;
    platform::Ref<platform::AudioSource> SourceB;

    PlayerState State() const { return state; }
    platform::AudioSource* CurrentSource() const { return currentSource.Get(); }
    platform::AudioSource* NextSource() const { return nextSource.Get(); }

    void _Play() override;
    void _Stop() override;
    void _SetVolume() override;
    void _SetPitch() override;
    std::string _GetId() override { return id; }
    void _HandleTransformChanged() override;

protected:
    void Update() override;
    void StopSources() override;

private:
    void StartSource(platform::AudioSource* s, const AudioClip& clip);
    bool FadeTowardTarget(platform::AudioSource* s, float startingVolume);
    bool FadeOut(platform::AudioSource* s, float startingVolume);
    float Elapsed() const;

    platform::Ref<platform::AudioSource> currentSource;
    platform::Ref<platform::AudioSource> nextSource;
    float currentStartingVolume = 0;
    float nextSourceStartingVolume = 0;
    double fadeChangeTimeStart = 0;
    std::string id;
    PlayerState state = PlayerState::Idle;
};

}  // namespace Kettleforge::Audio
