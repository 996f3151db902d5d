/*
 * Writes one permission's name and status as two lines of text, reading the status anew on
 * enabling, on focus changes and on results for that permission.
 */
#include "app/permissions/PermissionsHelperStatusUI.h"

#include <string>

#include "platform/ui/Text.h"

namespace Brightwarp::Permissions {

void PermissionsHelperStatusUI::OnEnable() {
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Add(this,
                                                            &PermissionsHelperStatusUI::OnStatusUpdated);
    Refresh();
}

void PermissionsHelperStatusUI::OnDisable() {
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Remove(this,
                                                               &PermissionsHelperStatusUI::OnStatusUpdated);
}

// The user can change a permission in the system settings without any result event, so a focus
// change, gained or lost, triggers another read.
void PermissionsHelperStatusUI::OnApplicationFocus(bool /*focused*/) {
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void PermissionsHelperStatusUI::OnStatusUpdated(PermissionType type, bool /*success*/) {
    // The success flag is not needed, since Refresh asks for the status itself.
    if (type == Permission) {
        Refresh();
    }
}

void PermissionsHelperStatusUI::Refresh() {
    if (text) {
        const PermissionStatus status = PermissionsHelperPlugin::getPermissionStatus(Permission);
        text->SetText(std::string(NameOf(Permission)) + ":\n" + std::string(NameOf(status)));
    }
}

}  // namespace Brightwarp::Permissions
