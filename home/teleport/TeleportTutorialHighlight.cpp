/*
 * Places the tutorial's marker on a named position and listens to the position controller for the
 * user's arrival there. The goal is shared per device and not per highlight: SetDestination sets
 * it, deactivation clears it, and each position change is compared with it.
 */
#include "home/teleport/TeleportTutorialHighlight.h"

#include "home/TesselPositionController.h"
#include "platform/core/Entity.h"
#include "platform/text/EnumNames.h"

namespace tessel {

void TeleportTutorialHighlight::Awake() {
    m_PositionController = Position::TesselPositionController::Instance();
    if (Position::TesselPositionController* controller = m_PositionController.Get()) {
        controller->m_OnPositionChanged.Add(this, &TeleportTutorialHighlight::CheckForCorrectTeleport);
    }
}

// Listening lasts from Awake to destruction, so an inactive highlight is still called; its cleared
// goal keeps it from reporting.
void TeleportTutorialHighlight::OnDestroy() {
    if (Position::TesselPositionController* controller = m_PositionController.Get()) {
        controller->m_OnPositionChanged.Remove(this, &TeleportTutorialHighlight::CheckForCorrectTeleport);
    }
}

// Hotspots stay blocked during the controls tutorial until the next goal is set.
void TeleportTutorialHighlight::OnDisable() {
    _currentGoal = std::nullopt;
}

void TeleportTutorialHighlight::SetDestination(const std::string& positionName) {
    auto position = platform::EnumFromExactName<Position::UserPosition>(positionName);
    // Leaving before anything changes keeps the earlier goal and placement.
    if (!position) {
        return;
    }
    Position::TesselPositionController* controller = m_PositionController.Get();
    if (!controller) {
        controller = Position::TesselPositionController::Instance();
    }
    if (controller) {
        controller->SetObjectPosition(entity(), *position, 0);
    }
    // Keeps the seat's x and z but replaces its height with the fixed 0.35.
    glm::vec3 at = entity()->Position();
    at.y = kFloorHeight;
    entity()->SetPosition(at);
    entity()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    _currentGoal = positionName;
}

void TeleportTutorialHighlight::CheckForCorrectTeleport(Position::UserPosition position, int32_t seat) {
    (void)position;
    (void)seat;
    // The first dereference gives this device's value, which may itself be empty. The arguments
    // are ignored: the controller's current position decides, so any seat counts.
    const std::optional<std::string>& goal = *_currentGoal;
    if (goal && *goal == platform::EnumToString(*Position::TesselPositionController::CurrentUserPosition)) {
        TutorialCorrectTeleport.Invoke();
    }
}

}  // namespace tessel
