/*
 * Lets a game borrow the guide robot: hover goes off on init, the game's animator and controller
 * go on, and unloading turns hover back on and restores the default reflection. The steps that
 * touch the robot are skipped when there is none.
 */
#include "training/minigames/robot/GameRobot.h"

#include <utility>

#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "training/minigames/robot/GameRobotAnimator.h"
#include "training/minigames/robot/Robot.h"

namespace Mindloft::MiniGames {

Mindloft::Robot* GameRobot::Robot() const {
    return Mindloft::Robot::Instance();
}

IGameRobotAnimator* GameRobot::GameAnimator() const {
    return _gameAnimator.Get();
}

void GameRobot::InitGameRobot() {
    Mindloft::Robot* robot = Robot();
    if (robot && robot->hoverAnimator) {
        robot->hoverAnimator->SetEnabled(false);
    }
}

void GameRobot::SetGameRobotAnimator(GameRobotAnimator* animator) {
    _gameAnimator = platform::Ref<GameRobotAnimator>(animator);
    if (Mindloft::Robot* robot = Robot()) {
        robot->SetAnimatorController(_animatorController);
    }
}

void GameRobot::UnloadGameRobot() {
    if (_gameAnimator) {
        // The component must be destroyed before the next call, which drops the reference to it.
        platform::Destroy(_gameAnimator.Get());
    }
    SetGameRobotAnimator(nullptr);
    Mindloft::Robot* robot = Robot();
    if (robot && robot->hoverAnimator) {
        robot->hoverAnimator->SetEnabled(true);
    }
    SetDefaultReflectionMaterial();
}

void GameRobot::SetDefaultReflectionMaterial() {
    if (Mindloft::Robot* robot = Robot()) {
        robot->SetDefaultMaterialReflection();
    }
}

void GameRobot::Robot_PositionReached(tessel::IGuideRobot*, glm::vec3 position) {
    // Emptied before the call, so a callback that starts another move can store a new _callback
    // without it being cleared afterwards.
    OnPositionReached callback = std::move(_callback);
    _callback = nullptr;
    if (callback) {
        callback(this, Robot(), position);
    }
}

tessel::IGuideRobot::OnPositionReached GameRobot::ArrivalCallback() {
    // The lambda holds a Ref and tests it on arrival, so an arrival after this object is gone does
    // nothing.
    platform::Ref<GameRobot> self(this);
    return [self](tessel::IGuideRobot* robot, glm::vec3 position) {
        if (self) {
            self->Robot_PositionReached(robot, position);
        }
    };
}

}  // namespace Mindloft::MiniGames
