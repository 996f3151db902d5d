#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// Once per frame, before every other component, turns the input of the active controller kind into
// flags and stick vectors that any code reads, snap-turns from the sticks and the d-pad and sets the
// zoom flags. Down and Up (and ButtonOneClick) hold only in the frame of the change, Held in every
// frame while pressed; a Held flag the current kind's rule does not write keeps its last value.
class UserInputController : public platform::Behaviour {
public:
    template <typename T>
    using Static = platform::PerDevice<T>;

    static inline Static<bool> ButtonOneDown, ButtonOneUp, ButtonOneHeld, ButtonOneClick;
    static inline Static<bool> ButtonTwoDown, ButtonTwoUp, ButtonTwoHeld;
    static inline Static<bool> ButtonThreeDown, ButtonThreeUp, ButtonThreeHeld;
    static inline Static<bool> ButtonFourDown, ButtonFourUp, ButtonFourHeld;
    static inline Static<bool> BackButtonDown, BackButtonUp, BackButtonHeld;
    static inline Static<bool> TriggerDown, TriggerHeld, TriggerUp;
    static inline Static<bool> ZoomIn, ZoomOut;
    static inline Static<glm::vec2> PrimaryThumbstick, SecondaryThumbstick;
    // The stick used for snap turns this frame.
    static inline Static<glm::vec2> RotateAxis;
    static inline Static<float> ScrollMultiplier{10.0f};

    static constexpr float kStickDeadZone = 0.15f;
    static constexpr float kPinchStrength = 0.8f;
    static constexpr float kZoomThreshold = 0.05f;

    float m_ScrollMultiplier = 10.0f;
    bool _Rotating = false;
    bool _IsPinching = false;
    bool _IsMiddlePinching = false;  // kept for the scene

    // Clears the ButtonTwo flags.
    static void ResetButtonOne();
    // Clears the ButtonOne flags.
    static void ResetButtonTwo();
    // One stick snap turn by the current RotateAxis.
    void DoRotate();

protected:
    void Awake() override;
    void Update() override;
    int ExecutionOrder() const override { return -1000; }

private:
    static void ClearEdgeFlags();
    void TouchRule();
    void GamepadRule();
    void HandRule();
    void TrackedRemoteRule();
    void TouchpadRule();
    void MouseRule();
    void EditorKeys();
    void StickSnapTurn();
    static void Turn(bool right);
};

}  // namespace tessel
