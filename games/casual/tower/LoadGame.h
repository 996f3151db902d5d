#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Opens the casual games' menu in the background as soon as it starts.
class LoadGame : public platform::Behaviour {
protected:
    void Start() override;
};

}  // namespace tessel
