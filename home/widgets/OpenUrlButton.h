#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace tessel {

// The button on its object opens `url` with the system's default handler.
class OpenUrlButton : public platform::Behaviour {
public:
    // Scene-set.
    std::string url;

protected:
    void Start() override;
};

}  // namespace tessel
