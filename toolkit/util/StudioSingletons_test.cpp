/*
 * Checks how two singleton bases treat existing, missing and surplus instances. Each test makes
 * its own device before any entity, then compares what Instance() answers with what FindAll finds
 * and what the log captured. The Brightwarp base destroys the extras and keeps one object, whereas
 * the Kettleforge base only logs them and answers null after an instance was destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/brightwarp/Singleton.h"
#include "toolkit/util/Singleton.h"

namespace tessel {

// Outside the anonymous namespace so that their names read as the log lines expect.
class Studio : public Brightwarp::Singleton<Studio> {};
class Tool : public Kettleforge::Singleton<Tool> {};

namespace {

using platform::Entity;
using platform::FindAll;

constexpr double kFrame = 1.0 / 72;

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
    // With waking held back, all three objects exist before Instance() first looks, so the
    // clean-up is done by that call and not by the objects themselves, as happens to "Late" in the
    // next test.
    device.SuspendWake();
    Studio* first = Entity::Create("A")->AddComponent<Studio>();
    Entity::Create("B")->AddComponent<Studio>();
    Entity::Create("C")->AddComponent<Studio>();
    EXPECT_EQ(Studio::Instance(), first);
    EXPECT_EQ(
        capture.Count(
            "[Singleton] 'Studio': There should never be more than 1 singleton! Destroying the extra(s)."),
        1);
    // Destroyed extras can stay countable until the frame ends, so a frame has to pass before the
    // count.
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
    // FindAll sees two tools here, so this call logs the error and still returns the stored
    // instance.
    EXPECT_EQ(Tool::Instance(), created);
    EXPECT_TRUE(
        capture.Contains("[Singleton] Something went really wrong  - there should never be more than 1 "
                         "singleton! Reopening the scene might fix it."));
    // Whichever of the two goes, its OnDestroy sets the flag shared by the type, and Instance()
    // tests that flag before it looks for a survivor.
    platform::DestroyImmediate(FindAll<Tool>()[1]->entity());
    EXPECT_EQ(Tool::Instance(), nullptr) << "even though another object of the type still exists";
}

}  // namespace
}  // namespace tessel
