#pragma once

#include <cstdint>
#include <string>

namespace Brightwarp::Permissions {

// The device adapter the permission helper asks: the device's runtime-permission service, answering
// with the result codes below. A check after a granted request answers Granted, as a device does.
class AndroidRuntimePermissions {
public:
    // Result codes; any other code means no answer.
    enum class Permission : int32_t { Granted = 1, Denied = 2 };

    static int32_t CheckPermission(const std::string& devicePermission);
    static int32_t RequestPermission(const std::string& devicePermission);
    static void OpenSettings();
};

}  // namespace Brightwarp::Permissions
