#pragma once

#include <string_view>

#include "platform/log/Log.h"

namespace tessel {

// The training code's debug log. It writes nothing.
class DebugLogger {
public:
    static void Log(std::string_view /*message*/) {}
    static void LogMessage(std::string_view /*message*/, platform::LogLevel /*type*/) {}
    static void Warning(std::string_view /*message*/) {}
    static void Error(std::string_view /*message*/) {}
};

}  // namespace tessel
