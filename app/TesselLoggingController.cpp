/*
 * Sends tagged messages from static calls through one shared gate to the log, and installs a view
 * so that code knowing only the seam passes the same gate. Waking makes a controller the current
 * one and ends its predecessor.
 */
#include "app/TesselLoggingController.h"

#include "app/seams/AppSeams.h"
#include "platform/log/Log.h"

namespace tessel {

struct TesselLoggingController::InstalledView : TesselLoggingView {
    void LogMultiplayer(const std::string& text, LogLevel level) override {
        TesselLoggingController::LogMultiplayer(text, level);
    }
};

void TesselLoggingController::Awake() {
    TesselLoggingController* earlier = gInstance->Get();
    if (earlier && earlier != this) {
        platform::Destroy(earlier);
    }
    gInstance = platform::Ref<TesselLoggingController>(this);
    m_View = std::make_shared<InstalledView>();
    Seam<TesselLoggingView>::Set(m_Install, m_View);
}

void TesselLoggingController::OnDestroy() {
    // A replaced controller can be destroyed after its successor took the slot; without this test
    // it would clear the successor's entry.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<TesselLoggingController>();
    }
}

// The member pointer selects the area's switch, which is read at each call, so a changed switch
// applies from the next message on.
void TesselLoggingController::Write(bool TesselLoggingController::*area, const char* prefix,
                                    const std::string& message) {
    TesselLoggingController* controller = Instance();
    if (!controller || controller->m_DisableAllLogging || !(controller->*area)) {
        return;
    }
    platform::Log::Info(prefix + message);
}

void TesselLoggingController::LogMultiplayer(const std::string& message, LogLevel) {
    Write(&TesselLoggingController::m_LogMultiplayerData, TesselLoggingView::kMultiplayerPrefix, message);
}

void TesselLoggingController::LogDeviceRelevant(const std::string& message, LogLevel) {
    Write(&TesselLoggingController::m_LogDeviceRelevantData, "[DeviceRelated] ", message);
}

void TesselLoggingController::LogApi(const std::string& message, LogLevel) {
    Write(&TesselLoggingController::m_LogApiData, "[Api] ", message);
}

}  // namespace tessel
