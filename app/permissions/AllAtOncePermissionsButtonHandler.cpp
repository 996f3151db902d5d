/*
 * Takes one button through three contexts. A click at the beginning starts a sequence of
 * permission requests, the button is disabled while it runs, and the sequence's callback derives
 * the next context from the helper's collective state. The label follows from the context and that
 * state, and is rewritten whenever the context is set.
 */
#include "app/permissions/AllAtOncePermissionsButtonHandler.h"

#include "app/permissions/PermissionsHelperPlugin.h"
#include "app/permissions/SerialPermissionAuthSequence.h"
#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brightwarp::Permissions {
namespace {

// Without a helper the state counts as all unknown, so the button shows its beginning; a click
// then finds no helper and changes nothing.
CollectiveState CurrentState() {
    PermissionsHelperPlugin* helper = PermissionsHelperPlugin::Instance();
    return helper ? helper->GetCollectiveState() : CollectiveState::AllUnknown;
}

}  // namespace

void AllAtOncePermissionsButtonHandler::Start() {
    if (button) {
        button->onClick.Add(this, &AllAtOncePermissionsButtonHandler::OnButtonClicked);
    }
}

void AllAtOncePermissionsButtonHandler::OnEnable() {
    SetClickable(true);
    UpdateState();
}

void AllAtOncePermissionsButtonHandler::OnDestroy() {
    if (button) {
        button->onClick.Remove(this, &AllAtOncePermissionsButtonHandler::OnButtonClicked);
    }
}

void AllAtOncePermissionsButtonHandler::UpdateState() {
    switch (CurrentState()) {
        case CollectiveState::AllAuthorized:
        // Asked but refused counts as completed too, because there is nothing left to ask. With
        // one permission granted and one denied, the label becomes LabelNeedSettings and a click
        // opens the settings.
        case CollectiveState::AllAsked:
            context = ButtonContext::Completed;
            break;
        case CollectiveState::SomeUnknown:
        case CollectiveState::AllUnknown:
            context = ButtonContext::Beginning;
            break;
    }
    UpdateLabel();
}

void AllAtOncePermissionsButtonHandler::UpdateLabel() {
    if (!label) {
        return;
    }
    // While requests run the context decides alone, since the collective state may change with
    // each answer. An empty waiting label leaves the previous text standing.
    if (context == ButtonContext::Processing) {
        if (!LabelWaitingForOS.empty()) {
            label->SetText(LabelWaitingForOS);
        }
        return;
    }
    switch (CurrentState()) {
        case CollectiveState::SomeUnknown:
        case CollectiveState::AllUnknown:
            label->SetText(LabelNeedAuth);
            break;
        case CollectiveState::AllAsked:
            label->SetText(LabelNeedSettings);
            break;
        case CollectiveState::AllAuthorized:
            label->SetText(LabelAllDone);
            break;
    }
}

void AllAtOncePermissionsButtonHandler::OnButtonClicked() {
    switch (context) {
        case ButtonContext::Beginning: {
            PermissionsHelperPlugin* helper = PermissionsHelperPlugin::Instance();
            if (!helper) {
                return;
            }
            // The context, the label and the disabled button must be set before Start. If the
            // sequence finishes inside it, FlowDone has already enabled the button and chosen the
            // next context, and setting these afterwards would undo that.
            context = ButtonContext::Processing;
            authSequence = std::make_shared<SerialPermissionAuthSequence>(helper->RequiredPermissions());
            UpdateLabel();
            SetClickable(false);
            // The sequence may finish inside Start; it is held here until then.
            std::shared_ptr<SerialPermissionAuthSequence> sequence = authSequence;
            sequence->Start([this] { FlowDone(); }, this);
            break;
        }
        case ButtonContext::Processing:
            platform::Log::Warning("Got button click in processing. Should be inactive");
            break;
        case ButtonContext::Completed:
            // The state is read again at the click, not taken from the label. In the editor the
            // flow goes on even when permissions were refused.
            if (CurrentState() != CollectiveState::AllAuthorized && !GetDevice()->Application().isEditor) {
                PermissionsHelperPlugin::openSettings();
            } else {
                OnAllPermissionsAuthorized->Invoke();
            }
            break;
    }
}

// If a permission is still unknown, UpdateState returns to the beginning and the next click starts
// a new sequence.
void AllAtOncePermissionsButtonHandler::FlowDone() {
    platform::Log::Info("Auth flow done!");
    authSequence.reset();
    SetClickable(true);
    UpdateState();
}

void AllAtOncePermissionsButtonHandler::SetClickable(bool clickable) {
    if (button) {
        button->SetInteractable(clickable);
    }
}

}  // namespace Brightwarp::Permissions
