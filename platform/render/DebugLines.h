#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/math/Color.h"

namespace platform {

class Device;

// Lines drawn for debugging, each with a colour, shown for a while of scaled time. Nothing renders
// them in this headless engine; tests and tools read the lines still shown.
class DebugLines {
public:
    struct Line {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        Color color;
        double until = 0;  // scaled time the line disappears at
    };

    static DebugLines& Of(Device& device);
    static DebugLines& Current();
    explicit DebugLines(Device& device) : m_Device(device) {}

    // Shows the line for `seconds` of scaled time (0: this frame only).
    void DrawLine(const glm::vec3& from, const glm::vec3& to, const Color& color, float seconds);
    // The lines shown now, oldest first.
    std::vector<Line> Shown();

private:
    Device& m_Device;
    std::vector<Line> m_Lines;
};

}  // namespace platform
