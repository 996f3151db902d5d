/*
 * Tells whether a permission is granted by turning the permission service's result into Android's
 * own codes; below the minimum API level the service is not asked at all.
 */
#include "app/permissions/AndroidPermissionCheck.h"

#include "platform/services/DeviceServices.h"

namespace Brightwarp::Permissions {

int32_t AndroidPermissionCheck::Activity::checkSelfPermission(const std::string& devicePermission) const {
    // Anything other than Granted, a missing answer included, is reported as -1.
    const bool granted = platform::services::RuntimePermissions::Current().Check(devicePermission) ==
                         platform::services::PermissionResult::Granted;
    return granted ? kPermissionGranted : kPermissionDenied;
}

int32_t AndroidPermissionCheck::GetSDKLevel() {
    return platform::services::DeviceIdentity::Current().sdkLevel;
}

bool AndroidPermissionCheck::RuntimePermissionGranted(const std::string& devicePermission) {
    if (GetSDKLevel() < RUNTIME_PERMISSIONS_MIN_SDK_LEVEL) {
        return true;
    }
    return GetCurrentActivity().checkSelfPermission(devicePermission) == kPermissionGranted;
}

}  // namespace Brightwarp::Permissions
