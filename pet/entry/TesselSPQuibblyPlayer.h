#pragma once

#include "pet/entry/SinglePlayerHost.h"

namespace tessel {

// The home room's single-player host: everything it makes is a networked object of the relay
// service, owned by this device, so everyone in the shared room sees the user's rabbit and objects.
class TesselSPQuibblyPlayer : public SinglePlayerHost {
public:
    platform::Entity* MakeObject(ObjectType type, const glm::vec3& position, bool takeControl) override;
    // Whether this device's player owns the object's view (not whether it may control it: the master
    // client may control room objects it does not own).
    bool HasControlOfObject(const platform::Component* who) override;
    void DeleteObject(platform::Entity* obj) override;

protected:
    void Start() override;
    // A stand this device owns blocks a second one; otherwise the stand goes up at the first rabbit
    // this device controls (another user's rabbit would pull this user's over to that user's place).
    void HandleDressupRequested() override;

private:
    bool OwnsView(const platform::Entity& object) const;
};

}  // namespace tessel
