#pragma once

#include "platform/core/Behaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace tessel {

// One side panel of the TV: it slides out from behind the screen, then turns towards the user.
class TvPanel : public platform::Behaviour {
public:
    // Scene-set fields.
    platform::Ease m_MoveEase = platform::Ease::OutQuad;
    platform::Ease m_RotateEase = platform::Ease::OutQuad;
    float m_MoveTime = 0.3f;
    float m_RotateTime = 0.2f;
    // The local x at the end of the slide and the local yaw at the end of the turn, in degrees.
    float m_MoveDistance = 0.0f;
    float m_Angle = 0.0f;

    platform::Sequence m_TweenSequence;

    void ShowPanel();
    void HidePanel();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tessel
