#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// A trigger zone that puts an object a hand can pick up back at its home pose when it falls in.
class ObjectsReseter : public platform::Behaviour {
protected:
    void OnTriggerEnter(platform::Collider* other) override;
};

}  // namespace tessel
