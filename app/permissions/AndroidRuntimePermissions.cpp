/*
 * Hands permission checks, permission requests and the opening of the settings to the device's
 * current service, and turns its results into the integer values of the Permission enum.
 */
#include "app/permissions/AndroidRuntimePermissions.h"

#include "platform/services/DeviceServices.h"

namespace Brightwarp::Permissions {
namespace {

using platform::services::PermissionResult;
using platform::services::RuntimePermissions;

int32_t CodeOf(PermissionResult result) {
    switch (result) {
        case PermissionResult::Granted:
            return static_cast<int32_t>(AndroidRuntimePermissions::Permission::Granted);
        case PermissionResult::Denied:
            return static_cast<int32_t>(AndroidRuntimePermissions::Permission::Denied);
        case PermissionResult::NoAnswer:
            break;
    }
    // No answer becomes 0, which is neither Granted (1) nor Denied (2), so code that compares with
    // those two codes takes it for neither.
    return 0;
}

}  // namespace

int32_t AndroidRuntimePermissions::CheckPermission(const std::string& devicePermission) {
    return CodeOf(RuntimePermissions::Current().Check(devicePermission));
}

int32_t AndroidRuntimePermissions::RequestPermission(const std::string& devicePermission) {
    return CodeOf(RuntimePermissions::Current().Request(devicePermission));
}

void AndroidRuntimePermissions::OpenSettings() {
    RuntimePermissions::Current().OpenSettings();
}

}  // namespace Brightwarp::Permissions
