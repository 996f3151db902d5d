#pragma once

#include <string>

#include "app/SceneSingleton.h"

namespace tessel {

// The scene's switchboard for tagged debug output: each area writes one plain line with its prefix
// while a controller exists, the master switch is off and the area's switch is on. The newest
// controller to wake replaces an earlier one.
class TesselLoggingController : public SceneSingleton<TesselLoggingController> {
public:
    enum class LogLevel : int32_t { Info = 0, Error = 1 };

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
    static void Write(bool TesselLoggingController::*area, const char* prefix, const std::string& message);
};

}  // namespace tessel
