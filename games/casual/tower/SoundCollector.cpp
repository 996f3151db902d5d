/*
 * Listens for scene loads from Awake to OnDestroy and starts the classical clip on a tagged object
 * after each. PlayMe plays nothing itself; it only keeps saveMe across loads.
 */
#include "games/casual/tower/SoundCollector.h"

#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace tessel {

void SoundCollector::Awake() {
    platform::SceneManager::Current().OnSceneLoaded.Add(this, &SoundCollector::OnSceneLoaded);
}

void SoundCollector::OnDestroy() {
    // Without this the scene manager would keep a handler to a destroyed component.
    platform::SceneManager::Current().OnSceneLoaded.Remove(this, &SoundCollector::OnSceneLoaded);
}

void SoundCollector::PlayMe() {
    if (saveMe) {
        platform::KeepAcrossLoads(saveMe.Get());
    }
}

void SoundCollector::OnSceneLoaded(platform::Scene /*scene*/, platform::LoadSceneMode /*mode*/) {
    platform::Log::Info("a new scene loaded");
    platform::Entity* tagged = platform::FindWithTag(kTag);
    if (!tagged) {
        return;
    }
    // Each load that finds the tag adds a new source, and classicalSource then refers to the
    // latest one.
    classicalSource = tagged->AddComponent<platform::AudioSource>();
    classicalSource->clip = classicalClip;
    classicalSource->Play();
}

}  // namespace tessel
