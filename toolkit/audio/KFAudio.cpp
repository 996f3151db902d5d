/*
 * Plays sounds by key on players borrowed from object pools and keeps track of the running ones by
 * id. PlaySound finds the category that knows the key, works out the volume, takes a player and
 * files it in activeAudioPlayers; the stop, volume, pitch and transform calls then look the player
 * up there. Cross-fade players are filed under their category key, the others under their own id.
 * Entries leave the map through HandlePlayerDone, which depends on the subscription made in Awake.
 * Categories and the pooler are looked up on first use and then kept.
 */
#include "toolkit/audio/KFAudio.h"

#include <cmath>
#include <memory>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "toolkit/audio/CrossFadeAudioPlayer.h"
#include "toolkit/audio/SimpleAudioPlayer.h"
#include "toolkit/pooling/KFObjectPool.h"
#include "toolkit/pooling/KFObjectPooler.h"
#include "toolkit/pooling/KFPoolableGuardian.h"

namespace Kettleforge::Audio {

void KFAudio::Awake() {
    // Owned by this manager: once it is destroyed the shared event skips and drops the handler.
    AbstractAudioPlayer::OnPlayerDone->Add(this, &KFAudio::HandlePlayerDone);
}

void KFAudio::Update() {
    // Moves the players along with their targets once a frame; entries whose reference has become
    // empty are passed over.
    for (auto& [id, player] : activeAudioPlayers) {
        if (player) {
            player->UpdatePositionToTarget();
        }
    }
}

std::optional<std::string> KFAudio::PlaySound(const std::string& key, float fadeTime, float pitchShift,
                                              platform::Entity* sourceParent,
                                              std::optional<SpatialSettingsOverrides> spatialOverrides,
                                              bool playUntilStopped, float pauseBetweenClips) {
    AudioClipCategory* category = GetCategoryForProviderKey(key);
    if (!category) {
        return std::nullopt;
    }
    IAudioProvider* provider = category->GetProvider(key);
    // The category modifier scales the provider's own volume: a base of 0.5 with a modifier of 0.4
    // plays at 0.2.
    const float volume = provider->GetBaseVolume() * CategoryModifier(*category);
    auto start = [&](AbstractAudioPlayer* player) {
        player->Play(provider, volume, fadeTime, pitchShift, sourceParent, spatialOverrides, playUntilStopped,
                     pauseBetweenClips);
    };

    if (category->IsUseCrossFade) {
        const std::string& categoryKey = category->CategoryKey;
        // A cross-fade category that is already sounding reuses its player, which lets the new
        // clip fade in over the old one. Taking a second player here would leave two of them
        // competing for one id.
        if (AbstractAudioPlayer* player = Player(categoryKey)) {
            start(player);
            return categoryKey;
        }
        AbstractAudioPlayer* player = TakePlayer(true);
        if (!player) {
            return std::nullopt;
        }
        // Filed before starting, because a player that finds no clip returns itself to the pool
        // during Play. Its done event can then clear this entry; filing afterwards would leave a
        // stale one behind. The simple player below follows the same order.
        activeAudioPlayers[categoryKey] = player;
        start(player);
        return categoryKey;
    }

    AbstractAudioPlayer* player = TakePlayer(false);
    if (!player) {
        return std::nullopt;
    }
    const std::string id = player->GetId();
    if (activeAudioPlayers.contains(id)) {
        platform::Log::Error("Problem - we got back a pooler from the pool that's still in our list!");
        // The pool handed this copy out again, so the entry under its id is stale; sending the copy
        // back keeps it from being lost to the pool, and its done event clears the entry.
        if (Pooling::KFPoolableGuardian* guardian = player->Guardian()) {
            guardian->ReturnToPool();
        }
        return std::nullopt;
    }
    activeAudioPlayers[id] = player;
    start(player);
    return id;
}

// Tries the id as a running sound first, then as a provider key. If "theme" belongs to a
// cross-fade category "music", no player is filed under "theme", so the second lookup finds the
// one under "music". Players of other categories are filed under their own ids, so for them a
// provider key normally ends in the warning.
bool KFAudio::StopSound(const std::string& id, float fadeOutTime) {
    if (AbstractAudioPlayer* player = Player(id)) {
        player->Stop(fadeOutTime);
        return true;
    }
    AudioClipCategory* category = GetCategoryForProviderKey(id);
    AbstractAudioPlayer* player = category ? Player(category->CategoryKey) : nullptr;
    if (!player) {
        platform::Log::Warning("Trying to stop a sound that's not playing!");
        return false;
    }
    player->Stop(fadeOutTime);
    return true;
}

int32_t KFAudio::StopSoundCategory(const std::string& catKey, float fadeOutTime) {
    // Works on a copy of the ids, because a player that finishes during the loop erases its entry
    // from activeAudioPlayers, which would upset a direct walk over the map.
    const std::vector<std::string> ids = IdsOfCategory(catKey);
    for (const std::string& id : ids) {
        StopSound(id, fadeOutTime);
    }
    // Counts the ids found at the start, whatever each StopSound call returned.
    return static_cast<int32_t>(ids.size());
}

bool KFAudio::SetSoundVolume(const std::string& id, float volume, float fadeTime) {
    AbstractAudioPlayer* player = Player(id);
    if (!player) {
        return false;
    }
    player->SetVolume(volume, fadeTime);
    return true;
}

// Sets the given volume as it is, without the providers' base volumes or the category modifier. It
// also stores nothing, so sounds started later are not affected; SetCategoryVolumeModifier is the
// lasting form.
int32_t KFAudio::SetCategoryVolume(const std::string& catKey, float volume, float fadeTime) {
    const std::vector<std::string> ids = IdsOfCategory(catKey);
    for (const std::string& id : ids) {
        SetSoundVolume(id, volume, fadeTime);
    }
    return static_cast<int32_t>(ids.size());
}

// Stores or removes the override, then rescales the sounds already playing so that they match
// those started later. An unknown category key stores nothing.
void KFAudio::SetCategoryVolumeModifier(const std::string& catKey, float newModifier, float fadeTime) {
    AudioClipCategory* category = CategoryByKey(catKey);
    if (!category) {
        return;
    }
    // Zero is a real override that mutes the category; a negative value removes the override and
    // brings back the category's BaseVolume.
    if (newModifier < 0) {
        categoryVolumeOverides.erase(catKey);
    } else {
        categoryVolumeOverides[catKey] = newModifier;
    }
    const float modifier = CategoryModifier(*category);
    for (const std::string& id : IdsOfCategory(catKey)) {
        AbstractAudioPlayer* player = Player(id);
        // The volume is computed afresh from the provider's base, so repeated changes do not pile
        // up. A base of 0.5 with modifiers 0.4 and then 0.8 gives 0.2 and then 0.4, and a volume
        // set by hand in between is overwritten.
        if (IAudioProvider* provider = player ? player->AudioProvider() : nullptr) {
            SetSoundVolume(id, provider->GetBaseVolume() * modifier, fadeTime);
        }
    }
}

void KFAudio::PitchShiftSound(const std::string& id, float shift) {
    if (AbstractAudioPlayer* player = Player(id)) {
        player->PitchShiftSource(shift);
    }
}

void KFAudio::PitchShiftCategory(const std::string& catKey, float shift) {
    for (const std::string& id : IdsOfCategory(catKey)) {
        PitchShiftSound(id, shift);
    }
}

bool KFAudio::SetSoundTransform(const std::string& id, platform::Entity* newTransform) {
    AbstractAudioPlayer* player = Player(id);
    if (!player) {
        return false;
    }
    player->SetSoundTransform(newTransform);
    return true;
}

// Sends the provider back to its start, such as the first clip of a sequence or a full shuffle
// bag. An unknown key is ignored.
void KFAudio::ResetClipSource(const std::string& key) {
    if (AudioClipCategory* category = GetCategoryForProviderKey(key)) {
        if (IAudioProvider* provider = category->GetProvider(key)) {
            provider->Reset();
        }
    }
}

// Raises the semitone ratio to the given number of steps: 0 gives 1, 12 gives about 2 (an octave
// up) and -12 about 0.5. The result can be passed on as a pitch shift.
float KFAudio::PitchForSemiTone(int32_t semiTones) {
    return std::pow(SEMITONE_BASE, static_cast<float>(semiTones));
}

Pooling::KFObjectPooler* KFAudio::MyKFObjectPooler() {
    // Searches by tag as long as the reference is empty, so a pooler that appears after the first
    // call is still found.
    if (!myKFObjectPooler) {
        if (platform::Entity* holder = platform::FindWithTag(Pooling::KFObjectPooler::Tag)) {
            myKFObjectPooler = holder->GetComponent<Pooling::KFObjectPooler>();
        }
    }
    return myKFObjectPooler.Get();
}

const KFAudio::CategoryList& KFAudio::Categories() {
    if (!audioCategories) {
        // The list must exist, though empty, before the loop: CategoryByKey calls Categories while
        // there is none, and the two would otherwise call each other without end.
        audioCategories.emplace();
        for (AudioClipCategory* category : entity()->GetComponentsInChildren<AudioClipCategory>(false)) {
            // The first category found with a key keeps it; later ones are logged and left out, so
            // their providers cannot be reached from here.
            if (CategoryByKey(category->CategoryKey)) {
                platform::Log::Error("You have two categories of the same name...not allowed!");
                continue;
            }
            audioCategories->emplace_back(category->CategoryKey, category);
        }
    }
    return *audioCategories;
}

// Categories are asked in the order they were collected, so when two of them know the same key the
// earlier one answers.
AudioClipCategory* KFAudio::GetCategoryForProviderKey(const std::string& key) {
    for (const auto& [categoryKey, category] : Categories()) {
        if (category && category->HasKey(key)) {
            return category.Get();
        }
    }
    return nullptr;
}

AudioClipCategory* KFAudio::CategoryByKey(const std::string& catKey) {
    if (!audioCategories) {
        Categories();
    }
    for (const auto& [categoryKey, category] : *audioCategories) {
        if (categoryKey == catKey && category) {
            return category.Get();
        }
    }
    return nullptr;
}

// An override replaces the category's BaseVolume and is not multiplied with it: a BaseVolume of
// 0.5 with an override of 0.8 gives 0.8.
float KFAudio::CategoryModifier(const AudioClipCategory& category) const {
    auto it = categoryVolumeOverides.find(category.CategoryKey);
    return it != categoryVolumeOverides.end() ? it->second : category.BaseVolume;
}

AbstractAudioPlayer* KFAudio::Player(const std::string& id) const {
    auto it = activeAudioPlayers.find(id);
    return it != activeAudioPlayers.end() ? it->second.Get() : nullptr;
}

// Borrows a player of the wanted kind and returns null if there is no pooler, no copy or no
// matching component on the copy. Callers must check for null before filing the result.
AbstractAudioPlayer* KFAudio::TakePlayer(bool crossFade) {
    Pooling::KFObjectPooler* pooler = MyKFObjectPooler();
    if (!pooler) {
        platform::Log::Error("No object pooler is tagged \"" + std::string(Pooling::KFObjectPooler::Tag) +
                             "\"; no sound can play");
        return nullptr;
    }
    const int32_t key = crossFade ? CrossfadePoolKey : SimplePoolKey;
    // Each pool is made the first time its kind is needed, so the templates, pool keys and pool
    // size must be set before the first sound plays. Changing them afterwards does not alter a
    // pool that is already registered.
    if (!pooler->HasPool(key)) {
        auto pool = crossFade ? std::make_shared<Pooling::KFObjectPool>(
                                    "cross-audio", key, CrossFadeAudioPlayerPoolTemplate, entity(), 2)
                              : std::make_shared<Pooling::KFObjectPool>("single-audio", key,
                                                                        SimpleAudioPlayerPoolTemplate,
                                                                        entity(), EffectsSourcePoolSize);
        pool->InitPool();
        pooler->AddPool(key, pool);
    }
    platform::Entity* copy = pooler->Get(key, glm::vec3(0), nullptr);
    if (!copy) {
        return nullptr;
    }
    if (crossFade) {
        return copy->GetComponent<CrossFadeAudioPlayer>();
    }
    return copy->GetComponent<SimpleAudioPlayer>();
}

// Asks each player for its category instead of comparing map keys, since simple players are filed
// under ids of their own.
std::vector<std::string> KFAudio::IdsOfCategory(const std::string& catKey) const {
    std::vector<std::string> ids;
    for (const auto& [id, player] : activeAudioPlayers) {
        if (player && player->GetCategory() == catKey) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The event is shared by all players, so an id that is not in the map may arrive; erasing it does
// nothing. A stopped sound and one that ended by itself are treated alike.
void KFAudio::HandlePlayerDone(std::string id, bool) {
    activeAudioPlayers.erase(id);
}

}  // namespace Kettleforge::Audio
