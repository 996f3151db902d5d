/*
 * Requests one permission on a click and listens for its result to switch the button off after a
 * success and on again after a failure. The click handler stays attached from Start to OnDestroy,
 * the result listener only while the component is enabled.
 */
#include "app/permissions/PermissionsHelperRequestButton.h"

#include "platform/ui/Button.h"

namespace Brightwarp::Permissions {

void PermissionsHelperRequestButton::Start() {
    if (button) {
        button->onClick.Add(this, &PermissionsHelperRequestButton::OnClicked);
    }
}

void PermissionsHelperRequestButton::OnDestroy() {
    if (button) {
        button->onClick.Remove(this, &PermissionsHelperRequestButton::OnClicked);
    }
}

void PermissionsHelperRequestButton::OnEnable() {
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Add(this,
                                                            &PermissionsHelperRequestButton::OnStatusUpdated);
}

void PermissionsHelperRequestButton::OnDisable() {
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Remove(
        this, &PermissionsHelperRequestButton::OnStatusUpdated);
}

void PermissionsHelperRequestButton::OnClicked() {
    if (PermissionsHelperPlugin* helper = PermissionsHelperPlugin::Instance()) {
        helper->RequestPermission(Permission);
    }
}

void PermissionsHelperRequestButton::OnStatusUpdated(PermissionType type, bool success) {
    // Every listener hears the results of all permissions, so those for another type must be
    // passed over here.
    if (type == Permission && button) {
        button->SetInteractable(!success);
    }
}

}  // namespace Brightwarp::Permissions
