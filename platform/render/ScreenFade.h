#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

// A full-view fade over a camera's picture: the colour blended over everything by `alpha`
// (0 clear, 1 solid). Screen captures apply it.
class ScreenFade : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    Color color = Color::Black();
    float alpha = 0.0f;

private:
    bool m_Enabled = true;
};

}  // namespace platform
