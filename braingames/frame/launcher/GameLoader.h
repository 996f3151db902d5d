#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// Creates the game a logo names at the chosen category's spawn point, facing away from the user.
// Only one game made here stands at a time: the previous one goes first.
class GameLoader : public platform::Behaviour {
public:
    // Object template names.
    std::vector<std::string> gamePrefabs;
    platform::Ref<platform::Entity> gameHolder;

    void ReloadGame(int32_t a);
};

}  // namespace tessel
