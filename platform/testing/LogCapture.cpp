/*
 * Collects log lines through a sink that is registered for the object's lifetime, and answers
 * questions about them. One mutex guards the list, so lines may arrive from other threads while a
 * test reads.
 */
#include "platform/testing/LogCapture.h"

#include <algorithm>

namespace platform::testing {

LogCapture::LogCapture(bool muteStderr) : m_Muted(muteStderr) {
    // The sink holds this, so the object must stay in place until the destructor removes it. The
    // text is a view and is copied to outlive the call.
    m_Token = Log::AddSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(m_Mutex);
        m_Lines.push_back({level, std::string(text)});
    });
    if (m_Muted) {
        Log::SetStderrEnabled(false);
    }
}

LogCapture::~LogCapture() {
    Log::RemoveSink(m_Token);
    if (m_Muted) {
        Log::SetStderrEnabled(true);
    }
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(m_Mutex);
    return m_Lines;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    // Lines copies the list under the lock; holding the lock here as well would deadlock, since
    // std::mutex is not recursive.
    for (const Line& line : Lines()) {
        texts.push_back(line.text);
    }
    return texts;
}

// Whole-line equality through Count, not a substring search.
bool LogCapture::Contains(const std::string& text) const {
    return Count(text) > 0;
}

bool LogCapture::ContainsPrefix(const std::string& prefix) const {
    std::lock_guard lock(m_Mutex);
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const Line& line) { return line.text.starts_with(prefix); });
}

int LogCapture::Count(const std::string& text) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(
        std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& line) { return line.text == text; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Lines.clear();
}

}  // namespace platform::testing
