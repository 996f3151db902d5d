#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/math/Bounds.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
}

namespace tessel {

// The end-of-game confetti over the board games' table: bursts at random points of the space above the
// table, two normal ones and three big ones for a winner, three small ones for a loser. The space is the
// box around the collider on the instantiator's own entity, taken when it wakes.
class ConfettiInstantiator : public platform::Behaviour {
public:
    static constexpr const char* ConfettiResource = "CheckersConfetti";
    static constexpr const char* ConfettiBigResource = "CheckersConfettiBig";
    static constexpr const char* ConfettiSmallResource = "CheckersConfettiSmall";

    // Template names; none when the resource is not an object template.
    std::optional<std::string> _Confetti;
    std::optional<std::string> _ConfettiBig;
    std::optional<std::string> _ConfettiSmall;
    platform::Bounds _Bounds;
    glm::vec3 _BoundsMinimum{0.0f};
    glm::vec3 _BoundsMaximum{0.0f};
    // The last confetti routine started.
    platform::RoutineHandle delayConfetti;

    // Start with StartRoutine and keep the handle in `delayConfetti`.
    platform::Routine CreateConfetti(bool playerWon);
    void PlayConfetti(bool playerWon);
    // Three `_Confetti` bursts at once, their particles started.
    std::vector<platform::Entity*> InstantiateConfetti();
    glm::vec3 GetRandomPointWithinBounds();

protected:
    void Awake() override;

private:
    platform::Entity* CreateCopy(const std::optional<std::string>& templateName);
    void Burst(const std::optional<std::string>& templateName);

    static inline platform::PerDevice<std::optional<std::mt19937>> s_Random;
};

}  // namespace tessel
