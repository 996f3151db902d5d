#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/routines/Routine.h"

namespace Brightwarp::Permissions {

// Asks for location services where the platform has them. This platform has none: every request
// fails with the location type's number, delivered by a routine that then lasts one more frame.
class LocationChecker : public platform::Behaviour {
public:
    using Callback = std::function<void(const std::string& typeText)>;

    static constexpr const char* PermissionTypeAsString = "2";

    void RequestLocationPermissions(Callback onSuccess, Callback onFailure);

private:
    platform::Routine FailAsUnavailable(Callback onFailure);
};

}  // namespace Brightwarp::Permissions
