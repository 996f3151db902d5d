#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/services/NamedMessages.h"
#include "toolkit/brightwarp/Singleton.h"

namespace Brightwarp::Permissions {

class LocationChecker;

// The state of a list of permissions taken together; CollectivePermissionsStatus::CollectiveState.
enum class CollectiveState : int32_t { AllAuthorized = 0, AllAsked = 1, SomeUnknown = 2, AllUnknown = 3 };

// The app's permission helper: a fixed vocabulary of permission types and statuses, the ordered
// list a feature requires, and requests whose results come back as messages by name on the helper's
// own object ("PermissionRequestSuccess" or "PermissionRequestFailure" with the type's number), the
// way a native plug-in answers. Delivery is synchronous: the result event is raised before
// RequestPermission returns. Main thread only.
class PermissionsHelperPlugin : public Brightwarp::Singleton<PermissionsHelperPlugin>,
                                public platform::services::MessageReceiver {
public:
    enum class PermissionType : int32_t {
        BWCameraPermissions = 0,
        BWMicrophonePermissions = 1,
        BWLocationWhileUsingPermissions = 2,
        BWSpeechRecognitionPermissions = 3,
        BWPermissionTypeUnknown = 255
    };
    enum class PermissionStatus : int32_t {
        BWPermissionStatusUnknown = 0,
        BWPermissionStatusAuthorized = 1,
        BWPermissionStatusDenied = 2,
        BWPermissionStatusRestricted = 3,
        BWPermissionStatusUnknownPermission = 255
    };

    static constexpr const char* kSuccessEntryPoint = "PermissionRequestSuccess";
    static constexpr const char* kFailureEntryPoint = "PermissionRequestFailure";

    static inline platform::PerDevice<platform::Event<PermissionType>> OnPermissionRequestStarted;
    static inline platform::PerDevice<platform::Event<PermissionType, bool>> OnPermissionStatusUpdated;

    std::vector<PermissionType> requiredPermissions;

    // Replaces the contents of the required list.
    void SetRequiredPermissions(const std::vector<PermissionType>& permissions);
    const std::vector<PermissionType>& RequiredPermissions() const { return requiredPermissions; }
    // The collective state of the required list.
    CollectiveState GetCollectiveState() const;

    PermissionStatus GetPermissionStatus(PermissionType type) const { return getPermissionStatus(type); }
    static PermissionStatus getPermissionStatus(PermissionType type);

    void RequestPermission(PermissionType type);
    void RequestLocationPermissions();
    void OpenSettings() { openSettings(); }
    static void openSettings();

    // The result entry points, with the type's number as text.
    void PermissionRequestSuccess(const std::string& typeText);
    void PermissionRequestFailure(const std::string& typeText);

    static void requestPermission(PermissionType type, const std::string& objectName,
                                  const std::string& successName, const std::string& failureName);
    static void RequestAndroidPermission(PermissionType type, const std::string& objectName,
                                         const std::string& successName, const std::string& failureName,
                                         const std::string& devicePermission);
    static void ExecutePermissionCallback(PermissionType type, const std::string& objectName,
                                          const std::string& entryPoint);
    // The adapter's result code for a device permission, logged as a warning.
    static int32_t CheckAndroidPermission(const std::string& devicePermission);

    // The device permission of a type; empty for the types the device does not ask.
    static std::string_view DevicePermissionOf(PermissionType type);
    // A result text as a type: an unparsable text is BWPermissionTypeUnknown.
    static PermissionType ParseType(const std::string& text);

    LocationChecker* locationHelper();

    bool ReceiveMessage(const std::string& method, const std::string& argument) override;

protected:
    // The helper lives from its first use to the end of the program: its object is kept across
    // scene loads.
    void Awake() override;

private:
    void DeliverResult(const std::string& typeText, bool success);
};

using PermissionType = PermissionsHelperPlugin::PermissionType;
using PermissionStatus = PermissionsHelperPlugin::PermissionStatus;

// The names of the log lines.
std::string_view NameOf(PermissionType type);
std::string_view NameOf(PermissionStatus status);
std::string_view NameOf(CollectiveState state);

}  // namespace Brightwarp::Permissions
