/*
 * Answers a location request by calling its failure callback, if it has one, from a routine, after
 * stopping the routines this component still had running.
 */
#include "app/permissions/LocationChecker.h"

namespace Brightwarp::Permissions {

void LocationChecker::RequestLocationPermissions(Callback /*onSuccess*/, Callback onFailure) {
    StopAllRoutines();
    StartRoutine(FailAsUnavailable(std::move(onFailure)));
}

platform::Routine LocationChecker::FailAsUnavailable(Callback onFailure) {
    if (onFailure) {
        onFailure(PermissionTypeAsString);
    }
    co_await platform::NextFrame();
}

}  // namespace Brightwarp::Permissions
