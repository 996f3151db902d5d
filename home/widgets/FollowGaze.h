#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace tessel {

// A panel of the head-following interface that keeps at one of three heights in front of the user,
// turned to face them. Opening the dock makes room for it: a raised panel stays raised, any other
// drops below the dock, and closing the dock brings back the height chosen last.
class FollowGaze : public platform::Behaviour {
public:
    enum class PanelHeight : int32_t { Dropped = 0, Middle = 1, Raised = 2 };

    float m_Radius = 0.935f;
    float m_DroppedDistance = -0.6f;
    float m_MiddleDistance = -0.18f;
    float m_RaisedDistance = 0.28f;
    float m_TargetDistance = -0.18f;
    float speed = 3.5f;
    PanelHeight _CurrentPanelHeight = PanelHeight::Middle;

    void SetPanelRaised();
    void SetPanelMiddle();
    void SetPanelLowered();
    void SetPanelHeight(PanelHeight height, bool fromDock, bool dockOpened);
    glm::vec3 GetTargetPosition() const;

protected:
    void Awake() override;
    void Update() override;

private:
    float DistanceOf(PanelHeight height) const;
};

}  // namespace tessel
