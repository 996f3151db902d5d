#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "toolkit/animation/LoopyHeadingBased2DAnimator.h"

namespace platform {
class Entity;
}

namespace Kettleforge::Animation {

// A test scene's component: every tap on the screen spawns looping animators around the tapped
// point that fly to the goal; with the left Shift key held a whole burst of them.
class LoopyMovementTester : public platform::Behaviour {
public:
    std::string LoopyPrefab;  // the registered template of an animator object
    platform::Ref<platform::Entity> Goal;
    int32_t NumPerExplosion = 5;
    float ExplosionStartRadius = 0.5f;
    platform::Ref<platform::Entity> LoopyParent;
    float RandomSpeedMax = 250;
    std::vector<platform::Ref<LoopyHeadingBased2DAnimator>> TestObjects;

    // A tap at a screen or world point; ignored while a button is the selected interface object.
    void HandleTap(glm::vec3 point, int32_t tapCount);
    // Destroys every spawned animator.
    void ClearAll();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ButtonIsSelected() const;
    void Spawn(glm::vec3 start, float heading);
    void OnGoalReached(LoopyHeadingBased2DAnimator* traveler);
    glm::vec3 RandomPointInView() const;

    platform::EventToken tapListener = 0;
};

}  // namespace Kettleforge::Animation
