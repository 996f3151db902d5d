/*
 * Casts a ray against the object's own collider in Update and starts a routine when the result
 * changes; a steady look starts nothing. Awake staggers the buttons' delays and prepares two
 * container tweens, which the show routine plays forward and the hide routine backwards.
 */
#include "home/widgets/ShowOnLook.h"

#include <string>

#include "home/ui/ControllerAttachedDockButton.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void ShowOnLook::Awake() {
    m_Collider = GetComponent<platform::Collider>();
    // Returning here also keeps the code below from dividing by a count of zero and from taking
    // the front of an empty list.
    if (m_Effects.empty()) {
        m_Idle = true;
        platform::Log::Warning("ShowOnLook on " + entity()->Name() + " has no panels to show; it stays idle");
        return;
    }
    const float interval = Interval();
    for (size_t i = 0; i < m_Effects.size(); ++i) {
        if (ControllerAttachedDockButton* effect = m_Effects[i].Get()) {
            // With the default total of 1 s and four buttons the interval is 0.25 s, so the delays
            // are 0, 0.25, 0.5 and 0.75 s.
            effect->m_Delay = interval * static_cast<float>(i);
        }
    }
    MakeContainerTweens();
    if (platform::Entity* container = m_ContainerTransform.Get()) {
        container->SetActive(false);
    }
}

float ShowOnLook::Interval() const {
    return m_TotalFadeTime / static_cast<float>(m_Effects.size());
}

void ShowOnLook::MakeContainerTweens() {
    platform::Entity* container = m_ContainerTransform.Get();
    if (!container) {
        return;
    }
    const ControllerAttachedDockButton* first = m_Effects.front().Get();
    // For four buttons and a first one lasting 0.3 s this gives 0.3 + 0.2 + 0.05 = 0.55 s.
    const float duration = (first ? first->m_Duration : 0.0f) + m_InitialFadeTime +
                           m_InitialFadeTime / static_cast<float>(m_Effects.size());
    m_RotationTween = platform::Tweens::LocalRotate(container, {0, 0, 0}, duration);
    // The tweens are kept after they finish, since each show and hide plays the same two again.
    m_RotationTween.SetEase(m_EaseType).SetAutoKill(false);
    m_DepthTween = platform::Tweens::LocalMoveZ(container, -m_Distance, duration);
    m_DepthTween.SetEase(m_EaseType).SetAutoKill(false).Pause();
}

bool ShowOnLook::LookHits() const {
    const platform::Entity* from = m_ForwardTransform.Get();
    if (!m_Collider || !from) {
        return false;
    }
    platform::RaycastHit hit;
    return m_Collider->Raycast(platform::Ray(from->Position(), from->Forward()), hit, kLookDistance);
}

void ShowOnLook::Update() {
    if (m_Idle || !platform::Camera::Main()) {
        return;
    }
    const bool hits = LookHits();
    if (hits && !m_IsLookedAt) {
        m_IsLookedAt = true;
        // A hide that still steps through the buttons would otherwise go on folding away what this
        // show opens.
        StopAllRoutines();
        StartRoutine(ShowRoutine());
    } else if (!hits && m_IsLookedAt) {
        m_IsLookedAt = false;
        StopAllRoutines();
        StartRoutine(HideRoutine());
    }
}

// m_IsLookedAt is left as it is, so a group forced open without a look stays open until a look
// begins and ends, or ForceHide is called.
void ShowOnLook::ForceShow() {
    if (!m_Idle) {
        StartRoutine(ShowRoutine());
    }
}

void ShowOnLook::ForceHide() {
    if (!m_Idle) {
        StartRoutine(HideRoutine());
    }
}

platform::Routine ShowOnLook::ShowRoutine() {
    if (platform::Entity* container = m_ContainerTransform.Get()) {
        container->SetActive(true);
    }
    for (size_t i = 0; i < m_Effects.size(); ++i) {
        co_await platform::WaitForSecondsRealtime(Interval());
        if (ControllerAttachedDockButton* effect = m_Effects[i].Get()) {
            platform::Log::Info("Look-activated panel " + effect->entity()->Name() + " shows");
            effect->ShowPanel();
        }
        // Inside the loop, after the wait, the container begins to move with the first button and
        // not at once.
        m_RotationTween.PlayForward();
        m_DepthTween.PlayForward();
    }
}

// The container stays active afterwards, so the buttons can finish hiding; a later show reuses it.
platform::Routine ShowOnLook::HideRoutine() {
    for (size_t i = 0; i < m_Effects.size(); ++i) {
        co_await platform::WaitForSecondsRealtime(Interval());
        if (ControllerAttachedDockButton* effect = m_Effects[i].Get()) {
            platform::Log::Info("Look-activated panel " + effect->entity()->Name() + " hides");
            effect->HidePanel();
        }
        m_RotationTween.PlayBackwards();
        m_DepthTween.PlayBackwards();
    }
}

}  // namespace tessel
