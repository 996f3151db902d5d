#pragma once

#include "platform/core/Behaviour.h"
#include "platform/routines/Routine.h"

namespace tessel {

// Switches its object's mesh collider on 3 s after it starts.
class Swapuzzle_Tilecollider : public platform::Behaviour {
public:
    static constexpr float kColliderOnAfter = 3.0f;

protected:
    void Start() override;

private:
    platform::Routine EnableLater();
};

}  // namespace tessel
