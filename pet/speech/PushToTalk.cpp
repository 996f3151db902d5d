/*
 * Turns presses of the record button into recording sessions and drives the button and ring
 * effects around them. A press starts recording and a chain of timed calls that pulses one ring
 * after another; a release ends both, either at once or through a delayed call. ringsAnimating
 * gates the chain and pendingButtonUp gates the delayed stop, so a new press can take over from an
 * unfinished release. The call names below let one method cancel what another scheduled.
 */
#include "pet/speech/PushToTalk.h"

#include "pet/entry/ExperienceStats.h"
#include "pet/ui/RingPulse.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/speech/OnDeviceSpeechRecognizer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "toolkit/data/LocalData.h"

namespace tessel {
namespace {

constexpr const char* kStopAfterReleaseCall = "StopAfterRelease";
constexpr const char* kNextRingCall = "NextRing";
constexpr const char* kFirstRunStopCall = "StopFirstRunSession";
// A press shorter than this is a tap.
constexpr float kTapSeconds = 0.25f;

float Now() {
    return static_cast<float>(platform::Time::Now());
}

void HideRing(platform::ui::Graphic& ring) {
    platform::Tweens::Kill(static_cast<const platform::Object*>(ring.entity()));
    ring.entity()->SetActive(false);
}

}  // namespace

void PushToTalk::Start() {
    SpeechToTextListener::Start();
    Kettleforge::LocalData* data = Kettleforge::LocalData::Instance();
    // The stored flag limits this automatic session to one run; without a recognizer or local data
    // it is skipped and the flag stays unset.
    if (RecognizerExists() && data && !data->GetBool(kPermissionAskedKey, false)) {
        // The first session brings up the phone's own question for the microphone.
        StartRecording();
        Invoke(kFirstRunStopCall, minimumRecordTime, [this] { StopRecording(); });
        data->SetBool(kPermissionAskedKey, true);
    }
    for (const platform::Ref<platform::ui::Graphic>& ring : AnimatedRings) {
        if (platform::ui::Graphic* live = ring.Get()) {
            live->entity()->SetActive(false);
        }
    }
    ringsAnimating = false;
}

void PushToTalk::RecordButtonDown() {
    // A short press may have left a delayed stop waiting. Both the flag and the call are cleared,
    // or that stop would cut off the new session.
    pendingButtonUp = false;
    CancelInvoke(kStopAfterReleaseCall);
    timeButtonDownPressed = Now();
    SetIndicator(RecordingColor);
    ScaleButton(BUTTON_SCALE_WHEN_PUSHED);
    StartRecording();
    for (const platform::Ref<platform::ui::Graphic>& ring : AnimatedRings) {
        if (platform::ui::Graphic* live = ring.Get()) {
            HideRing(*live);
        }
    }
    // Drops the step left by an earlier press, so two chains never advance the indices together.
    // The flag must be set before AnimateRing, which returns at once without it.
    CancelInvoke(kNextRingCall);
    ringsAnimating = true;
    AnimateRing();
}

void PushToTalk::AnimateRing() {
    if (!ringsAnimating || AnimatedRings.empty()) {
        return;
    }
    if (platform::ui::Graphic* ring = AnimatedRings[static_cast<size_t>(currentRingIndex)].Get()) {
        const platform::Color color =
            RingColors.empty() ? ring->GetColor() : RingColors[static_cast<size_t>(colorIndex)];
        PulseRing(*ring, MAX_RING_SCALE, RING_ANIMATION_DURATION, color);
    }
    // Starts are spread evenly over one pulse: with five rings, 1.75 / 5 starts one every 0.35 s,
    // so pulses overlap.
    const float next = RING_ANIMATION_DURATION / static_cast<float>(AnimatedRings.size());
    Invoke(kNextRingCall, next, [this] {
        if (!ringsAnimating) {
            return;
        }
        currentRingIndex = (currentRingIndex + 1) % static_cast<int32_t>(AnimatedRings.size());
        colorIndex = RingColors.empty() ? 0 : (colorIndex + 1) % static_cast<int32_t>(RingColors.size());
        AnimateRing();
    });
}

void PushToTalk::RecordButtonUp() {
    const float held = Now() - timeButtonDownPressed;
    ExperienceStats::Report("Record Button Pressed",
                            {{"InteractionType", held < kTapSeconds ? "Tap" : "Hold"}});
    // This limit is separate from the tap limit above. A 0.3 s press is reported as "Hold", yet is
    // under 2 s, so recording stops 2 s after the release.
    if (held < minimumRecordTime) {
        pendingButtonUp = true;
        Invoke(kStopAfterReleaseCall, minimumRecordTime, [this] {
            if (!pendingButtonUp) {
                return;
            }
            pendingButtonUp = false;
            StopRecording();
            StopAnimation();
        });
        return;
    }
    StopRecording();
    StopAnimation();
}

void PushToTalk::StopAnimation() {
    SetIndicator(NotRecordingColor);
    ringsAnimating = false;
    CancelInvoke(kNextRingCall);
    for (const platform::Ref<platform::ui::Graphic>& ring : AnimatedRings) {
        platform::ui::Graphic* live = ring.Get();
        if (!live) {
            continue;
        }
        platform::Entity* object = live->entity();
        platform::Tweens::Kill(static_cast<const platform::Object*>(object));
        platform::Ref<platform::Entity> shrinking(object);
        // The time grows with the ring's present scale: at 2.25 it takes 0.5625 s, at 1 it takes
        // 0.25 s.
        platform::Tweens::Scale(object, 1.0f, object->LocalScale().x * SCALE_UP_AND_DOWN_DURATION)
            .OnComplete([shrinking] {
                // The entity is looked up again because it may be gone by the time the tween ends.
                if (platform::Entity* gone = shrinking.Get()) {
                    gone->SetActive(false);
                }
            });
    }
    ScaleButton(1.0f);
}

void PushToTalk::ScaleButton(float scale) {
    if (platform::ui::Button* button = RecordingButton.Get()) {
        platform::Tweens::Kill(static_cast<const platform::Object*>(button->entity()));
        platform::Tweens::Scale(button->entity(), scale, SCALE_UP_AND_DOWN_DURATION);
    }
}

void PushToTalk::OnError(const std::string& error) {
    SpeechToTextListener::OnError(error);
    StopAnimation();
}

}  // namespace tessel
