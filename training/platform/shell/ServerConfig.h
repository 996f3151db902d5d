#pragma once

#include <cstdint>
#include <string>

#include "platform/core/PerDevice.h"

namespace tessel {

// The training backend's address and content types, filled once at start-up.
//
// The two backend origins live in the app's configuration beside every other host
// ("training.developmentHost" and "training.productionHost", settable with the runner's --set); a debug
// build uses the first. An origin must be https (plain http
// is accepted only for this machine, "http://127.0.0.1" or "http://localhost", where tests run their
// servers); any other value is refused with a warning and the built-in origin is used. Trailing slashes
// are dropped, since request paths such as "/api/users" are appended directly.
class ServerConfig {
public:
    enum class ContentType : int32_t { XWWWFormUrlencoded = 0, Json = 1 };

    static constexpr const char* kDevelopmentHostKey = "training.developmentHost";
    static constexpr const char* kProductionHostKey = "training.productionHost";
    static constexpr const char* kDefaultDevelopmentHost = "https://training-dev.tessel.example";
    static constexpr const char* kDefaultProductionHost = "https://training.tessel.example";
    // Time-outs of every backend exchange, in seconds (settings; positive numbers).
    static constexpr const char* kConnectTimeoutKey = "trainingBackendConnectTimeout";
    static constexpr const char* kStallTimeoutKey = "trainingBackendStallTimeout";
    static constexpr double kDefaultConnectTimeoutSeconds = 15.0;
    static constexpr double kDefaultStallTimeoutSeconds = 30.0;

    static void Setup(bool isDebugBuild);

    static const std::string& Hostname() { return s_Hostname.Get(); }
    static ContentType CurrentContentType() { return s_ContentType.Get(); }
    static const std::string& ContentTypeValue() { return s_ContentTypeValue.Get(); }
    static const std::string& AcceptContentTypeValue() { return s_AcceptContentTypeValue.Get(); }
    // Give up when connecting takes longer, or when no byte of the answer arrives for this long.
    static double ConnectTimeoutSeconds() { return s_ConnectTimeout.Get(); }
    static double StallTimeoutSeconds() { return s_StallTimeout.Get(); }
    static void SetTimeouts(double connectSeconds, double stallSeconds);

    // The origin itself without trailing slashes, or empty when it is not an acceptable origin.
    static std::string CheckedOrigin(const std::string& origin);

private:
    static inline platform::PerDevice<std::string> s_Hostname;
    static inline platform::PerDevice<ContentType> s_ContentType{ContentType::XWWWFormUrlencoded};
    static inline platform::PerDevice<std::string> s_ContentTypeValue;
    static inline platform::PerDevice<std::string> s_AcceptContentTypeValue;
    static inline platform::PerDevice<double> s_ConnectTimeout{kDefaultConnectTimeoutSeconds};
    static inline platform::PerDevice<double> s_StallTimeout{kDefaultStallTimeoutSeconds};
};

}  // namespace tessel
