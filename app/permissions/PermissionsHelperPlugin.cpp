/*
 * Turns permission types into Android permission names and the adapter's integer codes into
 * statuses, and routes the answer to a request back as a named message. RequestPermission raises
 * the started event, asks the device and sends the type's number to the helper's own object, where
 * ReceiveMessage picks the entry point and DeliverResult raises OnPermissionStatusUpdated.
 * RequestLocationPermissions goes without messages: it calls the entry points itself or hands them
 * to a LocationChecker as callbacks. No answer is stored here, so a status check asks the adapter
 * again.
 */
#include "app/permissions/PermissionsHelperPlugin.h"

#include <charconv>

#include "app/permissions/AndroidRuntimePermissions.h"
#include "app/permissions/CollectivePermissionsStatus.h"
#include "app/permissions/LocationChecker.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace Brightwarp::Permissions {
namespace {

using Code = AndroidRuntimePermissions::Permission;

// Messages carry a type as its decimal value, so the microphone travels as "1"; ParseType is the
// reverse.
std::string NumberOf(PermissionType type) {
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

std::string_view NameOf(PermissionType type) {
    switch (type) {
        case PermissionType::BWCameraPermissions:
            return "BWCameraPermissions";
        case PermissionType::BWMicrophonePermissions:
            return "BWMicrophonePermissions";
        case PermissionType::BWLocationWhileUsingPermissions:
            return "BWLocationWhileUsingPermissions";
        case PermissionType::BWSpeechRecognitionPermissions:
            return "BWSpeechRecognitionPermissions";
        // With no default case, a value outside the enumeration also leaves the switch and ends at
        // this name.
        case PermissionType::BWPermissionTypeUnknown:
            break;
    }
    return "BWPermissionTypeUnknown";
}

std::string_view NameOf(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::BWPermissionStatusUnknown:
            return "BWPermissionStatusUnknown";
        case PermissionStatus::BWPermissionStatusAuthorized:
            return "BWPermissionStatusAuthorized";
        case PermissionStatus::BWPermissionStatusDenied:
            return "BWPermissionStatusDenied";
        case PermissionStatus::BWPermissionStatusRestricted:
            return "BWPermissionStatusRestricted";
        case PermissionStatus::BWPermissionStatusUnknownPermission:
            break;
    }
    return "BWPermissionStatusUnknownPermission";
}

std::string_view NameOf(CollectiveState state) {
    switch (state) {
        case CollectiveState::AllAuthorized:
            return "AllAuthorized";
        case CollectiveState::AllAsked:
            return "AllAsked";
        case CollectiveState::SomeUnknown:
            return "SomeUnknown";
        case CollectiveState::AllUnknown:
            break;
    }
    return "AllUnknown";
}

void PermissionsHelperPlugin::Awake() {
    Singleton::Awake();
    // The base Awake has to run first, because this test reads _instance. An object is kept across
    // loads only if it holds the registered instance and has no parent.
    if (_instance->Get() == this && entity()->Parent() == nullptr) {
        platform::SceneManager::Current().KeepAcrossLoads(entity());
    }
}

void PermissionsHelperPlugin::SetRequiredPermissions(const std::vector<PermissionType>& permissions) {
    // Order and duplicates stay as given. An empty list is accepted and later counts as
    // AllAuthorized.
    requiredPermissions.assign(permissions.begin(), permissions.end());
}

CollectiveState PermissionsHelperPlugin::GetCollectiveState() const {
    return CollectivePermissionsStatus(requiredPermissions).GetCurrentState();
}

std::string_view PermissionsHelperPlugin::DevicePermissionOf(PermissionType type) {
    switch (type) {
        case PermissionType::BWCameraPermissions:
            return "android.permission.CAMERA";
        case PermissionType::BWMicrophonePermissions:
            return "android.permission.RECORD_AUDIO";
        case PermissionType::BWLocationWhileUsingPermissions:
            return "android.permission.ACCESS_FINE_LOCATION";
        // getPermissionStatus and requestPermission both answer speech before they look up a name,
        // so for them the empty result stands for the unknown type.
        case PermissionType::BWSpeechRecognitionPermissions:
        case PermissionType::BWPermissionTypeUnknown:
            break;
    }
    return {};
}

// The whole text must be a decimal number that names a known type. "2" gives location; an empty
// text, "camera" and "1x" fail the parse, and "7" parses but matches no case, so they all end as
// unknown.
PermissionType PermissionsHelperPlugin::ParseType(const std::string& text) {
    int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        return PermissionType::BWPermissionTypeUnknown;
    }
    // The enumeration has a fixed int32_t underlying type, so casting any parsed number is well
    // defined and the switch can sort out those that are not members.
    switch (static_cast<PermissionType>(number)) {
        case PermissionType::BWCameraPermissions:
        case PermissionType::BWMicrophonePermissions:
        case PermissionType::BWLocationWhileUsingPermissions:
        case PermissionType::BWSpeechRecognitionPermissions:
            return static_cast<PermissionType>(number);
        case PermissionType::BWPermissionTypeUnknown:
            break;
    }
    return PermissionType::BWPermissionTypeUnknown;
}

int32_t PermissionsHelperPlugin::CheckAndroidPermission(const std::string& devicePermission) {
    const int32_t code = AndroidRuntimePermissions::CheckPermission(devicePermission);
    platform::Log::Warning("Checking permission " + devicePermission + ": Result: " + std::to_string(code));
    return code;
}

PermissionStatus PermissionsHelperPlugin::getPermissionStatus(PermissionType type) {
    // Speech counts as authorized without a device check, which keeps it from holding back the
    // collective state.
    if (type == PermissionType::BWSpeechRecognitionPermissions) {
        return PermissionStatus::BWPermissionStatusAuthorized;
    }
    const std::string_view devicePermission = DevicePermissionOf(type);
    if (devicePermission.empty()) {
        return PermissionStatus::BWPermissionStatusUnknownPermission;
    }
    const int32_t code = CheckAndroidPermission(std::string(devicePermission));
    if (code == static_cast<int32_t>(Code::Granted)) {
        return PermissionStatus::BWPermissionStatusAuthorized;
    }
    if (code == static_cast<int32_t>(Code::Denied)) {
        return PermissionStatus::BWPermissionStatusDenied;
    }
    // Any other code, such as the one for a permission not yet answered, means unknown. Restricted
    // is never produced by this mapping.
    return PermissionStatus::BWPermissionStatusUnknown;
}

void PermissionsHelperPlugin::RequestPermission(PermissionType type) {
    // The started event must come before the request, since the result is delivered inside the
    // next call; in the other order a listener would hear of the start after the end.
    OnPermissionRequestStarted->Invoke(type);
    // The answer is addressed by name, so this object's name has to lead the message back to this
    // helper.
    requestPermission(type, entity()->Name(), kSuccessEntryPoint, kFailureEntryPoint);
}

void PermissionsHelperPlugin::requestPermission(PermissionType type, const std::string& objectName,
                                                const std::string& successName,
                                                const std::string& failureName) {
    // Speech succeeds at once through the same message path as a device answer, so listeners need
    // no special case for it. The unknown type has no device permission and gets no message on
    // either entry point.
    if (type == PermissionType::BWSpeechRecognitionPermissions) {
        ExecutePermissionCallback(type, objectName, successName);
        return;
    }
    const std::string_view devicePermission = DevicePermissionOf(type);
    if (!devicePermission.empty()) {
        RequestAndroidPermission(type, objectName, successName, failureName, std::string(devicePermission));
    }
}

// Works from the code the adapter returns, so the message has been sent by the time this method
// returns.
void PermissionsHelperPlugin::RequestAndroidPermission(PermissionType type, const std::string& objectName,
                                                       const std::string& successName,
                                                       const std::string& failureName,
                                                       const std::string& devicePermission) {
    // Only a grant is a success: a refused or dismissed request answers on the failure entry point.
    if (AndroidRuntimePermissions::RequestPermission(devicePermission) ==
        static_cast<int32_t>(Code::Granted)) {
        platform::Log::Warning("Successfully requested permission: " + devicePermission);
        ExecutePermissionCallback(type, objectName, successName);
    } else {
        ExecutePermissionCallback(type, objectName, failureName);
    }
}

void PermissionsHelperPlugin::ExecutePermissionCallback(PermissionType type, const std::string& objectName,
                                                        const std::string& entryPoint) {
    platform::services::SendMessageToObject(objectName, entryPoint, NumberOf(type));
}

// A status that is already known is answered here with the text "2": denied or restricted fails
// without asking again, authorized succeeds. Only an unknown status goes on to the
// LocationChecker. OnPermissionRequestStarted is not raised on this path.
void PermissionsHelperPlugin::RequestLocationPermissions() {
    const std::string typeText = NumberOf(PermissionType::BWLocationWhileUsingPermissions);
    switch (getPermissionStatus(PermissionType::BWLocationWhileUsingPermissions)) {
        case PermissionStatus::BWPermissionStatusDenied:
        case PermissionStatus::BWPermissionStatusRestricted:
            PermissionRequestFailure(typeText);
            return;
        case PermissionStatus::BWPermissionStatusAuthorized:
            PermissionRequestSuccess(typeText);
            return;
        case PermissionStatus::BWPermissionStatusUnknown:
        case PermissionStatus::BWPermissionStatusUnknownPermission:
            break;
    }
    // The callbacks hold a Ref and test it before use, so an answer that comes when the helper is
    // gone is dropped.
    platform::Ref<PermissionsHelperPlugin> self(this);
    locationHelper()->RequestLocationPermissions(
        [self](const std::string& text) {
            if (self) {
                self->PermissionRequestSuccess(text);
            }
        },
        [self](const std::string& text) {
            if (self) {
                self->PermissionRequestFailure(text);
            }
        });
}

// Looks for an existing checker first and creates one on a child object only if none is found, so
// later requests reuse the one made by the first.
LocationChecker* PermissionsHelperPlugin::locationHelper() {
    if (auto* found = entity()->GetComponentInChildren<LocationChecker>(true)) {
        return found;
    }
    return platform::Entity::Create("LocationChecker", entity())->AddComponent<LocationChecker>();
}

void PermissionsHelperPlugin::openSettings() {
    AndroidRuntimePermissions::OpenSettings();
}

void PermissionsHelperPlugin::PermissionRequestSuccess(const std::string& typeText) {
    DeliverResult(typeText, true);
}

void PermissionsHelperPlugin::PermissionRequestFailure(const std::string& typeText) {
    DeliverResult(typeText, false);
}

// An unreadable text still raises the event, with the unknown type; listeners that compare the
// type with their own then pass over it.
void PermissionsHelperPlugin::DeliverResult(const std::string& typeText, bool success) {
    const PermissionType type = ParseType(typeText);
    platform::Log::Info(std::string(success ? "Got success callback from native with: "
                                            : "Got failure callback from native with: ") +
                        std::string(NameOf(type)));
    OnPermissionStatusUpdated->Invoke(type, success);
}

// Names are compared exactly. Another name returns false, which tells the sender that nothing here
// handled the message.
bool PermissionsHelperPlugin::ReceiveMessage(const std::string& method, const std::string& argument) {
    if (method == kSuccessEntryPoint) {
        PermissionRequestSuccess(argument);
        return true;
    }
    if (method == kFailureEntryPoint) {
        PermissionRequestFailure(argument);
        return true;
    }
    return false;
}

}  // namespace Brightwarp::Permissions
