#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/position/UserPosition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace tessel {

namespace Position {
class TesselPositionController;
}

// Marks the controls tutorial's goal position on the floor and reports when the user arrives there.
// While a goal is set only that position's hotspot reacts during the controls tutorial.
class TeleportTutorialHighlight : public platform::Behaviour {
public:
    static constexpr float kFloorHeight = 0.35f;

    // The name of the tutorial's goal position; none without a goal.
    static inline platform::PerDevice<std::optional<std::string>> _currentGoal;

    // Raised when the user reaches the goal (bound to the tutorial's steps in the scene).
    platform::Event<> TutorialCorrectTeleport;

    // Lays the highlight flat on seat 0 of the named position and makes it the goal; a name that is no
    // position does nothing.
    void SetDestination(const std::string& positionName);
    void CheckForCorrectTeleport(Position::UserPosition position, int32_t seat);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Ref<Position::TesselPositionController> m_PositionController;
};

}  // namespace tessel
