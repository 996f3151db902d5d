#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

class Device;

// Where the stopwatches of a device read the time: the host's monotonic clock, or a source a test
// sets so that measured durations are exact. Unlike the frame clock this is real time, for measuring
// how long code takes.
class StopwatchClock {
public:
    using Source = std::function<std::chrono::nanoseconds()>;

    // The clock of a device, made on first use.
    static StopwatchClock& Of(Device& device);
    // The clock of the current device (a process-wide one without any device).
    static StopwatchClock& Current();

    std::chrono::nanoseconds Now() const;
    // Reads `source` from now on; an empty source goes back to the host's clock.
    void SetSource(Source source) { m_Source = std::move(source); }
    void UseHostClock() { m_Source = {}; }

private:
    Source m_Source;
};

// Measures elapsed time on the current device's stopwatch clock. Starts stopped at zero; a stopped
// watch keeps what it measured until it is reset or restarted.
class Stopwatch {
public:
    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset();
    // Reset and Start.
    void Restart();
    bool IsRunning() const { return m_Running; }

    std::chrono::nanoseconds Elapsed() const;
    // Whole milliseconds, rounded down.
    int64_t ElapsedMilliseconds() const;

private:
    std::chrono::nanoseconds m_Accumulated{0};
    std::chrono::nanoseconds m_StartedAt{0};
    bool m_Running = false;
};

}  // namespace platform
