#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace tessel {

class Player;

// Puts a player rig into the scene: a copy of its own template as its child, or the rig of the
// device's headset family.
class PlayerSpawner : public platform::Behaviour {
public:
    std::string _prefab;  // an object template carrying a Player; empty for none
    bool _spawnOnAwake = false;

    // The new rig's Player, or none.
    Player* Spawn();

protected:
    void Awake() override;
};

}  // namespace tessel
