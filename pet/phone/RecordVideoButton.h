#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
namespace ui {
class FillRing;
class Image;
}  // namespace ui
}  // namespace platform

namespace tessel {

// The phone screen's record button: a press records the screen for at most thirty seconds while a
// ring fills round the button and the button's face empties; a second press stops early.
class RecordVideoButton : public platform::Behaviour {
public:
    static constexpr float MaxRecordingTime = 30.0f;
    static constexpr float kRecordingScale = 1.25f;
    static constexpr const char* kNoLocationId = "----NO-ID----";

    platform::Ref<platform::Entity> RecordingButtonContainer;
    platform::Ref<platform::ui::Image> button;
    platform::Ref<platform::ui::FillRing> countdown;
    // What a recording starts and ends (the phone's screen recording).
    platform::Event<> onRecoringStart;
    platform::Event<> onRecordingEnd;
    bool isRecording = false;

    // Raised when the user asks for a recording, before it starts.
    static inline platform::PerDevice<platform::Event<>> OnRecordVideoStarted;

    void RecordButtonPressed();

protected:
    void Start() override;

private:
    platform::Routine Countdown();
    void ResetButton();
};

}  // namespace tessel
