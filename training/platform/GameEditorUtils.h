#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace tessel {

// Holds the template of the training shell for scene authors; it does nothing itself.
class GameEditorUtils : public platform::Behaviour {
public:
    std::string _prefabAppController;  // template name
};

}  // namespace tessel
