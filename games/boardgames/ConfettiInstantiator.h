#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
}

namespace tessel {

// An axis-aligned box: centre and size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
};

// The end-of-game confetti over the board games' table: bursts at random points of the space above the
// table, two normal ones and three big ones for a winner, three small ones for a loser.
class ConfettiInstantiator : public platform::Behaviour {
public:
    static constexpr const char* ConfettiResource = "CheckersConfetti";
    static constexpr const char* ConfettiBigResource = "CheckersConfettiBig";
    static constexpr const char* ConfettiSmallResource = "CheckersConfettiSmall";

    // The bounds of the collider that spans the space above the table, set by the scene (the platform
    // has no colliders yet).
    Bounds ColliderBounds;

    // Template names; none when the resource is not an object template.
    std::optional<std::string> _Confetti;
    std::optional<std::string> _ConfettiBig;
    std::optional<std::string> _ConfettiSmall;
    Bounds _Bounds;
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
