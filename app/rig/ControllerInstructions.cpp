/*
 * Fades controller labels and their lines in and out and sets their texts on all registered
 * instances at once. Start adds each instance to a per-device list, which the static text setters
 * walk and OnDestroy trims. Update picks Show or Hide each frame, and m_Showing turns that into a
 * tween start only when the state changes.
 */
#include "app/rig/ControllerInstructions.h"

#include <algorithm>

#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

namespace {

void SetText(platform::ui::Text* text, const char* value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void ControllerInstructions::SetUiOpenText() {
    // Instances join the list in Start, so one that has not started yet keeps its old text. An
    // empty list does nothing.
    for (const auto& instructions : *ControllerInstructionsSet) {
        if (instructions) {
            instructions->SetTexts("Open Interface", "Swipe Left/Right to Rotate",
                                   "Press to Click or Teleport");
        }
    }
}

void ControllerInstructions::SetUiClosedText() {
    for (const auto& instructions : *ControllerInstructionsSet) {
        if (instructions) {
            instructions->SetTexts("Close Interface", "Swipe Left/Right to Rotate", "Press to Teleport");
        }
    }
}

void ControllerInstructions::SetTexts(const char* back, const char* swipe, const char* mainButton) {
    SetText(m_BackText.Get(), back);
    SetText(m_SwipeText.Get(), swipe);
    SetText(m_MainButtonText.Get(), mainButton);
}

void ControllerInstructions::Start() {
    ControllerInstructionsSet->push_back(platform::Ref<ControllerInstructions>(this));
    m_Collider = GetComponent<platform::Collider>();
    if (platform::ui::CanvasGroup* group = m_CanvasGroup.Get()) {
        for (platform::LineRenderer* line :
             group->entity()->GetComponentsInChildren<platform::LineRenderer>(true)) {
            // Lines start at the same colour as progress 0 of their tweens, so the first fade
            // begins without a jump.
            line->startColor = _InvisibleLineColor;
            line->endColor = _InvisibleLineColor;
            m_Lines.emplace_back(line);
        }
    }
    // Type 8 also covers codes 9 and 4101, so the labels, lines and gaze collider go off on those
    // headsets too.
    if (PlatformController::HeadsetType() == 8) {
        for (const auto& line : m_Lines) {
            line->SetEnabled(false);
        }
        if (platform::Collider* collider = m_Collider.Get()) {
            collider->SetEnabled(false);
        }
        if (platform::ui::CanvasGroup* group = m_CanvasGroup.Get()) {
            group->entity()->SetActive(false);
        }
    }
}

void ControllerInstructions::OnDestroy() {
    // Entries whose target is already gone are dropped along with this one.
    std::erase_if(*ControllerInstructionsSet,
                  [this](const platform::Ref<ControllerInstructions>& c) { return !c || c.Raw() == this; });
}

void ControllerInstructions::Update() {
    // A playing video hides the labels whatever the gaze or the controller's pose.
    if (Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo()) {
        Hide();
        return;
    }
    bool looked = false;
    if (platform::Collider* collider = m_Collider.Get(); collider && collider->IsLive()) {
        platform::RaycastHit hit;
        looked = collider->Raycast(CameraController::CameraRay(), hit, kGazeDistance);
    }
    // The dot product with world up is the cosine of the tilt: for a unit forward vector, 0.65
    // means pointing within about 49 degrees of straight up.
    bool heldUp = glm::dot(entity()->Forward(), glm::vec3(0, 1, 0)) > kHeldUpDot;
    looked || heldUp ? Show() : Hide();
}

// Builds the tweens once, paused, and keeps them after they finish so that the same ones can run
// in both directions. Duration and colours are taken at that moment, so later changes to those
// fields do not reach existing tweens.
void ControllerInstructions::CreateTweens() {
    if (platform::ui::CanvasGroup* group = m_CanvasGroup.Get(); group && !m_FadeTween) {
        m_FadeTween = platform::Tweens::Fade(group, 1, TweenDuration).SetAutoKill(false).Pause();
    }
    if (!m_LineTweens.empty()) {
        return;
    }
    for (const auto& ref : m_Lines) {
        platform::Ref<platform::LineRenderer> line = ref;
        // The getter and setter lambdas outlive this call, so they share the progress value
        // through a shared pointer.
        auto progress = std::make_shared<float>(0.0f);
        platform::Color from = _InvisibleLineColor;
        platform::Color to = _VisibleLineColor;
        m_LineTweens.push_back(platform::Tweens::To<float>(
                                   line.Get(), [progress] { return *progress; },
                                   [progress, line, from, to](const float& t) {
                                       *progress = t;
                                       // The line may be gone while its tween still runs. With the
                                       // default colours, t = 0.25 gives white at alpha 0.25.
                                       if (line) {
                                           line->startColor = platform::Lerp(from, to, t);
                                           line->endColor = platform::Lerp(from, to, t);
                                       }
                                   },
                                   1.0f, TweenDuration)
                                   .SetAutoKill(false)
                                   .Pause());
    }
}

void ControllerInstructions::Show() {
    CreateTweens();
    if (!m_Showing) {
        m_Showing = true;
        m_FadeTween.PlayForward();
        for (auto& tween : m_LineTweens) {
            tween.PlayForward();
        }
    }
}

void ControllerInstructions::Hide() {
    // Before the first Show this is false, so Hide does not touch tweens that have not been
    // created.
    if (m_Showing) {
        m_Showing = false;
        m_FadeTween.PlayBackwards();
        for (auto& tween : m_LineTweens) {
            tween.PlayBackwards();
        }
    }
}

}  // namespace tessel
