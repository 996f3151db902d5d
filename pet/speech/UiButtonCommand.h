#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace tessel {

// A button that gives a preset command, as if the user had said it.
class UiButtonCommand : public platform::Behaviour {
public:
    void ExecuteCommand(const std::string& command);
};

}  // namespace tessel
