#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

enum class LightType { Directional, Point, Spot };

// A light; directional lights shine along their entity's +z. Screen captures shade with the
// first shown directional light.
class Light : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool IsShown() const;

    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    int32_t cullingMask = -1;

private:
    bool m_Enabled = true;
};

}  // namespace platform
