#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace Kettleforge::Audio {
class KFAudio;
}

namespace tessel {

class KFEventData;
class PlayerFacade;

// The stand a rabbit stands on while its user dresses it up. Every peer's copy shows the appear and
// disappear effect; the copy of the device that controls it starts the session, and its owner takes
// it away again when the session is completed or cancelled.
class DressupStand : public platform::Behaviour {
public:
    static constexpr const char* kAlreadyStartedWarning =
        "Trying to start dressup when it's already started. Ignoring";
    static constexpr const char* kTransitionSound = "MushroomDone";

    // Scene-set: the effect's template and the place the rabbit stands.
    std::string transitionEffect;
    platform::Ref<platform::Entity> rabbitSpot;

    // Where the rabbit stands: the spot's position, else the stand's own.
    glm::vec3 RabbitSpot() const;
    // The stand among this device's that sent a bus event, or null.
    static DressupStand* FromSource(const void* source);

    // Whether this copy started a session (it is controlled here).
    bool SessionStarted() const { return sessionStarted; }
    // For a hand-over of authority: starts the session here without listening for its end.
    void OnStartAuthority();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartSession();
    void ShowTransitionEffect();
    void Register();
    void Unregister();
    void HandleSessionEnded(const KFEventData& payload);
    PlayerFacade* MyPlayerFacade();
    Kettleforge::Audio::KFAudio* MyKFAudio();

    bool isRegistered = false;
    bool sessionStarted = false;
    platform::Ref<PlayerFacade> myPlayerFacade;
    platform::Ref<Kettleforge::Audio::KFAudio> myKFAudio;
};

}  // namespace tessel
