#pragma once

#include <cstdint>
#include <string>

namespace Brightwarp::Permissions {

// A direct check of one Android permission against the device's API level. The activity answers in
// Android's own convention (0 granted, -1 denied), not in the adapter's result codes.
class AndroidPermissionCheck {
public:
    static constexpr int32_t RUNTIME_PERMISSIONS_MIN_SDK_LEVEL = 23;
    static constexpr const char* PERMISSION_RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr const char* PERMISSION_WRITE_EXTERNAL = "android.permission.WRITE_EXTERNAL_STORAGE";

    static constexpr int32_t kPermissionGranted = 0;
    static constexpr int32_t kPermissionDenied = -1;

    // The running activity, as far as a permission check needs it.
    struct Activity {
        int32_t checkSelfPermission(const std::string& devicePermission) const;
    };

    static int32_t GetSDKLevel();
    static Activity GetCurrentActivity() { return {}; }
    // True below API level 23 (permissions were granted at install); from 23 on, whether the
    // activity's check answers granted.
    static bool RuntimePermissionGranted(const std::string& devicePermission);
};

}  // namespace Brightwarp::Permissions
