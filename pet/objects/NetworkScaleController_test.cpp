/*
 * Checks how a scale request is carried out, timed and reported back under each control context.
 * The fixture builds a single-player facade and one controller, and the tests move the simulated
 * clock while Note records which callback ran and when. Expected durations come from the
 * controller's rule: the length of the scale difference divided by the speed, plus 0.05 s. The
 * multiplayer cases reach the other branches by changing the context that the test host reports.
 */
#include "pet/objects/NetworkScaleController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/animal/LookAt.h"
#include "pet/testing/TestPlayerHost.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

using pettesting::TestPlayerHost;

// Its constructor body runs after the device and its scope exist, so the entities it creates
// belong to that device.
class NetworkScaleControllerTest : public ::testing::Test {
protected:
    NetworkScaleControllerTest() {
        TestPlayerHost::RegisterTemplate();
        device.Application().isEditor = false;
        platform::Entity* object = platform::Entity::Create("PlayerFacade");
        // The object stays inactive until the prefab name is set, so the facade is not activated
        // without it.
        object->SetActive(false);
        facade = object->AddComponent<PlayerFacade>();
        facade->SinglePlayerPrefab = TestPlayerHost::kTemplate;
        object->SetActive(true);
        controller = platform::Entity::Create("Hole")->AddComponent<NetworkScaleController>();
        // One frame lets the controller's Start run, which applies the target scale of 1; a
        // request made earlier would meet that reset.
        Frame();
    }

    // Null when there is no local player or it is not a TestPlayerHost.
    TestPlayerHost* Host() const { return dynamic_cast<TestPlayerHost*>(facade->LocalPlayer()); }
    void Frame() { device.Advance(1.0 / 72.0); }
    glm::vec3 Scale() const { return controller->entity()->LocalScale(); }
    // A callback that notes the game time it was called at under `name`.
    NetworkScaleController::ScaleRequestCompleteCallback Note(const std::string& name) {
        // The returned callback refers to this fixture, so it must not run after the fixture is
        // gone.
        return [this, name](NetworkScaleController* who) {
            EXPECT_EQ(who, controller);
            completions.push_back(name);
            completedAt.push_back(platform::Time::Now());
        };
    }
    // Frames until a completion arrives (at most `seconds`).
    void RunUntilComplete(double seconds = 2.0) {
        // Compares with the count at entry, so completions from before do not end the wait; on a
        // timeout it simply returns and the caller's check fails.
        const size_t before = completions.size();
        for (double t = 0; t < seconds && completions.size() == before; t += 1.0 / 72.0) {
            Frame();
        }
    }

    platform::Device device;
    // Declared after the device, so the scope ends before the device is destroyed.
    platform::DeviceScope scope{&device};
    PlayerFacade* facade = nullptr;
    NetworkScaleController* controller = nullptr;
    std::vector<std::string> completions;
    std::vector<double> completedAt;
};

TEST_F(NetworkScaleControllerTest, StartAppliesTheTargetScale) {
    auto* other = platform::Entity::Create("Rabbit")->AddComponent<NetworkScaleController>();
    // Set before the frame in which Start first runs, so Start has a target other than the default
    // to apply.
    other->targetScale = glm::vec3(0.2f);
    Frame();
    EXPECT_EQ(other->entity()->LocalScale(), glm::vec3(0.2f));
}

TEST_F(NetworkScaleControllerTest, SinglePlayerScalesOverTheDifferenceAndCallsBack) {
    ASSERT_NE(Host(), nullptr);
    const double start = platform::Time::Now();
    EXPECT_TRUE(controller->RequestChangeScale(1.25f, Note("grow")));
    EXPECT_EQ(controller->targetScale, glm::vec3(1.25f));
    // |(0.25, 0.25, 0.25)| / 1 per second + 0.05 s.
    const double expected = 0.25 * std::sqrt(3.0) + 0.05;
    RunUntilComplete();
    ASSERT_EQ(completions, std::vector<std::string>{"grow"});
    // Completion can only fall on a frame, so the time may be off by about one frame of 1/72 s.
    EXPECT_NEAR(completedAt[0] - start, expected, 1.5 / 72.0);
    EXPECT_EQ(Scale(), glm::vec3(1.25f));
    EXPECT_FALSE(controller->currentScaleOperation.IsActive());
    // The callback stays stored after it ran, until the next request.
    EXPECT_TRUE(static_cast<bool>(controller->scaleRequestCompleteCallback));
}

TEST_F(NetworkScaleControllerTest, ScalingToTheCurrentScaleStillCompletesAfterAMoment) {
    const double start = platform::Time::Now();
    EXPECT_TRUE(controller->RequestChangeScale(glm::vec3(1.0f), Note("same")));
    RunUntilComplete();
    ASSERT_EQ(completions, std::vector<std::string>{"same"});
    // The distance is 0, so only the added 0.05 s remains; the callback comes on a later frame and
    // not inside the request.
    EXPECT_NEAR(completedAt[0] - start, 0.05, 1.5 / 72.0);
}

TEST_F(NetworkScaleControllerTest, ASecondRequestReplacesTheFirstTweenAndItsCallback) {
    controller->RequestChangeScale(2.0f, Note("first"));
    // Going from 1 to 2 takes about 1.78 s, so the first tween is still running when the second
    // request comes.
    device.Advance(0.2);
    controller->RequestChangeScale(0.5f, Note("second"));
    RunUntilComplete(3.0);
    // The extra second runs past the time at which the first tween would have ended, so a
    // surviving one would show itself in the list or in the scale.
    device.Advance(1.0);
    EXPECT_EQ(completions, std::vector<std::string>{"second"});
    EXPECT_EQ(Scale(), glm::vec3(0.5f));
}

// A rabbit's look at the player, and an interruptible delayed call, cancel every tween on its object;
// a scaling is not among them, or its asker (the goodbye's return to full size) would wait for good.
TEST_F(NetworkScaleControllerTest, ACancelOfTheObjectsTweensLeavesTheScalingAndItsCallback) {
    // Both cancels aim at this entity, while the scaling tween has the controller itself as its
    // target and so is not matched.
    platform::Entity* object = controller->entity();
    auto* control = object->AddComponent<FerroweAnimations::AnimalAIControl>();
    object->AddComponent<FerroweAnimations::LookAt>()->Head = platform::Entity::Create("Head", object);
    struct Case {
        const char* name;
        std::function<void()> cancel;
    };
    const Case cases[] = {
        {"a look at the player", [&] { control->LookAtPlayer(2.0f); }},
        {"a cancel of everything on the object",
         [&] { platform::Tweens::Kill(static_cast<const platform::Object*>(object)); }},
    };
    float size = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completions.clear();
        // Each case needs a new size, so that there is a real distance to cover: 1 to 1.5, then
        // 1.5 to 2, each about 0.92 s.
        size += 0.5f;
        ASSERT_TRUE(controller->RequestChangeScale(size, Note("grown")));
        // The cancel has to hit a running tween, so it comes 0.1 s into the scaling.
        device.Advance(0.1);
        c.cancel();
        RunUntilComplete();
        EXPECT_EQ(completions, std::vector<std::string>{"grown"});
        EXPECT_EQ(Scale(), glm::vec3(size));
    }
}

TEST_F(NetworkScaleControllerTest, OtherControlContextsSetTheTargetOrRefuse) {
    struct Case {
        ControlContext context;
        bool accepted;
        glm::vec3 targetAfter;
    };
    const Case cases[] = {
        {ControlContext::MPControl, true, glm::vec3(3.0f)},
        {ControlContext::MPNoControl, false, glm::vec3(1.0f)},
        {ControlContext::Unknown, false, glm::vec3(1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EnumToString(c.context));
        // The target is reset because the MPControl case leaves 3 behind, which would hide a wrong
        // write in the cases after it.
        controller->targetScale = glm::vec3(1.0f);
        Host()->controlContext = c.context;
        EXPECT_EQ(controller->RequestChangeScale(3.0f, Note("refused")), c.accepted);
        // The callback is kept either way; only the synchronised target may change.
        EXPECT_TRUE(static_cast<bool>(controller->scaleRequestCompleteCallback));
        EXPECT_EQ(controller->targetScale, c.targetAfter);
        device.Advance(1.0);
        // Even the accepted request leaves the object's scale alone: under MPControl only the
        // target is written, and nothing here calls the handler that starts the tween.
        EXPECT_EQ(Scale(), glm::vec3(1.0f));
        EXPECT_TRUE(completions.empty());
    }
}

TEST_F(NetworkScaleControllerTest, WithoutALocalPlayerARequestIsRefused) {
    facade->SetUnknownMode();
    Frame();
    ASSERT_EQ(facade->LocalPlayer(), nullptr);
    // With no player to ask, the control context is Unknown, which takes the same refusing branch
    // as MPNoControl.
    EXPECT_FALSE(controller->RequestChangeScale(2.0f, Note("nobody")));
    device.Advance(1.0);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    EXPECT_TRUE(completions.empty());
}

TEST_F(NetworkScaleControllerTest, TheLanTargetHandlerScalesEveryCopy) {
    // The command only stores the target, so the object keeps its scale until the handler is
    // called.
    controller->CmdChangeScale(glm::vec3(0.5f));
    EXPECT_EQ(controller->targetScale, glm::vec3(0.5f));
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    controller->OnTargetScaleSyncVarUpdated(glm::vec3(0.25f));
    // From 1 to 0.25 the distance is about 1.3, so the tween needs about 1.35 s and is done within
    // 1.5 s.
    device.Advance(1.5);
    EXPECT_EQ(controller->targetScale, glm::vec3(0.25f));
    EXPECT_EQ(Scale(), glm::vec3(0.25f));
}

}  // namespace
}  // namespace tessel
