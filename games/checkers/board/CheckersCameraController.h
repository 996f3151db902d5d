#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/events/PointerEventData.h"
#include "platform/ui/Image.h"

namespace tessel {

// A camera rig for viewing the board on a screen, in perspective (the board spins under a drag and
// slows down) or from above. Nothing in the game switches it on: until InitCamera, it does nothing.
class CheckersCameraController : public platform::Behaviour {
public:
    static constexpr float kTopDownFieldOfView = 56.0f;
    static constexpr float kTopDownFieldOfViewNarrowScreen = 65.0f;
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kResetTime = 0.2f;
    static constexpr float kFieldOfViewTime = 1.0f;

    float Speed = 1.0f;
    float SpeedToStop = 1.0f;
    float _multiplier = 1.0f;
    platform::Ref<platform::Entity> Target;
    platform::Ref<platform::Entity> StandardTransform;
    platform::Ref<platform::Entity> PerspectiveTransform;
    platform::Ref<platform::Entity> TopDownTransform;
    platform::Ref<platform::Entity> LeftCanvasSide;
    platform::Ref<platform::Entity> RightCanvasSide;
    // The area that takes the spinning drags.
    platform::Ref<platform::ui::Image> RotateFieldImage;
    platform::Event<> PerspectiverCameraEvent;
    platform::Event<> NonPerspectiveCameraEvent;

    // The top-down field of view for a screen aspect.
    static float TopDownFieldOfView(float aspect);
    // The perspective field of view for the distance between the canvas sides.
    static float FieldOfViewByDistance(float distance);

    bool IsPerspectiveCamera() const { return m_IsPerspectiveCamera; }
    void SetIsPerspectiveCamera(bool perspective);
    float Spin() const { return m_Spin; }

    void InitCamera();
    void ResetCamera();
    void SetCameraState();
    void InitCameraFieldOfViewByDistance();
    void InitEventTrigger();
    // A drag reported by the rig's drag trigger.
    void CameraDrag(const platform::events::PointerEventData& eventData);

protected:
    void Update() override;

private:
    void TweenFieldOfView(float fieldOfView);

    bool m_IsPerspectiveCamera = false;
    float m_Spin = 0.0f;
    float m_Direction = 1.0f;
    float m_DistanceFieldOfView = kTopDownFieldOfView;
};

}  // namespace tessel
