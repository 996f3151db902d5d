/*
 * Fetches a notice's text once at start, writes it into the text component, then starts a
 * coroutine that switches the content size fitter off and on again. The reply handler holds the
 * panel through a Ref and gives up if the panel is gone when the answer comes.
 */
#include "content/bandwidth/InternetModiferPanel.h"

#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

// A 404 or 500, or no response, fails here, and the caller then leaves both text and layout alone.
bool IsNoticeAnswer(const platform::HttpResponse& response) {
    return response.hasResponse &&
           (response.status == 200 || response.status == 204 || response.status == 304);
}

}  // namespace

void InternetModiferPanel::Start() {
    platform::Ref<InternetModiferPanel> self(this);
    platform::HttpClient::Current().Get(url, [self](const platform::HttpResponse& response) {
        InternetModiferPanel* panel = self.Get();
        if (!panel) {
            return;
        }
        if (!IsNoticeAnswer(response)) {
            platform::Log::Warning("Failed to retrieve text");
            return;
        }
        if (panel->textToModify) {
            panel->textToModify->SetText(response.Text());
        }
        panel->StartRoutine(panel->RebuildLayout());
    });
}

platform::Routine InternetModiferPanel::RebuildLayout() {
    co_await platform::WaitForSeconds(kFirstLayoutWait);
    if (auto* fitter = GetComponent<platform::ui::ContentSizeFitter>()) {
        fitter->SetEnabled(false);
    }
    co_await platform::WaitForSeconds(kSecondLayoutWait);
    // Looked up afresh, since the component may have gone during the wait.
    if (auto* fitter = GetComponent<platform::ui::ContentSizeFitter>()) {
        fitter->SetEnabled(true);
    }
}

}  // namespace tessel
