#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

// Plays the classical clip once on the object tagged "DynamicMode" whenever a scene has loaded.
class SoundCollector : public platform::Behaviour {
public:
    static constexpr const char* kTag = "DynamicMode";

    platform::Ref<platform::AudioSource> classicalSource;
    std::shared_ptr<platform::AudioClip> classicalClip;
    platform::Ref<platform::Entity> saveMe;

    void PlayMe();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(platform::Scene scene, platform::LoadSceneMode mode);
};

}  // namespace tessel
