#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/permissions/PermissionsHelperPlugin.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Brightwarp::Permissions {

// Asks a list of permissions one after the other. It takes a snapshot of their statuses when it
// starts, requests the first one still unknown, and moves on as each result comes in; the first type
// of the list is asked at once, any later one two end-of-frame waits after the previous result. Once
// no type of the snapshot is unknown it calls its completion. Its routines run on a host behaviour
// and keep the sequence alive while they run, so the owner may drop it inside the completion.
class SerialPermissionAuthSequence : public std::enable_shared_from_this<SerialPermissionAuthSequence> {
public:
    explicit SerialPermissionAuthSequence(std::vector<PermissionType> permissions);
    ~SerialPermissionAuthSequence();
    SerialPermissionAuthSequence(const SerialPermissionAuthSequence&) = delete;
    SerialPermissionAuthSequence& operator=(const SerialPermissionAuthSequence&) = delete;

    std::vector<PermissionType> permissionsInOrder;
    std::map<PermissionType, PermissionStatus> currentPermissions;
    std::function<void()> flowCompleteAction;
    bool flowActive = false;
    platform::Ref<platform::Behaviour> runContext;

    void Start(std::function<void()> onComplete, platform::Behaviour* host);
    void HandlePermissionUpdated(PermissionType type, bool success);

private:
    void RunNextPermission();
    static platform::Routine TriggerNextPermission(std::shared_ptr<SerialPermissionAuthSequence> self);

    platform::EventToken m_Subscription = 0;
};

}  // namespace Brightwarp::Permissions
