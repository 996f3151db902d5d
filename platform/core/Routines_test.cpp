/*
 * Drives coroutines and delayed invocations by stepping a device by hand and reading what they
 * logged. A routine runs up to its first wait inside the start call, and later steps of the device
 * resume it when its wait is over. Most log entries that matter for timing carry the frame number,
 * so the expected values follow from the frame length. The later tests cover how routines and
 * invocations end: by handle, by name, by deactivation or with their component.
 */
#include "platform/routines/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// At 72 frames a second, half a second is 36 frames and a full second 72, which the expected frame
// numbers below build on.
constexpr double kFrameSeconds = 1.0 / 72.0;

class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    bool flag = false;

    Routine Steps() {
        log.push_back("first");
        co_await NextFrame{};
        log.push_back("second@" + std::to_string(Time::FrameCount()));
        co_await EndOfFrame{};
        log.push_back("end-of-frame@" + std::to_string(Time::FrameCount()));
    }

    Routine WaitScaled(double seconds) {
        co_await WaitForSeconds(seconds);
        log.push_back("scaled@" + std::to_string(Time::FrameCount()));
    }

    Routine WaitReal(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("real@" + std::to_string(Time::FrameCount()));
    }

    // Awaits one wait object three times; each await must measure its half second afresh instead
    // of keeping the first deadline.
    Routine ReuseWait() {
        WaitForSeconds half(0.5);
        for (int i = 0; i < 3; ++i) {
            co_await half;
            log.push_back("tick@" + std::to_string(Time::FrameCount()));
        }
    }

    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }

    Routine Child() {
        log.push_back("child-start");
        co_await NextFrame{};
        log.push_back("child-end");
    }

    Routine Parent() {
        log.push_back("parent-start");
        // Awaiting a routine runs its first step at once, and the parent goes on in the same frame
        // in which the child ends.
        co_await Child();
        log.push_back("parent-end");
    }

    // Has no end of its own, so whenever it stops, something outside stopped it. The log grows by
    // one entry per resumed frame.
    Routine Forever() {
        for (;;) {
            log.push_back("loop");
            co_await NextFrame{};
        }
    }

    Routine Fixed() {
        co_await NextFixedStep{};
        log.push_back("fixed");
    }
};

struct RoutineTest : ::testing::Test {
    Device device;
    // The device is declared above so that it exists when this initializer creates the entity.
    Runner* runner = Entity::Create("Runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenResumesNextFrameAndAtEndOfFrame) {
    runner->StartRoutine(runner->Steps());
    EXPECT_THAT(runner->log, ElementsAre("first"));
    device.Step(kFrameSeconds);
    // Both entries show frame 1: the end-of-frame wait begun during a step is met within that same
    // step.
    EXPECT_THAT(runner->log, ElementsAre("first", "second@1", "end-of-frame@1"));
}

TEST_F(RoutineTest, WaitResumesInFirstFrameAtOrAfterDeadlineAndNeverInStartingFrame) {
    device.Step(kFrameSeconds);
    runner->StartRoutine(runner->WaitScaled(0));
    runner->StartRoutine(runner->WaitScaled(1.0));
    device.Step(kFrameSeconds);  // frame 2: the zero wait resumes, not in frame 1 where it began
    EXPECT_THAT(runner->log, ElementsAre("scaled@2"));
    // The wait began in frame 1 and one frame has passed since, so the remaining 71 frames end in
    // frame 73, which is 1 + 72.
    device.Advance(1.0 - kFrameSeconds);  // time is now exactly 1 s past the start
    EXPECT_EQ(runner->log.back(), "scaled@" + std::to_string(1 + 72));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    runner->StartRoutine(runner->WaitScaled(0.5));
    runner->StartRoutine(runner->WaitReal(0.5));
    // The scale drops to zero before any frame has run, so the scaled wait still has its full 0.5
    // s left when the scale returns to 1; the 0.6 s advance then covers it.
    Time::SetTimeScale(0);
    device.Advance(1.0);
    EXPECT_EQ(runner->log.size(), 1u);
    EXPECT_TRUE(runner->log[0].starts_with("real@"));
    Time::SetTimeScale(1);
    device.Advance(0.6);
    EXPECT_EQ(runner->log.size(), 2u);
}

TEST_F(RoutineTest, WaitObjectsCanBeReused) {
    runner->StartRoutine(runner->ReuseWait());
    device.Advance(1.5);
    // Each wait starts where the last one ended: 36, 36 + 36 = 72, 72 + 36 = 108.
    EXPECT_THAT(runner->log, ElementsAre("tick@36", "tick@72", "tick@108"));
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    runner->StartRoutine(runner->Until());
    device.StepFrames(3);
    EXPECT_TRUE(runner->log.empty());
    runner->flag = true;
    device.Step(kFrameSeconds);
    EXPECT_THAT(runner->log, ElementsAre("until"));

    runner->log.clear();
    runner->StartRoutine(runner->Parent());
    EXPECT_THAT(runner->log, ElementsAre("parent-start", "child-start"));
    device.Step(kFrameSeconds);
    EXPECT_THAT(runner->log, ElementsAre("parent-start", "child-start", "child-end", "parent-end"));
}

TEST_F(RoutineTest, DeactivatingEndsRoutinesForGoodButDisablingDoesNot) {
    auto handle = runner->StartRoutine(runner->Forever());
    runner->SetEnabled(false);
    device.StepFrames(2);
    // One entry comes from the start call and one from each of the two frames, so the disabled
    // component's routine kept running.
    EXPECT_EQ(runner->log.size(), 3u);
    EXPECT_TRUE(handle.IsRunning());

    runner->entity()->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Activating again must not revive the routine: the count stays at 3 over two more frames.
    runner->entity()->SetActive(true);
    device.StepFrames(2);
    EXPECT_EQ(runner->log.size(), 3u);
}

TEST_F(RoutineTest, StartOnInactiveObjectFailsWithLogLine) {
    testing::LogCapture capture;
    runner->entity()->SetActive(false);
    auto handle = runner->StartRoutine(runner->Forever());
    EXPECT_FALSE(handle);
    // Even the first step, which normally runs inside the start call, must not have happened.
    EXPECT_TRUE(runner->log.empty());
    EXPECT_TRUE(capture.ContainsPrefix("Routine couldn't be started"));
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    auto a = runner->StartRoutine("loop", runner->Forever());
    auto b = runner->StartRoutine("loop", runner->Forever());
    auto c = runner->StartRoutine(runner->Forever());
    // A name may cover several routines, and stopping by name ends all of them; the one started
    // without a name goes on until it is stopped by its handle.
    runner->StopRoutine("loop");
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
    runner->StopRoutine(c);
    EXPECT_FALSE(c.IsRunning());
    auto d = runner->StartRoutine(runner->Forever());
    runner->StopAllRoutines();
    EXPECT_FALSE(d.IsRunning());
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterAFixedStep) {
    runner->StartRoutine(runner->Fixed());
    device.Step(0.01);
    EXPECT_TRUE(runner->log.empty());
    // The two steps add up to 0.021 s. The first 0.01 s is too short to bring a fixed step, the
    // total is long enough.
    device.Step(0.011);
    EXPECT_THAT(runner->log, ElementsAre("fixed"));
}

class Invoker : public Behaviour {
public:
    std::vector<std::string> calls;
};

TEST_F(RoutineTest, DelayedInvocationsByName) {
    auto* invoker = Entity::Create("Invoker")->AddComponent<Invoker>();
    device.Step(kFrameSeconds);
    invoker->Invoke("Zero", 0, [invoker] { invoker->calls.push_back("zero"); });
    EXPECT_TRUE(invoker->calls.empty()) << "a zero delay never runs inside the scheduling call";
    invoker->Invoke("Later", 1.0f, [invoker] { invoker->calls.push_back("later"); });
    invoker->Invoke("Later", 2.0f, [invoker] { invoker->calls.push_back("later2"); });
    // With a zero delay the first tick comes in the next frame, and the following ones at
    // intervals of 0.5 s.
    invoker->InvokeRepeating("Tick", 0, 0.5f, [invoker] { invoker->calls.push_back("tick"); });
    EXPECT_TRUE(invoker->IsInvoking("Later"));
    device.Step(kFrameSeconds);
    EXPECT_THAT(invoker->calls, ElementsAre("zero", "tick"));

    // One cancel by name removes both pending "Later" entries, the one due after 1 s and the one
    // due after 2 s.
    invoker->CancelInvoke("Later");
    EXPECT_FALSE(invoker->IsInvoking("Later"));
    invoker->entity()->SetActive(false);  // invocations keep running while inactive
    device.Advance(1.0);
    // The 1 s advance adds two ticks at 0.5 s intervals to the first. The cancelled 1 s call would
    // also have come due in this time, so its absence shows the cancel worked.
    EXPECT_THAT(invoker->calls, ElementsAre("zero", "tick", "tick", "tick"));
    invoker->CancelInvoke();
    EXPECT_FALSE(invoker->IsInvoking());
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesButNotInvocations) {
    auto* invoker = Entity::Create("Invoker")->AddComponent<Invoker>();
    // The coroutine body belongs to runner, but invoker starts it. Deactivating invoker's entity
    // ends it although runner's entity stays active, so a routine's life follows the component
    // that started it.
    auto routine = invoker->StartRoutine(runner->Forever());
    invoker->Invoke("Later", 0.1f, [invoker] { invoker->calls.push_back("later"); });
    invoker->entity()->SetActive(false);
    device.Advance(0.2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(invoker->calls, ElementsAre("later"));
}

TEST_F(RoutineTest, InvocationsEndWithTheirComponent) {
    auto* invoker = Entity::Create("Invoker")->AddComponent<Invoker>();
    // The counter is a local outside the component, so it can still be read after the entity is
    // destroyed.
    int calls = 0;
    invoker->InvokeRepeating("Tick", 0, 0.1f, [&calls] { ++calls; });
    device.Step(kFrameSeconds);
    EXPECT_EQ(calls, 1);
    Destroy(invoker->entity());
    device.Advance(1.0);
    // A repetition that outlived its component would have added about ten calls during this
    // second.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
