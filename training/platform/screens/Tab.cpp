/*
 * Shows and hides a tab panel, holds the loading screen in the tab's name, and turns failed
 * answers into a dialog or the end of the session. Scene references are tested before use, so a
 * tab without a dialog or loading screen still works.
 */
#include "training/platform/screens/Tab.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/shell/DataManager.h"

namespace tessel {

void Tab::Enable(bool enable) {
    entity()->SetActive(enable);
    if (enable) {
        return;
    }
    HideLoading();
    if (_dialog) {
        _dialog->Enable(false);
    }
}

void Tab::ShowLoading() {
    if (_loadingScreen) {
        _loadingScreen->Enable(this);
    }
}

void Tab::ShowLoading(const std::string& message) {
    if (_loadingScreen) {
        _loadingScreen->Enable(message, this);
    }
}

void Tab::HideLoading() {
    if (_loadingScreen) {
        // Names this tab as the holder, the same one that ShowLoading passed in.
        _loadingScreen->Disable(this);
    }
}

void Tab::ShowFailure(const Mindloft::REST::RestService::RequestPtr& request, std::function<void()> retry) {
    if (IsUnauthorized(request)) {
        if (IUserSession* session = TrainingSeams::UserSession.Get()) {
            session->EndSession();
        }
        // Without a session the user can't retry, so `retry` is dropped and no dialog opens.
        return;
    }
    if (_dialog) {
        _dialog->Clear().WithDefaultError().WithRetryButton(std::move(retry));
        _dialog->Enable(true);
    }
}

void Tab::ShowError() {
    if (_dialog) {
        _dialog->Clear().WithDefaultError().WithOkButton(nullptr).Enable(true);
    }
}

Mindloft::REST::RestService* Tab::Service() {
    Mindloft::DataManager* manager = Mindloft::DataManager::Instance();
    Mindloft::REST::RestService* service = manager ? manager->Service() : nullptr;
    if (!service) {
        platform::Log::Error("Training tab: no data service");
    }
    return service;
}

bool Tab::IsUnauthorized(const Mindloft::REST::RestService::RequestPtr& request) {
    // A missing request or response counts as not unauthorized, so such a failure leads to the
    // Retry dialog.
    return request && request->Response &&
           request->Response->Code() == Mindloft::REST::ResponseCodeType::ClientError_Unauthorized;
}

}  // namespace tessel
