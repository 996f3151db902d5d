/*
 * Waits frame by frame for the player's rig, then builds the robot from its template, hands it
 * this spawner and starts its walk. Spawn can also be called directly, without the wait.
 */
#include "training/minigames/robot/RobotSpawner.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "training/minigames/robot/Robot.h"
#include "training/platform/rig/Player.h"

namespace Mindloft {

void RobotSpawner::Start() {
    if (_spawnOnStart) {
        StartRoutine(SpawnWhenThePlayerIsThere());
    }
}

platform::Routine RobotSpawner::SpawnWhenThePlayerIsThere() {
    while (!tessel::Player::Instance()) {
        co_await platform::NextFrame();
    }
    Spawn();
}

Robot* RobotSpawner::Spawn() {
    platform::Entity* object = platform::Resources::InstantiateTemplate(_robotPrefab);
    Robot* robot = object ? object->GetComponent<Robot>() : nullptr;
    if (!robot) {
        platform::Log::Error("The robot template '" + _robotPrefab + "' gives no robot");
        if (object) {
            platform::Destroy(object);
        }
        return nullptr;
    }
    // The spawner goes in before the move, because it holds the idle point and MoveToIdlePoint
    // takes only a callback.
    robot->SetSpawner(this);
    robot->MoveToIdlePoint(nullptr);
    return robot;
}

}  // namespace Mindloft
