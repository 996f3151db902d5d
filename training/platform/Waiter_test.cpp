/*
 * Drives the pooled timers with simulated devices whose clock moves only as the tests advance it.
 * The cases cover immediate and delayed callbacks, cancelling, reuse, a destroyed object and
 * separate pools. A new device per test starts with nothing running, so counts can be compared
 * with fixed numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "training/platform/Waiter.h"

namespace tessel {
namespace {

TEST(Waiter, ZeroDurationCallsBackAtOnceAndReturnsToThePool) {
    platform::Device device;
    int before = Waiter::RunningCount();
    Waiter* waiter = Waiter::GetInstance();
    EXPECT_EQ(Waiter::RunningCount(), before + 1);
    Waiter* calledWith = nullptr;
    waiter->Wait(0, [&](Waiter* w) { calledWith = w; });
    EXPECT_EQ(calledWith, waiter);
    EXPECT_EQ(Waiter::RunningCount(), before);
    EXPECT_EQ(Waiter::GetInstance(), waiter);  // reused
}

TEST(Waiter, CallsBackOnceAfterGameTimeAndStandsStillAtTimeScaleZero) {
    platform::Device device;
    device.StepFrames(1);
    int calls = 0;
    Waiter::GetInstance()->Wait(1.0f, [&](Waiter*) { ++calls; });
    // Game time adds up to 0.5 + 0 + 0.6 = 1.1 seconds: the 5 seconds at scale 0 add nothing, and
    // the wait of 1 second ends in the last step.
    device.Advance(0.5);
    platform::Time::SetTimeScale(0);
    device.Advance(5.0);
    EXPECT_EQ(calls, 0);
    platform::Time::SetTimeScale(1);
    device.Advance(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Waiter::RunningCount(), 0);
    device.Advance(2.0);
    EXPECT_EQ(calls, 1);
}

TEST(Waiter, KillAllFreesRunningWaitersWithoutCallingBack) {
    platform::Device device;
    Waiter* a = Waiter::GetInstance();
    Waiter* b = Waiter::GetInstance();
    Waiter* c = Waiter::GetInstance();
    // A wait of 0 without a callback simply hands the waiter back, which leaves c as the one still
    // running.
    a->Wait(0, nullptr);
    b->Wait(0, nullptr);
    int calls = 0;
    c->Wait(2.0f, [&](Waiter*) { ++calls; });
    ASSERT_EQ(Waiter::RunningCount(), 1);
    Waiter::KillAll();
    EXPECT_EQ(Waiter::RunningCount(), 0);
    device.Advance(3.0);
    EXPECT_EQ(calls, 0);
    // Compared as a set, because the order in which the pool gives them back is not part of the
    // check.
    std::set<Waiter*> reused{Waiter::GetInstance(), Waiter::GetInstance(), Waiter::GetInstance()};
    EXPECT_EQ(reused, (std::set<Waiter*>{a, b, c}));
    EXPECT_EQ(Waiter::RunningCount(), 3);
}

TEST(Waiter, CallbackAskingForAWaiterGetsAnotherOneAndReleaseCancels) {
    platform::Device device;
    Waiter* first = Waiter::GetInstance();
    Waiter* inner = nullptr;
    // While its callback runs, the first waiter still counts as running, so the pool has no free
    // one and must make another. The first is released afterwards, which leaves a count of 1.
    first->Wait(0.1f, [&](Waiter*) { inner = Waiter::GetInstance(); });
    device.Advance(0.2);
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner, first);
    EXPECT_EQ(Waiter::RunningCount(), 1);

    int calls = 0;
    inner->Wait(1.0f, [&](Waiter*) { ++calls; });
    inner->ReleaseInstance();
    device.Advance(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Waiter::RunningCount(), 0);
}

TEST(Waiter, AWaiterWhoseObjectIsGoneIsReplacedWhenTaken) {
    platform::Device device;
    Waiter* waiter = Waiter::GetInstance();
    waiter->Wait(0, nullptr);
    // The waiter is already free here, so the pool keeps an entry whose object is gone. Taking it
    // drops that entry and adds the new one, hence a size of 1.
    platform::DestroyImmediate(waiter->entity());
    Waiter* fresh = Waiter::GetInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->entity()->Name(), "Waiter");
    EXPECT_EQ(Waiter::Pool()->size(), 1u);
}

TEST(Waiter, PoolsArePerDevice) {
    platform::Device one;
    platform::Device two;
    one.Run([] { Waiter::GetInstance(); });
    two.Run([] { EXPECT_EQ(Waiter::RunningCount(), 0); });
    one.Run([] { EXPECT_EQ(Waiter::RunningCount(), 1); });
}

}  // namespace
}  // namespace tessel
