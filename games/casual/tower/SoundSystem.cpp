/*
 * Reads the menu's choice from the mode objects that still exist and starts the matching tracks on
 * the camera rig.
 */
#include "games/casual/tower/SoundSystem.h"

#include "games/casual/tower/MusicModeChoice.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace tessel {

platform::AudioSource* SoundSystem::PlayOnRig(const std::shared_ptr<platform::AudioClip>& clip) {
    // Without a rig the caller gets null and the game goes on without that track.
    platform::Entity* rig = platform::FindEntity(kRig);
    if (!rig) {
        platform::Log::Warning(std::string("[Tower] No ") + kRig + ": the music stays silent");
        return nullptr;
    }
    auto* source = rig->AddComponent<platform::AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->Play();
    return source;
}

void SoundSystem::Start() {
    const bool classical = platform::FindEntity(MusicModeChoice::kClassical) != nullptr;
    const bool jazz = platform::FindEntity(MusicModeChoice::kJazz) != nullptr;
    const bool byDefault = platform::FindEntity(MusicModeChoice::kDefault) != nullptr;
    if (classical) {
        classicalSource = PlayOnRig(classicalClip);
    }
    if (jazz) {
        jazzSource = PlayOnRig(jazzClip);
    } else if (byDefault || !classical) {
        defaultSource = PlayOnRig(defaultClip);
    }
}

}  // namespace tessel
