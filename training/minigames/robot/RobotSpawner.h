#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
}

namespace Mindloft {

class Robot;

// Creates the guide robot once the player's rig is there and sends it to the idle point.
class RobotSpawner : public platform::Behaviour {
public:
    // Scene settings: the robot's template and the points it moves between.
    std::string _robotPrefab;
    platform::Ref<platform::Entity> _spawnPoint;
    platform::Ref<platform::Entity> _idlePoint;
    platform::Ref<platform::Entity> _loadingPoint;
    bool _spawnOnStart = true;

    // A robot from the template, where the template stands, on its way to the idle point; none when
    // the template gives no robot.
    Robot* Spawn();

    platform::Entity* SpawnPoint() const { return _spawnPoint.Get(); }
    platform::Entity* IdlePoint() const { return _idlePoint.Get(); }
    platform::Entity* LoadingPoint() const { return _loadingPoint.Get(); }

protected:
    void Start() override;

private:
    platform::Routine SpawnWhenThePlayerIsThere();
};

}  // namespace Mindloft
