#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel::scenes {

// The guide robot until the real one stands in the scene: it takes a set time for each walk, then
// tells the caller it arrived. Its loading light and animations are not there.
class GuideRobotStandIn : public platform::Behaviour, public IGuideRobot {
public:
    float walkSeconds = 1.0f;
    glm::vec3 loadingPoint{0.0f, 0.0f, 1.5f};
    glm::vec3 idlePoint{1.2f, 0.0f, 2.0f};

    void MoveToLoadingPoint(OnPositionReached callback) override;
    void MoveToIdlePoint(OnPositionReached callback) override;
    void Loading(bool loading) override { (void)loading; }
    void SetAnimatorController(std::shared_ptr<const platform::AnimatorController> controller) override {
        (void)controller;
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void WalkTo(glm::vec3 point, OnPositionReached callback);

    OnPositionReached m_Pending;
    glm::vec3 m_Target{0.0f};
    double m_ArrivesAt = -1.0;
    SeamInstall<IGuideRobot> m_Install{*this};
};

}  // namespace tessel::scenes
