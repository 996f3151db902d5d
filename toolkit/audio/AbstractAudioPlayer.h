#pragma once

#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "toolkit/audio/IAudioProvider.h"
#include "toolkit/pooling/IPoolableComponent.h"

namespace platform {
class AudioSource;
}

namespace Kettleforge::Pooling {
class KFPoolableGuardian;
}

namespace Kettleforge::Audio {

struct SpatialSettingsOverrides {
    SpatialSettingsOverrides(float spatialBlend, float minDistance, float maxDistance)
        : SpatialBlend(spatialBlend), MinDistance(minDistance), MaxDistance(maxDistance) {}

    float SpatialBlend;
    float MinDistance;
    float MaxDistance;
};

// (sound id, whether a stop was asked for)
using AudioPlayerDoneEvent = platform::Event<std::string, bool>;

// A pooled object that plays one provider's clips on the engine's audio sources, fading in, out and
// between volumes, following an object's position, and going back to its pool by itself when done.
class AbstractAudioPlayer : public platform::Behaviour, public Pooling::IPoolableComponent {
public:
    // Raised once per use, when the player goes back to its pool.
    static inline platform::PerDevice<AudioPlayerDoneEvent> OnPlayerDone;

    void Play(IAudioProvider* provider, float volume, float fadeTime = 0, float pitchShift = 0,
              platform::Entity* sourceTransform = nullptr,
              std::optional<SpatialSettingsOverrides> spatialOverrides = std::nullopt,
              bool playUntilStopped = false, float pauseBetweenClips = 0);
    void Stop(float fadeTime = 0);
    void SetVolume(float volume, float fadeTime);
    void PitchShiftSource(float pitch);
    std::string GetId() { return _GetId(); }
    // The provider's category key; empty without a provider.
    std::string GetCategory();
    void SetSoundTransform(platform::Entity* newTransform);
    void UpdatePositionToTarget();

    IAudioProvider* AudioProvider() const;
    Pooling::KFPoolableGuardian* Guardian();
    platform::Entity* SpatialTarget() const { return spatialTargetTransform.Get(); }

    void OnComponentCreated() override {}
    void InitComponent() override;
    void DeInitComponent() override;
    bool InUse() const final { return isInitialized; }

    // What the manager may also set before calling the matching underscore operation.
    bool wasStopped = false;
    float playFadeTime = 0;
    float stopFadeTime = 0;
    float targetPitchShift = 1;
    float nextTargetVolume = 0;

    virtual void _Play() = 0;
    virtual void _Stop() = 0;
    virtual void _SetVolume() = 0;
    virtual void _SetPitch() = 0;
    virtual std::string _GetId() = 0;
    virtual void _HandleTransformChanged() = 0;

protected:
    // Not spatialised without a followed object; with one, the overrides' settings (blend 1 without).
    void UpdateSourceSpatialSettings(platform::AudioSource* source) const;
    // Back to the pool through the guardian, when still in use.
    void ReturnToPool();
    // The provider's next clip; none (with a warning) when it has no clip.
    AudioClip NextClip();
    virtual void StopSources() = 0;

    bool isInitialized = false;
    bool playUntilStopped = false;
    float pauseBetweenClips = 0;
    std::optional<SpatialSettingsOverrides> spatialOverrides;

private:
    platform::Ref<platform::Component> providerOwner;
    IAudioProvider* provider = nullptr;
    platform::Ref<platform::Entity> spatialTargetTransform;
    platform::Ref<platform::Entity> defaultParent;
    bool defaultParentKnown = false;
    platform::Ref<Pooling::KFPoolableGuardian> guardian;
};

}  // namespace Kettleforge::Audio
