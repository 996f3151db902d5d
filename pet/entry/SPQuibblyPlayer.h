#pragma once

#include "pet/entry/SinglePlayerHost.h"
#include "platform/core/Ref.h"

namespace tessel {

class PlayerFacade;

// The phone edition's single-player host: everything it makes is a plain local object, all of it
// under this device's control, and it starts the AR localisation when it starts.
class SPQuibblyPlayer : public SinglePlayerHost {
public:
    platform::Ref<PlayerFacade> myPlayerFacade;

    platform::Entity* MakeObject(ObjectType type, const glm::vec3& position, bool takeControl) override;
    bool HasControlOfObject(const platform::Component*) override { return true; }
    void DeleteObject(platform::Entity* obj) override;

protected:
    void Awake() override;
    void Start() override;
    // Nothing else owns a local rabbit: it gets its movement parts here at once.
    void RabbitMade(platform::Entity& rabbit) override;
    // Any stand blocks a second one; a new one goes on the floor in front of the camera.
    void HandleDressupRequested() override;
};

}  // namespace tessel
