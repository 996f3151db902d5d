/*
 * Shows one label that moves between continent markers by closing, waiting for the animation,
 * taking the new marker's name and opening again. SetPopupState stores the state and Apply passes
 * it to the canvas, label and animator. CanMove reads false from a relocation request until the
 * marker has been swapped.
 */
#include "home/globe/Popup.h"

#include "home/globe/ContinentMarker.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace tessel {

void Popup::Start() {
    // Closing leaves the canvas as it is, so disabling it here keeps the popup unseen until the
    // first opening.
    if (platform::ui::Canvas* canvas = Canvas.Get()) {
        canvas->SetEnabled(false);
    }
    SetPopupState(POPUPSTATE::CLOSED);
    m_CanMove = true;
}

void Popup::SetPopupState(POPUPSTATE state) {
    m_popupState = state;
    Apply();
}

void Popup::Apply() {
    platform::Animator* animator = Animations.Get();
    if (m_popupState == POPUPSTATE::OPEN) {
        if (platform::ui::Canvas* canvas = Canvas.Get()) {
            canvas->SetEnabled(true);
        }
        ChangeText(m_cityName);
        if (animator) {
            // An animator trigger stays set until a transition uses it, so a leftover Close could
            // shut the popup again right after it opens.
            animator->ResetTrigger(kCloseTrigger);
            animator->SetTrigger(kOpenTrigger);
        }
        return;
    }
    if (animator) {
        animator->SetTrigger(kCloseTrigger);
        animator->SetBool(kClosedFlag, true);
    }
}

void Popup::ChangeText(const std::string& text) {
    if (platform::ui::Text* label = PopupLabel.Get()) {
        label->SetText(text);
    }
}

void Popup::RelocatePopup(ContinentMarker* marker) {
    m_CanMove = false;
    StartRoutine(Relocate(platform::Ref<ContinentMarker>(marker)));
}

// Without an animator there is nothing to wait for. Otherwise the Close state must be current and
// have played through once, which is a normalizedTime of 1 or more.
bool Popup::ClosingPlayed() const {
    const platform::Animator* animator = Animations.Get();
    if (!animator || !animator->GetBool(kClosedFlag)) {
        return true;
    }
    const platform::AnimatorStateInfo state = animator->GetCurrentStateInfo();
    return state.IsName(kCloseTrigger) && state.normalizedTime >= 1.0f;
}

platform::Routine Popup::Relocate(platform::Ref<ContinentMarker> marker) {
    if (ContinentMarker* current = m_currentMarker.Get()) {
        current->ChangeState();
    }
    if (m_popupState == POPUPSTATE::OPEN) {
        SetPopupState(POPUPSTATE::CLOSED);
        float waited = 0.0f;
        // The time limit ends the wait even if the Close state is never reached: with frames of
        // 0.25 s, the loop gives up after four.
        while (!ClosingPlayed() && waited < kMaxCloseWaitSeconds) {
            co_await platform::NextFrame();
            waited += static_cast<float>(platform::Time::DeltaTime());
        }
    }
    ContinentMarker* next = marker.Get();
    if (next) {
        next->ChangeState();
    }
    m_CanMove = true;
    m_currentMarker = marker;
    // The name must be stored before the popup opens, because Apply copies m_cityName into the
    // label.
    if (next) {
        m_cityName = next->ContinentName;
        m_currentLocation = platform::Ref<platform::Entity>(next->entity());
    }
    SetPopupState(POPUPSTATE::OPEN);
}

}  // namespace tessel
