#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace tessel {

// A button handler that hides an object.
class Disabler : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> go;

    void Deactivate() {
        if (go) {
            go->SetActive(false);
        }
    }
};

}  // namespace tessel
