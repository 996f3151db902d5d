#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// Carries the flag that the room is launching another application; a pause or a resume ends it.
class SceneController : public platform::Behaviour {
public:
    static inline platform::PerDevice<bool> LoadingOtherApp{false};

protected:
    void OnApplicationPause(bool paused) override;
};

}  // namespace tessel
