#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/SceneSingleton.h"
#include "app/brightwarp/Singleton.h"
#include "app/kettleforge/Singleton.h"
#include "platform/core/Simulation.h"
#include "platform/testing/LogCapture.h"

namespace tessel {

// Outside the anonymous namespace so that their names read as the log lines expect.
class Controller : public SceneSingleton<Controller> {};
class Studio : public Brightwarp::Singleton<Studio> {};
class Tool : public Kettleforge::Singleton<Tool> {};

namespace {

using platform::Entity;
using platform::FindAll;

constexpr double kFrame = 1.0 / 72;

TEST(SceneSingleton, FindsLazilyAndNeverCreates) {
    platform::Device device;
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_TRUE(FindAll<Controller>(true).empty());
    auto* created = Entity::Create("Controller")->AddComponent<Controller>();
    EXPECT_EQ(Controller::getInstance(), created);
    platform::DestroyImmediate(created->entity());
    EXPECT_EQ(Controller::Instance(), nullptr) << "a destroyed cached instance counts as unset";
}

TEST(SceneSingleton, CacheIsPerDevice) {
    platform::Simulation simulation;
    auto& a = simulation.AddDevice();
    auto& b = simulation.AddDevice();
    Controller* inA = nullptr;
    a.Run([&] { inA = Entity::Create("C")->AddComponent<Controller>(); });
    a.Run([&] { EXPECT_EQ(Controller::Instance(), inA); });
    b.Run([&] { EXPECT_EQ(Controller::Instance(), nullptr); });
}

TEST(BrightwarpSingleton, AdoptsTheOnlyExistingObjectAndCreatesNothing) {
    platform::Device device;
    platform::testing::LogCapture capture;
    device.SuspendWake();  // an object that has not registered itself yet
    auto* existing = Entity::Create("Existing")->AddComponent<Studio>();
    EXPECT_EQ(Studio::Instance(), existing);
    device.ResumeWake();
    EXPECT_EQ(FindAll<Studio>(true).size(), 1u);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(BrightwarpSingleton, ThreeObjectsKeepTheFirstDestroyTwoAndLogOnce) {
    platform::Device device;
    platform::testing::LogCapture capture;
    device.SuspendWake();
    Studio* first = Entity::Create("A")->AddComponent<Studio>();
    Entity::Create("B")->AddComponent<Studio>();
    Entity::Create("C")->AddComponent<Studio>();
    EXPECT_EQ(Studio::Instance(), first);
    EXPECT_EQ(
        capture.Count(
            "[Singleton] 'Studio': There should never be more than 1 singleton! Destroying the extra(s)."),
        1);
    device.Step(kFrame);
    EXPECT_EQ(FindAll<Studio>(true).size(), 1u);
    device.ResumeWake();
}

TEST(BrightwarpSingleton, CreatesANamedObjectWhenNoneExistsAndNewcomersDestroyThemselves) {
    platform::Device device;
    platform::testing::LogCapture capture;
    Studio* created = Studio::Instance();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->entity()->Name(), "(singleton) Studio");
    Entity::Create("Late")->AddComponent<Studio>();
    EXPECT_TRUE(capture.Contains(
        "[Singleton] 'Studio': There should never be more than 1 singleton! Destroying the extra one"));
    device.Step(kFrame);
    EXPECT_EQ(FindAll<Studio>(true).size(), 1u);
    EXPECT_EQ(Studio::Instance(), created);
}

TEST(KettleforgeSingleton, CreatesWhenNoneAndAnswersNothingAfterAnyInstanceWasDestroyed) {
    platform::Device device;
    Tool* created = Tool::Instance();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->entity()->Name(), "(singleton) Tool");
    Entity::Create("Other")->AddComponent<Tool>();
    platform::testing::LogCapture capture;
    EXPECT_EQ(Tool::Instance(), created);
    EXPECT_TRUE(
        capture.Contains("[Singleton] Something went really wrong  - there should never be more than 1 "
                         "singleton! Reopening the scene might fix it."));
    platform::DestroyImmediate(FindAll<Tool>()[1]->entity());
    EXPECT_EQ(Tool::Instance(), nullptr) << "even though another object of the type still exists";
}

}  // namespace
}  // namespace tessel
