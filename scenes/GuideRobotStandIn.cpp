/*
 * Installs itself as the IGuideRobot on Awake and replaces walking with a timed jump: WalkTo
 * stores the target, the callback and the due time, and Update moves the entity there in one step
 * once that time has come.
 */
#include "scenes/GuideRobotStandIn.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel::scenes {

void GuideRobotStandIn::Awake() {
    Seam<IGuideRobot>::Set(m_Install, *this);
}

void GuideRobotStandIn::MoveToLoadingPoint(OnPositionReached callback) {
    WalkTo(loadingPoint, std::move(callback));
}

void GuideRobotStandIn::MoveToIdlePoint(OnPositionReached callback) {
    WalkTo(idlePoint, std::move(callback));
}

void GuideRobotStandIn::WalkTo(glm::vec3 point, OnPositionReached callback) {
    m_Target = point;
    m_Pending = std::move(callback);  // a later walk replaces a callback not yet called
    m_ArrivesAt = platform::Time::Now() + walkSeconds;
}

void GuideRobotStandIn::Update() {
    // A negative time means that no walk is under way.
    if (m_ArrivesAt < 0.0 || platform::Time::Now() < m_ArrivesAt) {
        return;
    }
    m_ArrivesAt = -1.0;
    entity()->SetPosition(m_Target);
    // Taken out and cleared before the call, so a callback may start the next walk without having
    // it wiped afterwards.
    OnPositionReached arrived = std::move(m_Pending);
    m_Pending = nullptr;
    if (arrived) {
        arrived(this, m_Target);
    }
}

}  // namespace tessel::scenes
