/*
 * Switches the globe's stand between a small closed state and a full-size open one. A click opens
 * it, and Update closes it on a button release elsewhere; both go through SetState, which drops
 * changes that come too soon after the last. Closing changes the colliders at once, while opening
 * waits for the globe's scale tween to complete.
 */
#include "home/globe/HologramBaseBehaviour.h"

#include "app/input/UserInputController.h"
#include "app/seams/AppSeams.h"
#include "content/browser/ContentBrowserController.h"
#include "home/globe/Popup.h"
#include "home/globe/TravelGlobeBehaviour.h"
#include "home/tutorials/TutorialSingleton.h"
#include "home/tutorials/TutorialTourPanel.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace tessel {

// Runs the whole closing path at start-up so that scale, colliders, markers and popup agree with
// isActive. It also starts the guard, so a change within the first 0.1 s is dropped.
void HologramBaseBehaviour::Awake() {
    SetState(false);
}

// A change made while the guard is up is dropped, not queued. One press can both open the stand
// through OnPointerClick and meet the release test in Update; without the guard the second could
// undo the first.
void HologramBaseBehaviour::SetState(bool open) {
    if (PreventStateChange) {
        return;
    }
    PreventStateChange = true;
    Invoke("ResetPreventStateChange", kStateChangeGuardSeconds, [this] { ResetPreventStateChange(); });
    isActive = open;
    if (open) {
        Open();
    } else {
        Close();
    }
}

platform::Entity* HologramBaseBehaviour::ActivationParent() const {
    platform::Collider* collider = sphericalActivationCollider.Get();
    return collider ? collider->entity()->Parent() : nullptr;
}

// Both old tweens are killed first so that a half-finished opening doesn't fight a new closing.
// The globe and the activation collider's parent are scaled alike.
void HologramBaseBehaviour::ScaleTo(float scale, platform::Ease ease, platform::TweenCallback onComplete) {
    m_GlobeScale.Kill();
    m_ActivationScale.Kill();
    if (platform::Entity* globe = globeObject.Get()) {
        m_GlobeScale = platform::Tweens::Scale(globe, scale, kScaleSeconds).SetEase(ease).SetTarget(this);
        if (onComplete) {
            m_GlobeScale.OnComplete(std::move(onComplete));
        }
    } else if (onComplete) {
        // With no globe to animate there is no tween to complete, so the callback runs now and
        // opening still finishes.
        onComplete();
    }
    if (platform::Entity* parent = ActivationParent()) {
        m_ActivationScale =
            platform::Tweens::Scale(parent, scale, kScaleSeconds).SetEase(ease).SetTarget(this);
    }
}

// The continents come alive only once the globe has grown, and only if it is still open then.
void HologramBaseBehaviour::Open() {
    ScaleTo(kOpenScale, platform::Ease::OutSine, [this] {
        if (!isActive) {
            return;
        }
        SetGlobeCollidersEnabled(true);
        if (platform::Entity* markers = continentCollidersRoot.Get()) {
            markers->SetActive(true);
        }
        // The activation collider stays enabled during the 0.5 s of growth; clicks in that time
        // change no state because isActive is already true.
        if (platform::Collider* activation = sphericalActivationCollider.Get()) {
            activation->SetEnabled(false);
        }
    });
}

void HologramBaseBehaviour::Close() {
    ScaleTo(kClosedScale, platform::Ease::InSine, {});
    SetGlobeCollidersEnabled(false);
    if (platform::Collider* activation = sphericalActivationCollider.Get()) {
        activation->SetEnabled(true);
    }
    if (Popup* popup = cityPopup.Get()) {
        popup->SetPopupState(Popup::POPUPSTATE::CLOSED);
    }
    if (platform::Entity* markers = continentCollidersRoot.Get()) {
        markers->SetActive(false);
    }
}

void HologramBaseBehaviour::SetGlobeCollidersEnabled(bool enabled) {
    for (const platform::Ref<platform::Collider>& collider : globeColliders) {
        if (platform::Collider* c = collider.Get()) {
            c->SetEnabled(enabled);
        }
    }
}

bool HologramBaseBehaviour::CarouselOpen() const {
    const ContentBrowserController* carousel = contentBrowserController.Get();
    return carousel && carousel->IsActive();
}

// Besides answering, this flashes a notice on the controls panel or the tour panel, depending on
// the active tutorial. The click is refused even when there is no sequencer or panel to show the
// notice.
bool HologramBaseBehaviour::RefusedByTutorial() const {
    const TutorialView& tutorials = Seam<TutorialView>::Get();
    if (!tutorials.IsTutorialPlaying()) {
        return false;
    }
    if (TutorialSingleton* sequencer = TutorialSingleton::Instance()) {
        const bool controls = tutorials.ActiveTutorialIndex() == TutorialSingleton::kControlsTutorial;
        TutorialTourPanel* panel = controls ? sequencer->tutorialPanel.Get() : sequencer->tourPanel.Get();
        if (panel) {
            panel->FlashNotification(TutorialTourPanel::ObjectBlockNotification);
        }
    }
    return true;
}

// The tutorial check comes first, so a refused click leaves the quick menu alone. A click on an
// open stand doesn't close it; that is left to Update.
void HologramBaseBehaviour::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    if (RefusedByTutorial()) {
        return;
    }
    Seam<QuickMenuView>::Get().ForceClose();
    if (!isActive && !CarouselOpen()) {
        SetState(true);
    }
}

void HologramBaseBehaviour::Update() {
    const TravelGlobeBehaviour* globe = travelGlobeBehaviour.Get();
    const bool pointedAt = globe && globe->m_CurrentlyPointingAtGlobe;
    const bool dragging = globe && globe->m_IsDragging;
    // TravelGlobeBehaviour keeps m_IsDragging set for 0.1 s after a release, so letting go of a
    // drag with the pointer off the globe doesn't close the stand. Without a globe reference, both
    // globe tests read false.
    if (isActive && !pointedAt && *UserInputController::ButtonOneUp && !CarouselOpen() && !dragging) {
        SetState(false);
    }
}

void HologramBaseBehaviour::OnDestroy() {
    m_GlobeScale.Kill();
    m_ActivationScale.Kill();
}

}  // namespace tessel
