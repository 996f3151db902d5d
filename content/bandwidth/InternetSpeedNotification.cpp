/*
 * Feeds the bandwidth controller's progress and result into the panel's two labels and opens the
 * panel when the result is slow. Awake subscribes and keeps a Ref to the controller; OnDestroy
 * undoes both subscriptions through that same Ref, and Retry goes through it too.
 */
#include "content/bandwidth/InternetSpeedNotification.h"

#include <string>

#include "app/rig/CameraController.h"
#include "content/bandwidth/BandwidthTestController.h"
#include "platform/core/Entity.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

namespace tessel {

void InternetSpeedNotification::Awake() {
    Vintaro::BandwidthTestController* controller = Vintaro::BandwidthTestController::Instance();
    _BandwidthTestController = platform::Ref<Vintaro::BandwidthTestController>(controller);
    if (!controller) {
        return;
    }
    controller->m_OnProgress.Add(this, &InternetSpeedNotification::OnProgress);
    platform::Ref<InternetSpeedNotification> self(this);
    // The first argument marks this panel as the handler's owner, which OnDestroy names again to
    // clear it. The lambda checks its Ref because a result may come after the panel is gone.
    controller->SetCompletionHandler(this, [self](double result) {
        if (self) {
            self->SetupWithResults(result);
        }
    });
}

void InternetSpeedNotification::OnDestroy() {
    Vintaro::BandwidthTestController* controller = _BandwidthTestController.Get();
    if (!controller) {
        return;
    }
    controller->m_OnProgress.Remove(this, &InternetSpeedNotification::OnProgress);
    // A newer panel may have taken the handler over since; its handler stays.
    controller->ClearCompletionHandler(this);
}

void InternetSpeedNotification::Show(const char* header, const std::string& text) {
    if (m_SpeedHeader) {
        m_SpeedHeader->SetText(header);
    }
    if (m_SpeedText) {
        m_SpeedText->SetText(text);
    }
}

void InternetSpeedNotification::OnProgress(float progress) {
    Show("Progress", platform::text::FormatNumber(static_cast<double>(progress), "P1"));
}

void InternetSpeedNotification::SetupWithResults(double speedTestResult) {
    Show("Your internet speed is", platform::text::FormatNumber(speedTestResult, "N2") + "Mbps");
    // The limit itself counts as slow: with 5.0 suggested, a result of 5.0 opens the panel and
    // 5.01 does not. A faster result does not close a panel that is already open.
    if (m_SuggestedSpeed >= speedTestResult && m_SpeedTestPanel) {
        m_SpeedTestPanel->SetActive(true);
        CameraController::PositionObjectInFrontOfCamera(m_SpeedTestPanel.Get(), kPanelDistance);
    }
}

void InternetSpeedNotification::OnClickRetry() {
    if (Vintaro::BandwidthTestController* controller = _BandwidthTestController.Get()) {
        controller->StartBandwidthTest();
    }
}

void InternetSpeedNotification::OnClickClose() {
    if (m_SpeedTestPanel) {
        m_SpeedTestPanel->SetActive(false);
    }
}

}  // namespace tessel
