#pragma once

#include "app/SceneSingleton.h"
#include "platform/headset/HeadsetTypes.h"
#include "platform/routines/Routine.h"

namespace tessel {

// Short vibration pulses: one on the touch controller in use when the pointer enters or clicks an
// interface element, and a repeating pulse on both controllers that tutorial steps switch on to draw
// attention. Pulses last in real time, whatever the time scale.
class TesselHapticsController : public SceneSingleton<TesselHapticsController> {
public:
    static constexpr float kTutorialPeriodSeconds = 2.0f;
    static constexpr float kTutorialFrequency = 0.8f;
    static constexpr float kTutorialAmplitude = 0.3f;
    static constexpr float kTutorialDuration = 0.1f;

    float m_UiPulseAmplitude = 0.3f;
    float m_UiPulseDuration = 0.1f;
    float m_UiPulseFrequency = 1.0f;

    // One interface pulse, only with touch controllers.
    void PlayUiHoverHaptics();
    // Starts (the first pulse at once) or stops the repeating tutorial pulse.
    void TutorialHapticLoop(bool on);
    // Vibrates the controller for `duration` seconds of real time, then stops it.
    platform::Routine Haptics(float frequency, float amplitude, float duration,
                              platform::ControllerKind controller);

private:
    void TutorialPulse();
};

}  // namespace tessel
