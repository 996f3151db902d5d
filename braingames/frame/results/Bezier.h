#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"
#include "platform/routines/Routine.h"

namespace tessel {
class Timer;
}

namespace varnesse {

// The marker of a results panel: it travels once along a quintic curve through the six children of a
// route and stops at the fraction of the curve that the score reached; at the end of its run it
// consumes the game's end trigger so the end is not scored again.
class Bezier : public platform::Behaviour {
public:
    static constexpr float kSpeed = 0.5f;

    std::vector<platform::Ref<platform::Entity>> routes;
    int32_t routeToGo = 0;
    float tParam = 0.0f;
    glm::vec3 textPos{0.0f};
    float speedModifier = kSpeed;
    // A run may start; false from the first run on, for good.
    bool runAllowed = true;
    platform::Ref<platform::TextMesh> scoreText;  // written by the score system
    float j = 0.0f;
    float curveScore = 0.0f;  // written by the score system
    platform::Ref<tessel::Timer> timer;

    void FollowRoute();
    platform::Routine GoByTheRoute(int32_t routeNumber);

    // B(t) of the quintic curve over six control points, in Bernstein form.
    static glm::vec3 PointOnCurve(const std::array<glm::vec3, 6>& points, float t);

protected:
    void Start() override;

private:
    void ConsumeEndTrigger();

    bool m_FoundTimer = false;
};

}  // namespace varnesse
