/*
 * Runs the results marker along its curve as a routine that takes one step per frame. Start resets
 * the run state and records whether the game has a timer; the run then reads curveScore once to
 * fix its end, moves the marker, advances the route index and clears the end trigger. Both
 * curveScore and Start therefore have to come before FollowRoute.
 */
#include "braingames/frame/results/Bezier.h"

#include "braingames/frame/GameLookup.h"
#include "braingames/frame/Timer.h"
#include "braingames/frame/UIManager.h"
#include "platform/core/Clock.h"
#include "platform/log/Log.h"

namespace varnesse {

void Bezier::Start() {
    timer = tessel::FindForGame<tessel::Timer>(entity());
    m_FoundTimer = static_cast<bool>(timer);
    routeToGo = 0;
    tParam = 0.0f;
    speedModifier = kSpeed;
    runAllowed = true;
}

void Bezier::FollowRoute() {
    StartRoutine(GoByTheRoute(routeToGo));
}

// The weights add up to 1: t = 0 gives p[0], t = 1 gives p[5], and t = 0.5 weighs the points 1, 5,
// 10, 10, 5, 1 over 32.
glm::vec3 Bezier::PointOnCurve(const std::array<glm::vec3, 6>& p, float t) {
    const float u = 1.0f - t;
    return u * u * u * u * u * p[0] + 5.0f * t * u * u * u * u * p[1] + 10.0f * t * t * u * u * u * p[2] +
           10.0f * t * t * t * u * u * p[3] + 5.0f * t * t * t * t * u * p[4] + t * t * t * t * t * p[5];
}

platform::Routine Bezier::GoByTheRoute(int32_t routeNumber) {
    // Nothing here tests this flag; callers check it before they start a run.
    runAllowed = false;
    const bool known = routeNumber >= 0 && static_cast<size_t>(routeNumber) < routes.size() &&
                       routes[static_cast<size_t>(routeNumber)] &&
                       routes[static_cast<size_t>(routeNumber)]->ChildCount() >= 6;
    std::array<glm::vec3, 6> points{};
    if (known) {
        const platform::Entity& route = *routes[static_cast<size_t>(routeNumber)];
        for (int i = 0; i < 6; ++i) {
            points[static_cast<size_t>(i)] = route.GetChild(i)->Position();
        }
    } else {
        platform::Log::Warning("The result curve has no route " + std::to_string(routeNumber) +
                               " with six points; the marker stays");
    }
    // Only the upper end is capped: a score of zero or less skips the loop, yet the steps after it
    // still run.
    j = curveScore >= 1.0f ? 1.0f : curveScore;
    while (known && tParam < j) {
        tParam += static_cast<float>(platform::Time::DeltaTime()) * speedModifier;
        textPos = PointOnCurve(points, tParam);
        entity()->SetPosition(textPos);
        co_await platform::EndOfFrame();
    }
    routeToGo += 1;
    tParam = 0.0f;
    // The empty test comes first because size() - 1 is unsigned and would wrap round to a huge
    // number.
    if (routes.empty() || static_cast<size_t>(routeToGo) > routes.size() - 1) {
        routeToGo = 0;
    }
    ConsumeEndTrigger();
}

void Bezier::ConsumeEndTrigger() {
    // Decided once in Start, so a timer that disappears later does not turn this into a game
    // without one.
    if (m_FoundTimer) {
        if (timer && timer->timeUp && timer->oneTimeActivation) {
            timer->oneTimeActivation = false;
        }
    } else if (*tessel::UIManager::nonTimerGameOver) {
        tessel::UIManager::nonTimerGameOver = false;
    }
}

}  // namespace varnesse
