#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// The developers' word tool: a typed text goes to the speech processor as if spoken.
class EditorWordSpawn : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Event<std::string>> OnWordAddedInEditor;

    void SpawnWord(const std::string& wordToSpawn);
};

}  // namespace tessel
