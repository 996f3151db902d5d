/*
 * Runs the requests as a loop of events and routines: Start takes the snapshot and launches a
 * routine, the routine requests one type and ends, and the result event updates the snapshot and
 * launches the next routine. A shared_ptr must own the instance before Start, because both the
 * listener and the routine derive their pointers from it.
 */
#include "app/permissions/SerialPermissionAuthSequence.h"

#include <algorithm>
#include <string>

#include "app/permissions/CollectivePermissionsStatus.h"
#include "platform/log/Log.h"

namespace Brightwarp::Permissions {
namespace {

// Both values mean that no answer is known yet, so the type still needs a request.
bool StillUnknown(PermissionStatus status) {
    return status == PermissionStatus::BWPermissionStatusUnknown ||
           status == PermissionStatus::BWPermissionStatusUnknownPermission;
}

}  // namespace

SerialPermissionAuthSequence::SerialPermissionAuthSequence(std::vector<PermissionType> permissions)
    : permissionsInOrder(std::move(permissions)) {}

SerialPermissionAuthSequence::~SerialPermissionAuthSequence() {
    // m_Subscription holds a token only once Start has run.
    if (flowActive) {
        PermissionsHelperPlugin::OnPermissionStatusUpdated->Remove(m_Subscription);
    }
}

void SerialPermissionAuthSequence::Start(std::function<void()> onComplete, platform::Behaviour* host) {
    platform::Log::Info("Starting sequence with perms: " + std::to_string(permissionsInOrder.size()));
    flowCompleteAction = std::move(onComplete);
    currentPermissions = CollectivePermissionsStatus(permissionsInOrder).GetFullStatuses();
    // A strong pointer here would let the event own the sequence, and the destructor that removes
    // the listener would not run.
    std::weak_ptr<SerialPermissionAuthSequence> weak = weak_from_this();
    m_Subscription =
        PermissionsHelperPlugin::OnPermissionStatusUpdated->Add([weak](PermissionType type, bool success) {
            if (auto self = weak.lock()) {
                self->HandlePermissionUpdated(type, success);
            }
        });
    runContext = platform::Ref<platform::Behaviour>(host);
    flowActive = true;
    RunNextPermission();
}

void SerialPermissionAuthSequence::HandlePermissionUpdated(PermissionType type, bool success) {
    // A type outside the snapshot is not added. A refusal becomes Denied, which counts as known,
    // so it is not asked again.
    if (auto known = currentPermissions.find(type); known != currentPermissions.end()) {
        known->second = success ? PermissionStatus::BWPermissionStatusAuthorized
                                : PermissionStatus::BWPermissionStatusDenied;
    }
    platform::Log::Info("Got perm callback for: " + std::string(NameOf(type)) +
                        " with result: " + (success ? "True" : "False"));
    RunNextPermission();
}

void SerialPermissionAuthSequence::RunNextPermission() {
    if (runContext) {
        runContext->StartRoutine(TriggerNextPermission(shared_from_this()));
    }
}

// Takes the pointer by value so that the coroutine frame holds a share of the sequence across the
// waits.
platform::Routine SerialPermissionAuthSequence::TriggerNextPermission(
    std::shared_ptr<SerialPermissionAuthSequence> self) {
    platform::Log::Info("In trigger next perm: ");
    const auto& order = self->permissionsInOrder;
    auto next = std::find_if(order.begin(), order.end(), [&self](PermissionType type) {
        auto known = self->currentPermissions.find(type);
        return known != self->currentPermissions.end() && StillUnknown(known->second);
    });
    if (next == order.end()) {
        if (self->flowCompleteAction) {
            self->flowCompleteAction();
        }
        co_return;
    }
    const PermissionType type = *next;
    platform::Log::Info("Choosing perm: " + std::string(NameOf(type)));
    // What counts is the place in the list, not the number of requests made: with the camera
    // granted in [camera, microphone], the microphone is at index 1 and waits although it is the
    // first request.
    if (next != order.begin()) {
        co_await platform::EndOfFrame();
        co_await platform::EndOfFrame();
    }
    if (PermissionsHelperPlugin* helper = PermissionsHelperPlugin::Instance()) {
        helper->RequestPermission(type);
    }
}

}  // namespace Brightwarp::Permissions
