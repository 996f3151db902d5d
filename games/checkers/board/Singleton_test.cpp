/*
 * Checks how a single-instance component is created on demand, how a duplicate is removed, and how
 * an instance found before its wake step gets through that step. Each test has its own device,
 * because the instance is held per device.
 */
#include "games/checkers/board/Singleton.h"

#include <gtest/gtest.h>

#include "games/checkers/board/DataConfig.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

TEST(CheckersSingletonTest, Instance_WithoutOne_CreatesAnObjectNamedAfterTheType_WithTheDefaults) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    DataConfig* config = DataConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->entity()->Name(), "DataConfig");
    EXPECT_EQ(config->AIMoveTime, 1.0f);
    EXPECT_EQ(config->NoAdsRewardAppearDelay, 3.0f);
    // A second call has to return the same object, not make another.
    EXPECT_EQ(DataConfig::Instance(), config);
    EXPECT_EQ(platform::FindAll<DataConfig>().size(), 1u);
}

TEST(CheckersSingletonTest, ASecondDataConfig_LogsTheErrorNamingItsObject_AndIsDestroyed) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::testing::LogCapture log;
    DataConfig* first = platform::Entity::Create("Timing")->AddComponent<DataConfig>();
    platform::Entity* second = platform::Entity::Create("Second table timing");
    platform::Ref<platform::Entity> secondRef(second);
    second->AddComponent<DataConfig>();
    EXPECT_TRUE(log.Contains(
        "[Singleton] An instance of DataConfig already exists; destroying 'Second table timing'"));
    // The ref is tested only after a stepped frame, which leaves room for a deferred destroy.
    device.StepFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(DataConfig::Instance(), first);
}

TEST(CheckersSingletonTest, AnInstanceFoundBeforeItWoke_KeepsItself) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::testing::LogCapture log;
    device.SuspendWake();
    DataConfig* loaded = platform::Entity::Create("Loaded")->AddComponent<DataConfig>();
    // With waking suspended nothing has registered itself, so the accessor has to find the object
    // by searching.
    EXPECT_EQ(DataConfig::Instance(), loaded) << "the first loaded one";
    device.ResumeWake();
    device.StepFrames(1);
    EXPECT_EQ(DataConfig::Instance(), loaded);
    // The late wake step meets itself as the registered instance, so it neither logs nor destroys.
    EXPECT_FALSE(log.ContainsPrefix("[Singleton]"));
}

}  // namespace
}  // namespace tessel
