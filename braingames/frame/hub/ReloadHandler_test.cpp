/*
 * Drives the handler frame by frame on a simulated device and watches its session reference empty
 * and fill again. Build makes the handler with or without analytics, and StepSeconds turns a span
 * into whole frames. The second test goes through the pause panel's button, starting from stopped
 * game time.
 */
#include "braingames/frame/hub/ReloadHandler.h"

#include <gtest/gtest.h>

#include "app/AnalyticsController.h"
#include "braingames/frame/hub/Delete.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kFrame = 1.0 / 72;
constexpr const char* kExperience = "ReloadTestExperience";

class ReloadHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::TemplateRegistry::Register(kExperience, [] { return Entity::Create("Blocks"); });
    }
    ReloadHandler* Build(bool withAnalytics) {
        if (withAnalytics) {
            Entity::Create("Analytics")->AddComponent<AnalyticsController>();
        }
        auto* handler = Entity::Create("Reload")->AddComponent<ReloadHandler>();
        handler->_ExperienceToReload = kExperience;
        handler->AnalyticsName = "Blocks";
        // Start reads the template name, so the fields are filled before this frame runs it.
        device.Step(kFrame);
        return handler;
    }
    // Rounds to the nearest frame: 0.15 s is 10.8 and becomes 11 frames, 0.1 s is 7.2 and becomes
    // 7.
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 72 + 0.5); ++i) {
            device.Step(kFrame);
        }
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(ReloadHandlerTest, TheOldInstanceGoesAtOnceAndANewOneComesAFifthOfASecondLater) {
    // False comes first because the analytics entity is not removed between passes, and the first
    // pass needs Instance() to be null.
    for (bool withAnalytics : {false, true}) {
        SCOPED_TRACE(withAnalytics);
        ReloadHandler* handler = Build(withAnalytics);
        EXPECT_EQ(AnalyticsController::Instance() != nullptr, withAnalytics);
        platform::Ref<Entity> first = handler->_ActiveSession;
        ASSERT_TRUE(first);

        handler->ReloadExperience();
        device.Step(kFrame);
        EXPECT_FALSE(first);
        EXPECT_FALSE(handler->_ActiveSession);
        // This brings the count since the request to 12 frames, about 0.167 s; the next call makes
        // it 19, about 0.264 s. The checks thus bracket the 0.2 s delay.
        StepSeconds(0.15);
        EXPECT_FALSE(handler->_ActiveSession);
        StepSeconds(0.1);
        ASSERT_TRUE(handler->_ActiveSession);
        EXPECT_EQ(handler->_ActiveSession->Name(), "Blocks (Clone)");
        platform::DestroyImmediate(handler->entity());
        platform::DestroyImmediate(handler->_ActiveSession.Get());
    }
}

TEST_F(ReloadHandlerTest, ReloadingFromThePausePanelRunsTheGameOnAgain) {
    ReloadHandler* handler = Build(false);
    auto* buttons = Entity::Create("PausePanel")->AddComponent<Delete>();
    // Starting from 0 makes the check for 1.0 below depend on the button call.
    platform::Time::SetTimeScale(0.0);
    buttons->ReloadGameStandalone();
    EXPECT_DOUBLE_EQ(platform::Time::TimeScale(), 1.0);
    StepSeconds(0.3);
    EXPECT_TRUE(handler->_ActiveSession);
}

}  // namespace
}  // namespace tessel
