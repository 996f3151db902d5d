#pragma once

#include <memory>
#include <string>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"

namespace tessel {

// The scene's switchboard for tagged debug output: each area writes one plain line with its prefix
// while a controller exists, the master switch is off and the area's switch is on. The newest
// controller to wake replaces an earlier one. While it exists it is what TesselLoggingView reaches.
class TesselLoggingController : public SceneSingleton<TesselLoggingController> {
public:
    using LogLevel = TesselLoggingView::LogLevel;

    bool m_DisableAllLogging = false;
    bool m_LogMultiplayerData = false;
    bool m_LogDeviceRelevantData = false;
    bool m_LogApiData = false;

    // The level is accepted for the callers' sake; it changes neither the line nor its severity.
    static void LogMultiplayer(const std::string& message, LogLevel level = LogLevel::Info);
    static void LogDeviceRelevant(const std::string& message, LogLevel level = LogLevel::Info);
    static void LogApi(const std::string& message, LogLevel level = LogLevel::Info);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct InstalledView;

    static void Write(bool TesselLoggingController::*area, const char* prefix, const std::string& message);

    std::shared_ptr<TesselLoggingView> m_View;
    SeamInstall<TesselLoggingView> m_Install{*this};
};

}  // namespace tessel
