/*
 * Keeps a text in step with the permission helper. It listens between enable and disable, and on
 * each status event it works out the message afresh from the collective state, whatever type and
 * result the event carries.
 */
#include "app/permissions/AllAtOncePermissionsUI.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/ui/Text.h"

namespace Brightwarp::Permissions {

void AllAtOncePermissionsUI::OnEnable() {
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Add(this, &AllAtOncePermissionsUI::OnStatusUpdated);
    // Events sent while this component was disabled did not reach it, so the text is brought up to
    // date at once.
    UpdateMessage();
}

void AllAtOncePermissionsUI::OnDisable() {
    PermissionsHelperPlugin::OnPermissionStatusUpdated->Remove(this,
                                                               &AllAtOncePermissionsUI::OnStatusUpdated);
}

void AllAtOncePermissionsUI::OnStatusUpdated(PermissionType /*type*/, bool /*success*/) {
    UpdateMessage();
}

void AllAtOncePermissionsUI::UpdateMessage() {
    PermissionsHelperPlugin* helper = PermissionsHelperPlugin::Instance();
    // Without a helper the text stays as it was.
    if (!helper) {
        return;
    }
    const CollectiveState state = helper->GetCollectiveState();
    platform::Log::Info("In update message with state of: " + std::string(NameOf(state)));
    if (!MessageText) {
        return;
    }
    switch (state) {
        case CollectiveState::SomeUnknown:
        case CollectiveState::AllUnknown:
            MessageText->SetText(NeedAuthMessage);
            break;
        // Also reached by a mix such as one granted and one denied permission.
        case CollectiveState::AllAsked:
            MessageText->SetText(NeedSettingsMessage);
            break;
        case CollectiveState::AllAuthorized:
            MessageText->SetText(AllDoneMessage);
            break;
    }
}

}  // namespace Brightwarp::Permissions
