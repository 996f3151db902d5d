/*
 * Checks the arc alone and then the free teleport that reads it. The first fixture lays out an
 * arc, its line and a target in open space, and tests add a wall or floor to give the raycasts
 * something to hit. The second fixture builds on it with a rig, a sprite and simulated controller
 * input. Results appear only after stepped frames, since both components do their work in their
 * updates.
 */
#include "home/teleport/Bezier.h"

#include <gtest/gtest.h>

#include "home/teleport/Teleport.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;
using platform::Entity;

// An arc 1 m above the floor facing +z, aimed at a point on the floor 6 m ahead.
struct ArcTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* object = Entity::Create("Arc");
    platform::LineRenderer* line = object->AddComponent<platform::LineRenderer>();
    Bezier* arc = nullptr;
    Entity* target = Entity::Create("Target");

    ArcTest() {
        object->SetPosition({0, 1, 0});
        arc = object->AddComponent<Bezier>();
        target->SetPosition({0, 0, 6});
    }
    void Frame() { device.StepFrames(1); }
    // A wall across the arc's path, its near face 2.9 m ahead.
    static Entity* AddWall() {
        Entity* wall = Entity::Create("Wall");
        wall->SetPosition({0, 1, 3});
        // Half the 0.2 depth in front of the centre at z = 3 puts the near face at 2.9.
        wall->AddComponent<platform::BoxCollider>(glm::vec3(6, 4, 0.2f));
        return wall;
    }
    // The point of the curve at i / 50.
    glm::vec3 CurvePoint(int i) const {
        // Works the curve out again from the public control points, so the drawn positions are
        // compared with a separate calculation.
        float t = static_cast<float>(i) / 50.0f;
        const auto& p = arc->ControlPoints();
        return (1 - t) * (1 - t) * p[0] + 2 * (1 - t) * t * p[1] + t * t * p[2];
    }
};

TEST_F(ArcTest, SettingATargetTakesItsDistanceAsTheExtendStepAndPlacesTheControlPoints) {
    arc->SetNewTarget(target);
    // The square root of 1 + 36, about 6.08, which lies within the step's limits of 2.5 and 7.5.
    EXPECT_FLOAT_EQ(arc->m_ExtendStep, glm::length(glm::vec3(0, -1, 6)));
    Frame();
    const auto& p = arc->ControlPoints();
    EXPECT_EQ(p[0], glm::vec3(0, 1, 0));
    // The arc faces +z, so the middle point lies half the step ahead, at about z = 3.04.
    EXPECT_NEAR(p[1].z, arc->m_ExtendStep * 0.5f, 1e-5);
    EXPECT_EQ(p[2], glm::vec3(0, 0, 6));
}

TEST_F(ArcTest, InOpenSpaceTheArcRunsTwoUnitsPastItsSecondToLastCurvePoint) {
    arc->SetNewTarget(target);
    Frame();
    // 50 segments need 51 points.
    ASSERT_EQ(line->PositionCount(), 51);
    EXPECT_FALSE(arc->endPointDetected);
    // Point 50 is left out because it is the overshoot and not a point of the curve; it is checked
    // below.
    for (int i : {0, 1, 25, 49}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(glm::distance(line->GetPosition(i), CurvePoint(i)), 0, 1e-4);
    }
    glm::vec3 heading = glm::normalize(CurvePoint(49) - CurvePoint(48));
    EXPECT_NEAR(glm::distance(line->GetPosition(50), CurvePoint(49) + heading * 2.0f), 0, 1e-4);
}

TEST_F(ArcTest, AWallAcrossThePathEndsTheArcOnTheWall) {
    AddWall();
    arc->SetNewTarget(target);
    Frame();
    EXPECT_TRUE(arc->endPointDetected);
    EXPECT_NEAR(arc->EndPoint().z, 2.9f, 1e-3);
    // The hit cuts the line short, and its last point is the hit itself.
    EXPECT_LT(line->PositionCount(), 51);
    EXPECT_EQ(line->GetPosition(line->PositionCount() - 1), arc->EndPoint());
}

TEST_F(ArcTest, WithoutATargetOrWithItsLineOffTheArcDrawsNothingAndKeepsItsLastFlag) {
    Frame();
    // Update returns early without a target, so the line still has the two points it started with.
    EXPECT_EQ(line->PositionCount(), 2) << "the line as it was built";

    Entity* wall = AddWall();
    arc->SetNewTarget(target);
    Frame();
    ASSERT_TRUE(arc->endPointDetected);
    std::vector<glm::vec3> drawn = line->Positions();
    arc->ToggleDraw(false);
    EXPECT_FALSE(line->Enabled());
    // With the wall gone and the arc moved, a drawing would change both the points and the flag,
    // so finding them unchanged shows that none took place.
    wall->SetActive(false);
    object->SetPosition({0, 2, 0});
    Frame();
    EXPECT_EQ(line->Positions(), drawn);
    EXPECT_TRUE(arc->endPointDetected);
    EXPECT_EQ(arc->ControlPoints()[0], glm::vec3(0, 2, 0)) << "the control points still follow";
    arc->ToggleDraw(true);
    // Drawing again with the wall inactive finds no hit and clears the flag.
    Frame();
    EXPECT_FALSE(arc->endPointDetected);
}

// The free arc teleport on a rig, read from the right controller as the active one.
struct FreeTeleportTest : ArcTest {
    Entity* rig = Entity::Create("Rig");
    Entity* sprite = Entity::Create("Sprite");
    Teleport* teleport = nullptr;
    platform::HeadsetRuntime& runtime = platform::HeadsetRuntime::Current();

    FreeTeleportTest() {
        runtime.SetActiveController(ControllerKind::RightTouch);
        // The mode starts off, and the line has to start in the same state because the teleport
        // touches it only when the mode switches.
        line->SetEnabled(false);
        // Set directly and not through SetNewTarget, so the extend step keeps its default of 2.5.
        arc->m_Target = target;
        teleport = rig->AddComponent<Teleport>();
        teleport->bezier = arc;
        teleport->teleportSprite = sprite;
        // The first frame runs the teleport's start, which hides the sprite, so the references
        // must be set before it.
        Frame();
    }
    // A press and its release.
    void PressTrigger() {
        runtime.Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 1);
        Frame();
        // The second frame lets the button come up, so the next call counts as a new press.
        Frame();
    }
    void Wait(double seconds) { device.Advance(seconds); }
    void Floor() {
        Entity* floor = Entity::Create("Floor");
        // Half the 0.1 thickness below zero puts the top face at y = 0. The arc's second-to-last
        // point is still about 0.04 above it, so it is the overshoot segment that meets the floor.
        floor->SetPosition({0, -0.05f, 0});
        floor->AddComponent<platform::BoxCollider>(glm::vec3(20, 0.1f, 20));
    }
};

TEST_F(FreeTeleportTest, StartsOffAndTwoTriggerPressesWithinHalfASecondSwitchIt) {
    EXPECT_FALSE(teleport->TeleportEnabled());
    EXPECT_FALSE(sprite->ActiveSelf());
    struct Case {
        double gap;
        bool toggles;
    } cases[] = {{0.4, true}, {0.6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        bool before = teleport->TeleportEnabled();
        PressTrigger();
        Wait(c.gap);
        PressTrigger();
        // Comparing the old state with the toggle flag flips it only when a switch is expected: on
        // with toggles true must end off, on with toggles false must stay on.
        EXPECT_EQ(teleport->TeleportEnabled(), before != c.toggles);
        EXPECT_EQ(line->Enabled(), teleport->TeleportEnabled()) << "the line is drawn exactly while on";
        // Longer than the 0.5 s limit, so a first press left over from this case has lapsed before
        // the next one.
        Wait(1.0);
    }
    // After 0.6 s the second press was a new first one: a third press soon after switches.
    PressTrigger();
    Wait(0.6);
    PressTrigger();
    Wait(0.2);
    PressTrigger();
    // The mode has been on since the 0.4 s case, so this switch turns it off.
    EXPECT_FALSE(teleport->TeleportEnabled());
    EXPECT_FALSE(line->Enabled());
}

TEST_F(FreeTeleportTest, WhileOnTheSpriteMarksTheEndPointAndButtonOneMovesTheRigHalfAMetreAboveIt) {
    Floor();
    PressTrigger();
    PressTrigger();
    ASSERT_TRUE(teleport->TeleportEnabled());
    // Arc and teleport update separately; one more frame lets the arc draw with its line on and
    // the teleport read the result.
    Frame();
    ASSERT_TRUE(arc->endPointDetected);
    EXPECT_TRUE(sprite->ActiveSelf());
    EXPECT_EQ(sprite->Position(), arc->EndPoint());
    glm::vec3 end = arc->EndPoint();
    runtime.Press(ControllerKind::RightTouch, ControllerButton::One, 1);
    Frame();
    EXPECT_NEAR(glm::distance(rig->Position(), end + glm::vec3(0, 0.5f, 0)), 0, 1e-5);

    platform::FindEntity("Floor")->SetActive(false);
    Frame();
    // The arc has to clear its flag before the teleport can hide the sprite; two frames are enough
    // whichever of them updates first.
    Frame();
    EXPECT_FALSE(sprite->ActiveSelf()) << "no end point, no sprite";
    PressTrigger();
    PressTrigger();
    EXPECT_FALSE(sprite->ActiveSelf());
}

TEST_F(FreeTeleportTest, TheTouchpadLengthensAndShortensTheArcWithinItsLimits) {
    PressTrigger();
    PressTrigger();
    ASSERT_TRUE(teleport->TeleportEnabled());
    struct Case {
        float vertical;
        float after;
    } cases[] = {{1.0f, 7.5f}, {-0.9f, 2.5f}, {0.5f, 2.5f}};
    // 4 s at 2 units per second is 8 units, more than the 5 between the limits, so each full push
    // ends on a limit. The last case, 0.5, is under the 0.8 threshold and leaves the step at 2.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertical);
        runtime.SetTouchpad(ControllerKind::RightTouch, {0, c.vertical});
        Wait(4.0);
        EXPECT_FLOAT_EQ(arc->m_ExtendStep, c.after);
    }
    runtime.SetTouchpad(ControllerKind::RightTouch, {0, 1});
    Wait(0.5);
    // 2.5 + 0.5 * 2 = 3.5; the tolerance allows for a frame more or less, about 0.03.
    EXPECT_NEAR(arc->m_ExtendStep, 3.5f, 0.05f) << "2 units per second";
}

}  // namespace
}  // namespace tessel
