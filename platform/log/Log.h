#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Plain debug output. Every line goes to stderr (unless muted) and to every registered sink; the
// device's log file is one such sink. Lines are whole texts: callers format before logging.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Returns a token for RemoveSink. Sinks are called under the logger's lock, in registration order.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);

    static void SetStderrEnabled(bool enabled);
    static void SetMinimumStderrLevel(LogLevel level);

    static const char* LevelName(LogLevel level);
};

}  // namespace platform
