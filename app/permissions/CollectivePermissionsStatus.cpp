/*
 * Reads the status of each listed permission through the helper and folds the list into one
 * collective state. Nothing is cached between calls, so two calls may differ if a status changed
 * in between.
 */
#include "app/permissions/CollectivePermissionsStatus.h"

#include <algorithm>

namespace Brightwarp::Permissions {

std::map<PermissionType, PermissionStatus> CollectivePermissionsStatus::GetFullStatuses() const {
    std::map<PermissionType, PermissionStatus> statuses;
    for (PermissionType type : m_Permissions) {
        // A type listed twice gives one entry in the map.
        statuses[type] = PermissionsHelperPlugin::getPermissionStatus(type);
    }
    return statuses;
}

CollectiveState CollectivePermissionsStatus::GetCurrentState() const {
    std::vector<PermissionStatus> statuses;
    statuses.reserve(m_Permissions.size());
    for (PermissionType type : m_Permissions) {
        statuses.push_back(PermissionsHelperPlugin::getPermissionStatus(type));
    }
    return StateOf(statuses);
}

CollectiveState CollectivePermissionsStatus::StateOf(const std::vector<PermissionStatus>& statuses) {
    auto all = [&statuses](auto holds) { return std::all_of(statuses.begin(), statuses.end(), holds); };
    // This test must come before the one for all asked, which a fully authorized list would also
    // pass. Authorized with Denied ends as AllAsked; Authorized with Unknown fails all three tests
    // and ends as SomeUnknown.
    if (all([](PermissionStatus s) { return s == PermissionStatus::BWPermissionStatusAuthorized; })) {
        return CollectiveState::AllAuthorized;
    }
    if (all([](PermissionStatus s) { return s == PermissionStatus::BWPermissionStatusUnknown; })) {
        return CollectiveState::AllUnknown;
    }
    if (all([](PermissionStatus s) {
            return s == PermissionStatus::BWPermissionStatusAuthorized ||
                   s == PermissionStatus::BWPermissionStatusDenied ||
                   s == PermissionStatus::BWPermissionStatusRestricted;
        })) {
        return CollectiveState::AllAsked;
    }
    return CollectiveState::SomeUnknown;
}

}  // namespace Brightwarp::Permissions
