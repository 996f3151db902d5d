#pragma once

#include <map>
#include <vector>

#include "app/permissions/PermissionsHelperPlugin.h"

namespace Brightwarp::Permissions {

// The statuses of a list of permission types, read anew from the helper on every call.
class CollectivePermissionsStatus {
public:
    using CollectiveState = Permissions::CollectiveState;

    explicit CollectivePermissionsStatus(std::vector<PermissionType> permissions)
        : m_Permissions(std::move(permissions)) {}

    std::map<PermissionType, PermissionStatus> GetFullStatuses() const;
    // The first rule that holds: every status Authorized (also for an empty list), every status
    // Unknown, every status Authorized, Denied or Restricted, otherwise some unknown.
    CollectiveState GetCurrentState() const;

    static CollectiveState StateOf(const std::vector<PermissionStatus>& statuses);

private:
    std::vector<PermissionType> m_Permissions;
};

}  // namespace Brightwarp::Permissions
