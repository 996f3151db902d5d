/*
 * Runs one recording as a routine that redraws the button each frame until time runs out or a
 * second press clears isRecording. That flag is how the press handler reaches the running routine,
 * and both ways out of the loop lead to the same reset and end event.
 */
#include "pet/phone/RecordVideoButton.h"

#include <cmath>

#include "pet/entry/ExperienceStats.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/ui/FillRing.h"
#include "platform/ui/Image.h"
#include "toolkit/data/StatsReporter.h"

namespace tessel {

void RecordVideoButton::Start() {
    ResetButton();
}

void RecordVideoButton::RecordButtonPressed() {
    if (isRecording) {
        // The countdown sees it at its next step and ends the recording.
        isRecording = false;
        return;
    }
    OnRecordVideoStarted->Invoke();
    // The routine runs up to its first wait within this call, so isRecording is already true on
    // return and the next press counts as a stop.
    StartRoutine(Countdown());
}

platform::Routine RecordVideoButton::Countdown() {
    if (platform::Entity* container = RecordingButtonContainer.Get()) {
        container->SetLocalScale(glm::vec3(kRecordingScale));
    }
    isRecording = true;
    onRecoringStart.Invoke();
    const std::string location = ExperienceStats::LocationIdText();
    Kettleforge::StatsReporter::CustomEvent(
        "Video Recording Started",
        platform::AnalyticsParameters{{"LocationID", location.empty() ? kNoLocationId : location}});
    const double started = platform::Time::Now();
    while (isRecording) {
        // Progress comes from the clock and not from a count of frames. At 15 of 30 seconds t is
        // 0.5, so the ring stands at 50 and the face at 0.5.
        const double t = (platform::Time::Now() - started) / MaxRecordingTime;
        if (t >= 1.0) {
            break;
        }
        if (platform::ui::FillRing* ring = countdown.Get()) {
            ring->SetFillPercent(static_cast<int32_t>(std::lround(t * 100.0)));
            ring->SetVerticesDirty();
        }
        if (platform::ui::Image* face = button.Get()) {
            face->SetFillAmount(static_cast<float>(1.0 - t));
        }
        co_await platform::NextFrame();
    }
    // The reset comes before the end event, so listeners find isRecording false and the button at
    // rest.
    ResetButton();
    onRecordingEnd.Invoke();
}

void RecordVideoButton::ResetButton() {
    if (platform::Entity* container = RecordingButtonContainer.Get()) {
        container->SetLocalScale(glm::vec3(1.0f));
    }
    if (platform::ui::Image* face = button.Get()) {
        face->SetFillAmount(1.0f);
    }
    if (platform::ui::FillRing* ring = countdown.Get()) {
        ring->SetFillPercent(0);
        ring->SetVerticesDirty();
    }
    isRecording = false;
}

}  // namespace tessel
