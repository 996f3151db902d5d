#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

// An outline drawn around the entity's renderers, as state.
class OutlineHighlight : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    Color color = Color::White();
    float width = 2.0f;

private:
    bool m_Enabled = true;
};

}  // namespace platform
