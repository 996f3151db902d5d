/*
 * Fills the static settings that requests to the server use: the host, the content types and the
 * time-outs. Setup reads them from the configuration and the settings store and replaces unusable
 * values by defaults with a warning, so it has to run before they are relied on.
 */
#include "training/platform/shell/ServerConfig.h"

#include <cmath>

#include "app/AppConfig.h"
#include "app/utilities/HttpsOrigin.h"
#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"

namespace tessel {
namespace {

// A positive time-out from the settings, else the default (with a warning for a bad value).
double TimeoutSetting(const char* key, double fallback) {
    // A missing key is the normal case and gives the default without a warning.
    if (!platform::SettingsStore::Current().HasKey(key)) {
        return fallback;
    }
    float seconds = platform::SettingsStore::Current().GetFloat(key, -1.0f);
    // Written as a negation so that NaN is caught too, as every comparison with it is false. Zero,
    // negative and infinite values also give the default.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        platform::Log::Warning(std::string("Setting ") + key +
                               " is not a positive number of seconds; using " +
                               std::to_string(static_cast<int>(fallback)));
        return fallback;
    }
    return seconds;
}

}  // namespace

void ServerConfig::SetTimeouts(double connectSeconds, double stallSeconds) {
    s_ConnectTimeout = connectSeconds;
    s_StallTimeout = stallSeconds;
}

std::string ServerConfig::CheckedOrigin(const std::string& origin) {
    return CheckedHttpsOrigin(origin);
}

void ServerConfig::Setup(bool isDebugBuild) {
    const char* key = isDebugBuild ? kDevelopmentHostKey : kProductionHostKey;
    const char* fallback = isDebugBuild ? kDefaultDevelopmentHost : kDefaultProductionHost;
    std::string configured = AppConfig::Current().GetString(key, fallback);
    std::string origin = CheckedOrigin(configured);
    // An empty result means that the configured host was refused. Otherwise the checked form is
    // stored, not the configured text.
    if (origin.empty()) {
        platform::Log::Warning(std::string("Setting ") + key + " is not an https origin; using " + fallback);
        origin = fallback;
    }
    s_Hostname = origin;
    s_ContentType = ContentType::XWWWFormUrlencoded;
    s_ContentTypeValue = std::string("application/x-www-form-urlencoded");
    s_AcceptContentTypeValue = std::string("application/json");
    SetTimeouts(TimeoutSetting(kConnectTimeoutKey, kDefaultConnectTimeoutSeconds),
                TimeoutSetting(kStallTimeoutKey, kDefaultStallTimeoutSeconds));
}

}  // namespace tessel
