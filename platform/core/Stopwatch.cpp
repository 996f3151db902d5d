/*
 * Measures durations by subtracting two readings of the current device's clock, which comes from a
 * replaceable source or the host's steady clock. A watch doesn't remember its device, so Start,
 * Stop and Elapsed should run under the same one for the difference to mean anything.
 */
#include "platform/core/Stopwatch.h"

#include <memory>

#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"

namespace platform {

StopwatchClock& StopwatchClock::Of(Device& device) {
    static PerDeviceObject<StopwatchClock> clocks;
    return clocks.In(device.Statics(), [] { return std::make_shared<StopwatchClock>(); });
}

StopwatchClock& StopwatchClock::Current() {
    if (Device* device = Device::Current()) {
        return Of(*device);
    }
    static StopwatchClock withoutDevice;
    return withoutDevice;
}

std::chrono::nanoseconds StopwatchClock::Now() const {
    if (m_Source) {
        return m_Source();
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // Starting a running watch keeps the earlier start time.
    if (!m_Running) {
        m_StartedAt = StopwatchClock::Current().Now();
        m_Running = true;
    }
}

void Stopwatch::Stop() {
    if (m_Running) {
        // Adds to earlier runs, so start and stop pairs sum up.
        m_Accumulated += StopwatchClock::Current().Now() - m_StartedAt;
        m_Running = false;
    }
}

void Stopwatch::Reset() {
    m_Accumulated = std::chrono::nanoseconds(0);
    m_Running = false;
}

void Stopwatch::Restart() {
    // Reset must come first: it clears m_Running, without which Start would do nothing on a
    // running watch.
    Reset();
    Start();
}

std::chrono::nanoseconds Stopwatch::Elapsed() const {
    if (!m_Running) {
        return m_Accumulated;
    }
    return m_Accumulated + (StopwatchClock::Current().Now() - m_StartedAt);
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

}  // namespace platform
