#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
class Entity;
}  // namespace platform

namespace tessel {

class ControllerAttachedDockButton;

// A group of dock buttons that fans out one after the other while the user looks at the object
// (its collider), and folds back in the same order when the look moves away. The waits between
// buttons are in real time, so the group also opens while the game is paused.
class ShowOnLook : public platform::Behaviour {
public:
    static constexpr float kLookDistance = 25.0f;

    // Scene-set.
    float m_TotalFadeTime = 1.0f;
    float m_InitialFadeTime = 0.2f;
    platform::Ease m_EaseType = platform::Ease::OutQuad;
    std::vector<platform::Ref<ControllerAttachedDockButton>> m_Effects;
    platform::Ref<platform::Entity> m_ContainerTransform;
    float m_Distance = 0.1f;
    platform::Ref<platform::Entity> m_ForwardTransform;

    bool IsLookedAt() const { return m_IsLookedAt; }
    // Start the show or the hide without stopping one that runs.
    void ForceShow();
    void ForceHide();

protected:
    void Awake() override;
    void Update() override;

private:
    // The wait between two buttons.
    float Interval() const;
    bool LookHits() const;
    void MakeContainerTweens();
    platform::Routine ShowRoutine();
    platform::Routine HideRoutine();

    platform::Collider* m_Collider = nullptr;
    bool m_IsLookedAt = false;
    // Without buttons there is nothing to show: the group stays idle.
    bool m_Idle = false;
    platform::Tween m_RotationTween;
    platform::Tween m_DepthTween;
};

}  // namespace tessel
