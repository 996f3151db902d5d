#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Places its panel in front of the user whenever it is shown.
class PositionInFrontOfCameraOnEnable : public platform::Behaviour {
public:
    float m_Distance = 1.5f;
    float m_QuestScale = 0.00025f;
    // Skips exactly the next showing.
    bool m_IgnoreNextEnable = false;
    bool m_QuestOnly = true;

protected:
    void OnEnable() override;
};

}  // namespace tessel
