/*
 * Makes controllers vibrate in pulses, with one routine per pulse: it sets the vibration, waits,
 * then sets it to zero.
 */
#include "app/feedback/TesselHapticsController.h"

#include "app/rig/PlatformController.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {
namespace {
constexpr const char* kTutorialLoop = "TutorialPulse";
}

void TesselHapticsController::PlayUiHoverHaptics() {
    if (!PlatformController::IsTouch()) {
        return;
    }
    StartRoutine(Haptics(m_UiPulseFrequency, m_UiPulseAmplitude, m_UiPulseDuration,
                         PlatformController::GetCurrentTouchController()));
}

void TesselHapticsController::TutorialHapticLoop(bool on) {
    // Cancelling first means a second call with true restarts the repetition instead of adding
    // another timer under the same name.
    CancelInvoke(kTutorialLoop);
    if (on) {
        InvokeRepeating(kTutorialLoop, 0.0f, kTutorialPeriodSeconds, [this] { TutorialPulse(); });
    }
}

void TesselHapticsController::TutorialPulse() {
    for (platform::ControllerKind side :
         {platform::ControllerKind::LeftTouch, platform::ControllerKind::RightTouch}) {
        // Each side gets a routine of its own, so the two waits run side by side and the
        // controllers pulse together.
        StartRoutine(Haptics(kTutorialFrequency, kTutorialAmplitude, kTutorialDuration, side));
    }
}

platform::Routine TesselHapticsController::Haptics(float frequency, float amplitude, float duration,
                                                   platform::ControllerKind controller) {
    platform::HeadsetRuntime::Current().SetVibration(frequency, amplitude, controller);
    co_await platform::WaitForSecondsRealtime(duration);
    // The pulse ends here: zero frequency and amplitude undo the call before the wait.
    platform::HeadsetRuntime::Current().SetVibration(0.0f, 0.0f, controller);
}

}  // namespace tessel
