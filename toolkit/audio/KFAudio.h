#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "toolkit/audio/AbstractAudioPlayer.h"
#include "toolkit/audio/AudioClipCategory.h"

namespace Kettleforge::Pooling {
class KFObjectPooler;
}

namespace Kettleforge::Audio {

// The toolkit's sound front, found on the object tagged "KFAudio": plays sounds by key on pooled
// players and answers with an id to stop, fade, repitch or move them by; also works on whole
// categories. A cross-fade category shares one player, whose id is the category key.
class KFAudio : public platform::Behaviour {
public:
    static constexpr const char* Tag = "KFAudio";
    static constexpr float SEMITONE_BASE = 1.05946f;

    std::string SimpleAudioPlayerPoolTemplate;     // template holding a SimpleAudioPlayer
    std::string CrossFadeAudioPlayerPoolTemplate;  // template holding a CrossFadeAudioPlayer
    int32_t SimplePoolKey = 256;
    int32_t CrossfadePoolKey = 512;
    int32_t EffectsSourcePoolSize = 8;

    // The sound id, or none when no category knows the key.
    std::optional<std::string> PlaySound(
        const std::string& key, float fadeTime = 0, float pitchShift = 1.0f,
        platform::Entity* sourceParent = nullptr,
        std::optional<SpatialSettingsOverrides> spatialOverrides = std::nullopt,
        bool playUntilStopped = false, float pauseBetweenClips = 0);
    // `id` is a sound id or the key of a provider of a cross-fade category.
    bool StopSound(const std::string& id, float fadeOutTime = 0);
    int32_t StopSoundCategory(const std::string& catKey, float fadeOutTime = 0);
    bool SetSoundVolume(const std::string& id, float volume, float fadeTime = 0);
    int32_t SetCategoryVolume(const std::string& catKey, float volume, float fadeTime = 0);
    // A negative modifier removes the category's override.
    void SetCategoryVolumeModifier(const std::string& catKey, float newModifier, float fadeTime = 0);
    void PitchShiftSound(const std::string& id, float shift);
    void PitchShiftCategory(const std::string& catKey, float shift);
    bool SetSoundTransform(const std::string& id, platform::Entity* newTransform);
    void ResetClipSource(const std::string& key);
    static float PitchForSemiTone(int32_t semiTones);

    Pooling::KFObjectPooler* MyKFObjectPooler();
    bool IsPlaying(const std::string& id) const { return Player(id) != nullptr; }
    size_t ActivePlayerCount() const { return activeAudioPlayers.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    using CategoryList = std::vector<std::pair<std::string, platform::Ref<AudioClipCategory>>>;

    const CategoryList& Categories();
    AudioClipCategory* GetCategoryForProviderKey(const std::string& key);
    AudioClipCategory* CategoryByKey(const std::string& catKey);
    float CategoryModifier(const AudioClipCategory& category) const;
    AbstractAudioPlayer* Player(const std::string& id) const;
    AbstractAudioPlayer* TakePlayer(bool crossFade);
    std::vector<std::string> IdsOfCategory(const std::string& catKey) const;
    void HandlePlayerDone(std::string id, bool wasStopped);

    platform::Ref<Pooling::KFObjectPooler> myKFObjectPooler;
    std::map<std::string, float> categoryVolumeOverides;
    std::map<std::string, platform::Ref<AbstractAudioPlayer>> activeAudioPlayers;
    std::optional<CategoryList> audioCategories;
};

}  // namespace Kettleforge::Audio
