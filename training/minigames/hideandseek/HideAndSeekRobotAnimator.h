#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "training/minigames/robot/GameRobotAnimator.h"

namespace Mindloft::MiniGames::HideAndSeek {

// Hide and Seek's states of the guide robot's animator: vanishing, appearing, the four found dances
// and idle.
class HideAndSeekRobotAnimator : public GameRobotAnimator {
public:
    static constexpr const char* ROBOT_FOUND_1 = "Gizmet_Found_001";
    static constexpr const char* ROBOT_FOUND_2 = "Gizmet_Found_002";
    static constexpr const char* ROBOT_FOUND_3 = "Gizmet_Found_003";
    static constexpr const char* ROBOT_FOUND_4 = "Gizmet_Found_004";
    static constexpr const char* ROBOT_TELEPORT_TO_IDLE = "Gizmet_Teleport_to_Idle";
    static constexpr const char* ROBOT_VANISHING_STOCK = "Gizmet_Vanishing_Stock";
    static constexpr const char* ROBOT_IDLE_TO_TELEPORT_FAST_OUT = "Gizmet_Idle_to_Teleport_Fast_Out";
    static constexpr const char* ROBOT_IDLE_TO_TELEPORT_FAST_IN = "Gizmet_Idle_to_Teleport_Fast_In";
    static constexpr const char* ROBOT_IDLE = "Gizmet_Idle";
    static constexpr int32_t kFoundStates = 4;

    // The found state of number 1 to 4.
    static const char* FoundState(int32_t number);

    void Idle();
    void Disappear();
    void DisappearQuickly();
    void Appear();
    // Randomised (also when unset): a found state other than the previous one, whose number (1 to 4)
    // is returned; otherwise the appearing state, and 0.
    int32_t Reveal(std::optional<bool> randomizeAnimation = std::nullopt);
    // Logs whether an animation was under way and rebinds the animator if so.
    void ResetAnimator() override;

    int32_t LastAnimationIndex() const { return _lastAnimationIndex; }

protected:
    void Update() override;

private:
    void PlayState(const char* state);

    int32_t _lastAnimationIndex = -1;
};

}  // namespace Mindloft::MiniGames::HideAndSeek
