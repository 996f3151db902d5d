/*
 * Keeps a list of timed debug lines for each device. DrawLine stores the scaled time at which a
 * line ends, and Shown removes the ended ones before it returns a copy, so the list shrinks only
 * when Shown is called.
 */
#include "platform/render/DebugLines.h"

#include <algorithm>
#include <memory>

#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"

namespace platform {

DebugLines& DebugLines::Of(Device& device) {
    static PerDeviceObject<DebugLines> lines;
    return lines.In(device.Statics(), [&device] { return std::make_shared<DebugLines>(device); });
}

DebugLines& DebugLines::Current() {
    return Of(*Device::Current());
}

void DebugLines::DrawLine(const glm::vec3& from, const glm::vec3& to, const Color& color, float seconds) {
    double now = m_Device.GetClock().time;
    // A line of no duration lasts until the frame after this one.
    double until = now + std::max(static_cast<double>(seconds), m_Device.GetClock().deltaTime * 0.5);
    m_Lines.push_back({from, to, color, until});
}

std::vector<DebugLines::Line> DebugLines::Shown() {
    double now = m_Device.GetClock().time;
    // A line ending exactly now is gone. With frames of 0.02 s, a line of 0 seconds drawn at 10
    // ends at 10.01 and is dropped at 10.02.
    std::erase_if(m_Lines, [now](const Line& line) { return line.until <= now; });
    return m_Lines;
}

}  // namespace platform
