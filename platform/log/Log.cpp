/*
 * Sends each log line to stderr and to the registered sinks. The four level shortcuts funnel into
 * Write, which does the filtering and fan-out. One process-wide state holds the sink list, the
 * token counter and the stderr settings, and its single mutex guards all of them, so lines from
 * several threads come out one at a time.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextToken = 1;
    bool stderrEnabled = true;
    LogLevel minimumStderrLevel = LogLevel::Debug;
};

// A function-local static is built on first use, so logging already works from the constructors of
// other static objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only when the value is none of the four enumerators, for example after a cast.
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Held until the last sink returns. std::mutex is not recursive, so a sink must not call back
    // into Log on the same thread.
    std::lock_guard lock(state.mutex);
    // The switch and the minimum level apply to stderr alone; sinks receive every level.
    if (state.stderrEnabled && level >= state.minimumStderrLevel) {
        if (level >= LogLevel::Warning) {
            // A string_view need not end in a null character, so the length is passed as the
            // precision, which printf requires to be an int.
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
        } else {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        }
    }
    for (auto& [token, sink] : state.sinks) {
        sink(level, text);
    }
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int token = state.nextToken++;
    state.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [token](const auto& entry) { return entry.first == token; });
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

void Log::SetMinimumStderrLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimumStderrLevel = level;
}

}  // namespace platform
