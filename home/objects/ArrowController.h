#pragma once

#include "app/SceneSingleton.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace tessel {

class CameraController;
class TurnIndicatorController;

// The one arrow that points out an object of interest: it floats above the object, bobbing, readable
// from the camera, and the turn indicator shows the user which way to turn to it.
class ArrowController : public SceneSingleton<ArrowController> {
public:
    static constexpr float kHeightAboveObject = 0.5f;
    static constexpr float kBobHeight = 0.25f;
    static constexpr float kBobSeconds = 1.25f;

    platform::Ref<CameraController> _CameraController;
    // Scene-set: the arrow's visible part and the turn indicator.
    platform::Ref<platform::Entity> m_Arrow;
    platform::Ref<TurnIndicatorController> m_TurnIndicator;

    // Points the arrow at the object; null hides the arrow and the turn indicator.
    void SetupArrow(platform::Entity* objectOfInterest);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTurnIndicator(platform::Entity* objectOfInterest);

    platform::Tween m_Bob;
};

}  // namespace tessel
