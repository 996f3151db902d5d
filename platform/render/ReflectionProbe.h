#pragma once

#include "platform/core/Component.h"

namespace platform {

// A reflection probe as state: on or off and whether it refreshes in real time.
class ReflectionProbe : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool realtime = false;
    float intensity = 1.0f;
    // Counts refresh requests (nothing is rendered).
    int RenderProbe() { return ++m_Renders; }
    int RenderCount() const { return m_Renders; }

private:
    bool m_Enabled = true;
    int m_Renders = 0;
};

}  // namespace platform
