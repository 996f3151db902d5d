#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace Varnesse {

// Shows a set of objects when an animation or a control calls BeginGame.
class AnimationEnableGame : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Entity>> objects;

    void BeginGame() {
        for (const auto& object : objects) {
            if (object) {
                object->SetActive(true);
            }
        }
    }
};

}  // namespace Varnesse
