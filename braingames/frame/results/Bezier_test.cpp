/*
 * Checks the marker's run against a second way of computing the same curve, and checks what the
 * run leaves behind: the route index, the run flag and the end trigger. Build makes a fresh panel
 * and steps one frame so that the marker has started; RunChecked then drives a run frame by frame
 * and hands back its length and last parameter. Simulated time moves only through device.Step, so
 * durations can be given in frames.
 */
#include "braingames/frame/results/Bezier.h"

#include <gtest/gtest.h>

#include <array>
#include <glm/geometric.hpp>
#include <vector>

#include "braingames/frame/Timer.h"
#include "braingames/frame/UIManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace varnesse {
namespace {

using platform::Entity;

constexpr double kFrame = 1.0 / 72;
const std::array<glm::vec3, 6> kPoints = {glm::vec3{0, 0, 0},  glm::vec3{1, 2, 0}, glm::vec3{2, -1, 1},
                                          glm::vec3{3, 3, -1}, glm::vec3{4, 0, 2}, glm::vec3{5, 1, 0}};

// The curve by repeated linear interpolation, independent of the Bernstein form under test.
glm::vec3 DeCasteljau(std::array<glm::vec3, 6> p, float t) {
    // Each pass blends neighbours and leaves one point fewer: six become five, then four, until
    // p[0] alone is the curve point. Going upwards in i lets this work in place, since p[i + 1]
    // still holds the previous level.
    for (size_t level = 5; level > 0; --level) {
        for (size_t i = 0; i < level; ++i) {
            p[i] = (1.0f - t) * p[i] + t * p[i + 1];
        }
    }
    return p[0];
}

// A game's results panel: its root (with a timer when asked), routes of six points and the marker.
class BezierTest : public ::testing::Test {
protected:
    void Build(int routes, bool withTimer) {
        marker.routes.clear();
        timer = nullptr;
        Entity* root = Entity::Create("Game");
        // An offset root makes world and local positions differ, so a run that mixed them up would
        // miss the expected points.
        root->SetPosition({0.5f, 1.0f, 2.0f});
        if (withTimer) {
            timer = root->AddComponent<tessel::Timer>();
            timer->SetEnabled(false);
        }
        for (int r = 0; r < routes; ++r) {
            Entity* route = Entity::Create("Route", root);
            for (const glm::vec3& point : kPoints) {
                Entity::Create("Point", route)->SetLocalPosition(point);
            }
            marker.routes.emplace_back(route);
            // Overwritten for every route, so the last one stays; that serves for all because each
            // route has the same points under the same root.
            worldPoints = kPoints;
            for (glm::vec3& point : worldPoints) {
                point = route->TransformPoint(point);
            }
        }
        marker.entity = Entity::Create("Marker", root);
        bezier = marker.entity->AddComponent<Bezier>();
        bezier->routes = marker.routes;
        // Start must have run before a test sets anything, as it resets the run state and decides
        // whether there is a timer.
        device.Step(kFrame);  // the marker starts
    }

    // Runs to the end of the run, checking every step against the independent curve; gives the
    // number of frames the run took and the marker's last parameter.
    std::pair<int, float> RunChecked(float curveScore) {
        // Must be set before FollowRoute, which reads it straight away to fix where the run ends.
        bezier->curveScore = curveScore;
        bezier->FollowRoute();
        EXPECT_FALSE(bezier->runAllowed);
        int frames = 0;
        float last = 0.0f;
        // The run resets tParam to zero when it ends, which makes zero the stop signal. The
        // routine takes its first step inside FollowRoute, so a positive score enters the loop
        // with tParam already above zero. The frame limit keeps a run that never ends from hanging
        // the test.
        while (bezier->tParam != 0.0f && frames < 1000) {
            last = bezier->tParam;
            EXPECT_LT(glm::distance(bezier->textPos, DeCasteljau(worldPoints, last)), 1e-4f) << last;
            EXPECT_LT(glm::distance(marker.entity->Position(), bezier->textPos), 1e-5f);
            device.Step(kFrame);
            ++frames;
        }
        return {frames, last};
    }

    platform::Device device;
    // Declared after the device whose address it takes, so it is also destroyed before it.
    platform::DeviceScope scope{&device};
    struct {
        std::vector<platform::Ref<Entity>> routes;
        Entity* entity = nullptr;
    } marker;
    std::array<glm::vec3, 6> worldPoints{};
    Bezier* bezier = nullptr;
    tessel::Timer* timer = nullptr;
};

TEST_F(BezierTest, StartsReadyWithHalfSpeedOnTheFirstRoute) {
    Build(1, true);
    EXPECT_EQ(bezier->routeToGo, 0);
    EXPECT_FLOAT_EQ(bezier->speedModifier, 0.5f);
    EXPECT_TRUE(bezier->runAllowed);
    EXPECT_EQ(bezier->timer.Get(), timer);
}

TEST_F(BezierTest, AFullScoreRunsAlongTheCurveForTwoSecondsAndEndsAtItsLastPoint) {
    Build(1, false);
    // 1.5 is capped to 1, and at 0.5 per second the whole curve takes 2 seconds, or about 144
    // frames.
    auto [frames, last] = RunChecked(1.5f);
    EXPECT_NEAR(frames * kFrame, 2.0, 2 * kFrame);
    EXPECT_GE(last, 1.0f);
    EXPECT_LE(last, 1.0f + 0.5f * kFrame + 1e-5f) << "at most one step beyond the end";
    // One step past the end at most: the curve's speed there is 5 (P5 - P4) per unit of t.
    const float oneStep = glm::length(5.0f * (worldPoints[5] - worldPoints[4])) * 0.5f * static_cast<float>(kFrame);
    // The extra tenth leaves room for the curve's speed changing a little beyond its last point.
    EXPECT_LT(glm::distance(marker.entity->Position(), worldPoints[5]), oneStep * 1.1f);
    EXPECT_FALSE(bezier->runAllowed) << "a marker runs once";
}

TEST_F(BezierTest, HalfTheMaximumStopsNearTheMiddleOfTheCurveAfterASecond) {
    Build(1, false);
    // Reaching 0.5 at 0.5 per second takes one second, about 72 frames.
    auto [frames, last] = RunChecked(0.5f);
    EXPECT_NEAR(frames * kFrame, 1.0, 2 * kFrame);
    EXPECT_GE(last, 0.5f);
    EXPECT_LE(last, 0.5f + 0.5f * kFrame + 1e-5f);
    EXPECT_LT(glm::distance(marker.entity->Position(), DeCasteljau(worldPoints, last)), 1e-4f);
}

TEST_F(BezierTest, NoScoreLeavesTheMarkerButAdvancesTheRouteAndConsumesTheEndAtOnce) {
    // Both values fail the loop's first comparison with tParam = 0, so no step is taken.
    for (float curveScore : {0.0f, -1.0f}) {
        SCOPED_TRACE(curveScore);
        Build(2, false);
        const glm::vec3 before = marker.entity->Position();
        tessel::UIManager::nonTimerGameOver = true;
        bezier->curveScore = curveScore;
        bezier->FollowRoute();
        // Checked before any device step: with no frame to wait for, the routine finishes within
        // the FollowRoute call.
        EXPECT_EQ(bezier->routeToGo, 1);
        EXPECT_FALSE(*tessel::UIManager::nonTimerGameOver);
        device.Step(kFrame);
        EXPECT_EQ(marker.entity->Position(), before);
    }
}

TEST_F(BezierTest, TheEndTriggerIsTheTimersOneTimeFlagWhenThereIsATimer) {
    struct Case {
        bool timeUp;
        bool oneTime;
        bool oneTimeAfter;
    };
    // The flag drops only when the time is up; one already lowered stays so, and a timer still
    // running keeps its flag.
    for (const Case& c : {Case{true, true, false}, Case{true, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.timeUp << c.oneTime);
        Build(1, true);
        timer->timeUp = c.timeUp;
        timer->oneTimeActivation = c.oneTime;
        // Raised so that the last check can tell that a game with a timer does not touch it.
        tessel::UIManager::nonTimerGameOver = true;
        bezier->curveScore = 0.0f;
        bezier->FollowRoute();
        EXPECT_EQ(timer->oneTimeActivation, c.oneTimeAfter);
        EXPECT_TRUE(*tessel::UIManager::nonTimerGameOver) << "a timed game leaves the menu's flag";
    }
}

TEST_F(BezierTest, TheRouteIndexWrapsAfterTheLastRoute) {
    for (int routes : {1, 2}) {
        SCOPED_TRACE(routes);
        Build(routes, false);
        // A short run is enough here: 0.1 takes about 15 frames, and the index moves on only at
        // its end.
        RunChecked(0.1f);
        // With one route the index 1 lies past the last and returns to 0; with two it is the last
        // and stays.
        EXPECT_EQ(bezier->routeToGo, routes == 2 ? 1 : 0);
    }
}

}  // namespace
}  // namespace varnesse
