#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// Turns its object to look from the target through itself: its forward runs from the target to it.
// Once at start, and every frame while `m_LookOnUpdate` is set.
class LookAtTransform : public platform::Behaviour {
public:
    // Scene-set.
    platform::Ref<platform::Entity> m_Target;
    bool m_LookOnUpdate = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Look();
};

}  // namespace tessel
