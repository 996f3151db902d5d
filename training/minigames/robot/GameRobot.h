#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/minigames/MiniGameSeams.h"

namespace platform {
class AnimatorController;
}

namespace Mindloft {
class Robot;
}

namespace Mindloft::MiniGames {

class GameRobotAnimator;

// A game's hold on the guide robot: the game-scene controller initialises it when the game scene
// starts and unloads it when the scene ends. A game's own robot derives from it.
class GameRobot : public platform::Behaviour, public IGameRobot {
public:
    using OnPositionReached =
        std::function<void(GameRobot* sender, Mindloft::Robot* robot, glm::vec3 position)>;

    // Installed on the guide robot's animator by SetGameRobotAnimator.
    std::shared_ptr<const platform::AnimatorController> _animatorController;

    // Hover off. A game's robot adds its animator, sets it with SetGameRobotAnimator, then calls this.
    void InitGameRobot() override;
    void UnloadGameRobot() override;
    void SetGameRobotAnimator(GameRobotAnimator* animator);
    void SetDefaultReflectionMaterial();

    IGameRobotAnimator* GameAnimator() const override;
    GameRobotAnimator* GameRobotAnimatorComponent() const { return _gameAnimator.Get(); }
    // The guide robot of this device, or none.
    Mindloft::Robot* Robot() const;

protected:
    // The arrival callback a game's robot hands to the guide robot after keeping its own in _callback.
    virtual void Robot_PositionReached(tessel::IGuideRobot* robot, glm::vec3 position);
    // Robot_PositionReached as a guide-robot callback on this object.
    tessel::IGuideRobot::OnPositionReached ArrivalCallback();

    OnPositionReached _callback;

private:
    platform::Ref<GameRobotAnimator> _gameAnimator;
};

}  // namespace Mindloft::MiniGames
