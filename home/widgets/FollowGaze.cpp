/*
 * Eases a panel's local position towards a point of which only the height varies. The setters
 * choose m_TargetDistance; Update covers a fraction of the remaining way each frame and then turns
 * the panel. The chosen height is stored apart from the distance, so the dock can shift the panel
 * without losing the choice.
 */
#include "home/widgets/FollowGaze.h"

#include <glm/glm.hpp>

#include "app/rig/CameraController.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void FollowGaze::Awake() {
    m_Radius = 0.935f;
    m_DroppedDistance = -0.6f;
    m_MiddleDistance = -0.18f;
    m_RaisedDistance = 0.28f;
    m_TargetDistance = m_MiddleDistance;
}

void FollowGaze::Update() {
    platform::Entity* panel = entity();
    // With speed 3.5 and a frame of 0.02 s the factor is 0.07, so the panel covers 7% of the
    // remaining way.
    const float factor = speed * static_cast<float>(platform::Time::DeltaTime());
    panel->SetLocalPosition(glm::mix(panel->LocalPosition(), GetTargetPosition(), factor));
    CameraController::TurnObjectToFaceCamera(panel, false);
}

glm::vec3 FollowGaze::GetTargetPosition() const {
    return {0.0f, m_TargetDistance, m_Radius};
}

float FollowGaze::DistanceOf(PanelHeight height) const {
    switch (height) {
        case PanelHeight::Dropped:
            return m_DroppedDistance;
        case PanelHeight::Raised:
            return m_RaisedDistance;
        case PanelHeight::Middle:
            break;
    }
    return m_MiddleDistance;
}

void FollowGaze::SetPanelRaised() {
    SetPanelHeight(PanelHeight::Raised, false, false);
}

void FollowGaze::SetPanelMiddle() {
    SetPanelHeight(PanelHeight::Middle, false, false);
}

void FollowGaze::SetPanelLowered() {
    SetPanelHeight(PanelHeight::Dropped, false, false);
}

void FollowGaze::SetPanelHeight(PanelHeight height, bool fromDock, bool dockOpened) {
    // Only a call that is not from the dock stores `height`; dock calls ignore it and work from
    // the stored choice.
    if (!fromDock) {
        _CurrentPanelHeight = height;
        m_TargetDistance = DistanceOf(height);
    } else if (!dockOpened) {
        m_TargetDistance = DistanceOf(_CurrentPanelHeight);
    } else {
        m_TargetDistance = _CurrentPanelHeight == PanelHeight::Raised ? m_RaisedDistance : m_DroppedDistance;
    }
}

}  // namespace tessel
