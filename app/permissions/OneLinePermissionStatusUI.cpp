/*
 * Shows the status of one permission as a row of images. When a request starts, the status symbol
 * gives way to the progress symbol, and a status event for the same permission swaps them back
 * with the visual that fits the new status. Both events are subscribed to on enable and dropped on
 * disable.
 */
#include "app/permissions/OneLinePermissionStatusUI.h"

#include <algorithm>
#include <string>

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"

namespace Brightwarp::Permissions {
namespace {

// An image that is not set is skipped. The whole entity is switched, not just the picture.
void Show(const platform::Ref<platform::ui::Image>& image, bool shown) {
    if (image) {
        image->entity()->SetActive(shown);
    }
}

}  // namespace

// With an empty platform list the row applies nowhere and hides itself when enabled.
bool OneLinePermissionStatusUI::AppliesHere() const {
    const platform::OperatingSystem here = GetDevice()->Application().operatingSystem;
    return std::find(ApplicablePlatforms.begin(), ApplicablePlatforms.end(), here) !=
           ApplicablePlatforms.end();
}

void OneLinePermissionStatusUI::OnEnable() {
    if (!AppliesHere()) {
        entity()->SetActive(false);
        // Leaves before subscribing, so a row that does not belong on this platform adds no
        // handlers.
        return;
    }
    ShowInProgress(false);
    PermissionsHelperPlugin::OnPermissionRequestStarted->Add(this,
                                                             &OneLinePermissionStatusUI::OnRequestStarted);
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Add(this,
                                                            &OneLinePermissionStatusUI::OnStatusUpdated);
    // Catches up with a status that changed while the row was disabled.
    ShowIcon();
}

void OneLinePermissionStatusUI::OnDisable() {
    PermissionsHelperPlugin::OnPermissionRequestStarted->Remove(this,
                                                                &OneLinePermissionStatusUI::OnRequestStarted);
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Remove(this,
                                                               &OneLinePermissionStatusUI::OnStatusUpdated);
}

void OneLinePermissionStatusUI::ShowIcon() {
    platform::Log::Info("in perms updated for perm: " + std::string(NameOf(MyPermission)));
    const PermissionStatus status = PermissionsHelperPlugin::getPermissionStatus(MyPermission);
    ShowInProgress(false);
    // The first entry that lists the status wins, so the order of IconsForStatus matters when a
    // status appears in more than one.
    auto choice = std::find_if(IconsForStatus.begin(), IconsForStatus.end(), [status](const IconChoice& c) {
        return std::find(c.ForStatuses.begin(), c.ForStatuses.end(), status) != c.ForStatuses.end();
    });
    // No visual is set for this status: the plain icon comes back, which a started request may
    // have hidden.
    if (choice == IconsForStatus.end()) {
        Show(StatusSymbol, false);
        Show(Icon, true);
        return;
    }
    if (StatusSymbol) {
        StatusSymbol->SetSprite(choice->Visual);
        StatusSymbol->SetColor(choice->Tint);
        Show(StatusSymbol, true);
    }
    if (HideIconWhenStatusSet) {
        Show(Icon, false);
    }
}

void OneLinePermissionStatusUI::OnRequestStarted(PermissionType type) {
    // The event is raised for other permissions too, so each row picks out its own.
    if (type != MyPermission) {
        return;
    }
    platform::Log::Info("in perms started for perm: " + std::string(NameOf(type)));
    Show(StatusSymbol, false);
    if (HideIconWhenStatusSet) {
        Show(Icon, false);
    }
    ShowInProgress(true);
}

void OneLinePermissionStatusUI::OnStatusUpdated(PermissionType type, bool /*success*/) {
    if (type == MyPermission) {
        ShowIcon();
    }
}

void OneLinePermissionStatusUI::ShowInProgress(bool shown) {
    if (RequestInProgressSymbol) {
        RequestInProgressSymbol->SetActive(shown);
    }
}

}  // namespace Brightwarp::Permissions
