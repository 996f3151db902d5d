#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class TextMesh;
}

namespace tessel {

// The points of a find floating up in the room: it faces the player, grows and fades, then goes.
class PointsFeedback : public platform::Behaviour {
public:
    // Scale units per second.
    float textGrowthSpeed = 0.2f;
    // Alpha per second.
    float textFadeSpeed = 0.5f;
    platform::Ref<platform::TextMesh> pointsValueText;
    platform::Ref<platform::TextMesh> comboChainValueText;

    // "+" and the points; the chain shows from 2 on.
    void SetPointsText(int32_t pointsValue, int32_t chainValue);

protected:
    void Update() override;
};

}  // namespace tessel
