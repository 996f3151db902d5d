/*
 * Drives the tester with simulated taps and checks what it spawns, when it ignores a tap and what
 * becomes of animators at the goal. The fixture builds a camera, event system, goal, parent and a
 * registered template, so that a tap runs the whole path from the tap detector through HandleTap
 * to a new entry in TestObjects. Tests then look at those entries, directly after the tap or after
 * stepping frames.
 */
#include "toolkit/animation/LoopyMovementTester.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/events/EventSystem.h"
#include "platform/events/PointerEventData.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/input/CardinalSwipeDetector.h"
#include "toolkit/input/FullScreenTapDetector.h"

namespace Kettleforge::Animation {
namespace {

class LoopyMovementTesterTest : public ::testing::Test {
protected:
    LoopyMovementTesterTest() : scope(&device) {
        // Speeds, colours, delays and restart points are drawn at random; the fixed seed makes
        // each run draw the same ones.
        platform::Random::InitState(11);
        platform::TemplateRegistry::Register("Loopy", [] {
            platform::Entity* flyer = platform::Entity::Create("Loopy");
            auto* animator = flyer->AddComponent<LoopyHeadingBased2DAnimator>();
            animator->MinSpeed = 2;
            animator->MaxSpeed = 4;
            animator->Acceleration = 4;
            animator->Deceleration = 4;
            animator->MinTurnSpeed = 2;
            animator->MaxTurnSpeed = 6;
            animator->GoalRadius = 0.3f;
            animator->DistToGoalToStartBreaking = 1;
            // The sprite sits on a child object, so colouring it depends on the search through
            // children in Spawn.
            platform::Entity::Create("Body", flyer)->AddComponent<platform::SpriteRenderer>();
            return flyer;
        });
        platform::Entity* eye = platform::Entity::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 0, -10});
        camera = eye->AddComponent<platform::Camera>();
        camera->SetScreenSize(800, 600);
        camera->orthographic = true;
        // Half the height of the view: 6 units over 600 pixels is 100 pixels a unit, and 800
        // pixels show 8 units. A tap at (100, 300) is 300 pixels left of the centre, so x is -3.
        camera->orthographicSize = 3;  // 8 by 6 units

        events = platform::Entity::Create("EventSystem")->AddComponent<platform::events::EventSystem>();
        goal = platform::Entity::Create("Goal");
        goal->SetPosition({3, 0, 0});
        // Has no canvas, so HandleTap leaves the tapped point in world units.
        flock = platform::Entity::Create("Flock");
        tester = platform::Entity::Create("Tester")->AddComponent<LoopyMovementTester>();
        tester->LoopyPrefab = "Loopy";
        tester->Goal = goal;
        tester->LoopyParent = flock;
        // Added on top of the template's MaxSpeed of 4, which gives the range of 4 to 6 checked
        // below.
        tester->RandomSpeedMax = 2;
        device.StepFrames(1);
    }

    // A tap on the full-screen detector at a screen point.
    void Tap(glm::vec2 screen) {
        platform::events::PointerEventData data;
        data.position = screen;
        FullScreenTapDetector::Instance()->OnPointerClick(data);
    }

    // Comes before `scope` because members are built in the order of declaration and the scope
    // takes the device's address.
    platform::Device device;
    platform::DeviceScope scope;
    platform::Camera* camera = nullptr;
    platform::events::EventSystem* events = nullptr;
    platform::Entity* goal = nullptr;
    platform::Entity* flock = nullptr;
    LoopyMovementTester* tester = nullptr;
};

TEST_F(LoopyMovementTesterTest, ATapSpawnsOneAndShiftSpawnsABurst) {
    EXPECT_EQ(platform::FindAll<CardinalSwipeDetector>().size(), 1u) << "made sure of at start";
    Tap({100, 300});  // the world point (-3, 0)
    ASSERT_EQ(tester->TestObjects.size(), 1u);
    LoopyHeadingBased2DAnimator* single = tester->TestObjects[0].Get();
    EXPECT_EQ(single->entity()->Parent(), flock);
    // The tap's world point lies in the camera's plane; flying keeps to z 0.
    EXPECT_EQ(glm::vec2(single->entity()->Position()), glm::vec2(-3, 0));
    EXPECT_TRUE(single->DestroyOnGoalReached);
    EXPECT_GE(single->LoopAtStartAfterSeconds, 0.1f);
    EXPECT_LE(single->LoopAtStartAfterSeconds, 0.2f);
    EXPECT_GE(single->MaxSpeed, 4);
    EXPECT_LE(single->MaxSpeed, 6);
    // Holds straight after the tap, as no frame has yet changed the speed.
    EXPECT_NEAR(single->Speed(), (single->MinSpeed + single->MaxSpeed) / 2, 1e-5f);
    platform::Color color = single->entity()->GetComponentInChildren<platform::SpriteRenderer>()->GetColor();
    EXPECT_GE(color.r, 0.1f);
    EXPECT_GE(color.g, 0.2f);
    EXPECT_LE(color.g, 0.7f);
    EXPECT_EQ(color.b, 0.0f);
    EXPECT_EQ(color.a, 1.0f);

    // The key stays down for the next tap, which adds the default burst of 5 to the single
    // animator: 6 in all.
    platform::HeadsetRuntime::Of(device).PressKey(platform::KeyCode::LeftShift);
    device.StepFrames(1);
    Tap({400, 450});
    EXPECT_EQ(tester->TestObjects.size(), 6u);
    // Starts at 1 to pass over the single animator. The tap at (400, 450) is the world point (0,
    // 1.5), and 0.5 is the default ExplosionStartRadius.
    for (size_t i = 1; i < tester->TestObjects.size(); ++i) {
        glm::vec2 start(tester->TestObjects[i]->entity()->Position());
        EXPECT_NEAR(glm::length(start - glm::vec2(0, 1.5f)), 0.5f, 1e-4f) << "fanned out around the point";
    }
}

TEST_F(LoopyMovementTesterTest, ASelectedButtonBlocksTheTap) {
    platform::Entity* button = platform::Entity::Create("Button");
    button->AddComponent<platform::ui::RectTransform>();
    button->AddComponent<platform::ui::Button>();
    events->SetSelectedGameObject(button);
    Tap({100, 300});
    EXPECT_TRUE(tester->TestObjects.empty());
    // The same tap is repeated with nothing selected, which shows that the button alone had
    // blocked it.
    events->SetSelectedGameObject(nullptr);
    Tap({100, 300});
    EXPECT_EQ(tester->TestObjects.size(), 1u);
}

TEST_F(LoopyMovementTesterTest, AtTheGoalMarkedAnimatorsGoAndOthersStartAgainInView) {
    Tap({100, 300});
    Tap({100, 100});
    ASSERT_EQ(tester->TestObjects.size(), 2u);
    platform::Ref<LoopyHeadingBased2DAnimator> marked = tester->TestObjects[0];
    platform::Ref<LoopyHeadingBased2DAnimator> kept = tester->TestObjects[1];
    // The flag is read on arrival, so changing it after the spawn still decides what happens
    // there.
    kept->DestroyOnGoalReached = false;
    int restarts = 0;
    // Runs until the marked animator is gone and the other has restarted at least once, but for no
    // more than 30 simulated seconds.
    for (int frame = 0; frame < 3000 && (marked || restarts == 0); ++frame) {
        LoopyHeadingBased2DAnimator::MoveState before =
            kept ? kept->State() : LoopyHeadingBased2DAnimator::MoveState::Idle;
        device.Step(0.01);
        // Arrival and restart happen within one Update: the state goes to Idle, and the handler's
        // Reset sets it to waiting. Comparing the state before and after the frame tells a restart
        // from the first wait.
        if (kept && before != kept->State() &&
            kept->State() == LoopyHeadingBased2DAnimator::MoveState::WaitingForFirstLoop) {
            ++restarts;
            glm::vec3 at = kept->entity()->Position();
            // A waiting animator stands still, so this is still the random start point; 4 and 3
            // are half the view's width and height.
            EXPECT_LE(std::abs(at.x), 4.0f);
            EXPECT_LE(std::abs(at.y), 3.0f);
            EXPECT_EQ(kept->Heading(), 0.0f);
            EXPECT_EQ(kept->Speed(), kept->MinSpeed) << "speed 0, clamped to its limits";
        }
    }
    EXPECT_FALSE(marked) << "destroyed at the goal";
    EXPECT_GE(restarts, 1);
    ASSERT_EQ(tester->TestObjects.size(), 1u);
    EXPECT_EQ(tester->TestObjects[0].Get(), kept.Get());

    tester->ClearAll();
    // A frame passes after ClearAll before the reference is expected to be empty.
    device.StepFrames(1);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(tester->TestObjects.empty());
}

TEST_F(LoopyMovementTesterTest, ADisabledTesterDoesNotListenToTaps) {
    tester->SetEnabled(false);
    // The detector still gets the tap, but OnDisable has removed the tester's listener, so nothing
    // is spawned.
    Tap({100, 300});
    EXPECT_TRUE(tester->TestObjects.empty());
}

}  // namespace
}  // namespace Kettleforge::Animation
