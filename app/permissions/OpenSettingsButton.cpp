/*
 * Runs OnClicked for the button's clicks from Start until OnDestroy, each click opening the system
 * settings; with no button assigned, both steps do nothing.
 */
#include "app/permissions/OpenSettingsButton.h"

#include "app/permissions/PermissionsHelperPlugin.h"
#include "platform/ui/Button.h"

namespace Brightwarp::Permissions {

void OpenSettingsButton::Start() {
    if (button) {
        button->onClick.Add(this, &OpenSettingsButton::OnClicked);
    }
}

void OpenSettingsButton::OnDestroy() {
    if (button) {
        button->onClick.Remove(this, &OpenSettingsButton::OnClicked);
    }
}

void OpenSettingsButton::OnClicked() {
    PermissionsHelperPlugin::openSettings();
}

}  // namespace Brightwarp::Permissions
