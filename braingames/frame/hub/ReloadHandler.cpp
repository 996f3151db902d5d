/*
 * Spawns the named template when the object starts. On request it runs a routine that logs the
 * reload if analytics exist, destroys the current instance, waits, and spawns the next into the
 * same reference.
 */
#include "braingames/frame/hub/ReloadHandler.h"

#include <optional>

#include "app/AnalyticsController.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void ReloadHandler::Start() {
    _ActiveSession = platform::Instantiate(_ExperienceToReload);
}

void ReloadHandler::ReloadExperience() {
    StartRoutine(Reload());
}

platform::Routine ReloadHandler::Reload() {
    if (AnalyticsController* analytics = AnalyticsController::Instance()) {
        analytics->WriteEvent(AnalyticsController::EventType::ThirdPartyExperienceEvent, AnalyticsName,
                              std::nullopt);
    }
    if (_ActiveSession) {
        platform::Destroy(_ActiveSession.Get());
    }
    // _ActiveSession reads as empty during this wait, so its users must check it.
    co_await platform::WaitForSeconds(kRecreateDelaySeconds);
    _ActiveSession = platform::Instantiate(_ExperienceToReload);
}

}  // namespace tessel
