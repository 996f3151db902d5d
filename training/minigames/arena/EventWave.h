#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
}

namespace Mindloft::Rooms::Void {

// The arena's wave effect, open from the start.
class EventWave : public platform::Behaviour {
public:
    platform::Ref<platform::Animator> _animator;

    void Open(bool open);

protected:
    void Start() override { Open(true); }
};

}  // namespace Mindloft::Rooms::Void
