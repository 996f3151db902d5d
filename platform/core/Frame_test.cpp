/*
 * Checks the phase table and then the frame that a device really runs. The main test has hooks,
 * behaviour methods, routines and an invocation each write a phase name into one list, and
 * compares that list with the names in the table. The remaining tests cover refused hooks and
 * which behaviours take part in the per-frame passes.
 */
#include "platform/core/Frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

std::vector<std::string> PhaseNames(bool hooksOnly) {
    std::vector<std::string> names;
    for (const FramePhaseInfo& info : FramePhases()) {
        if (!hooksOnly || info.hook) {
            names.push_back(info.name);
        }
    }
    return names;
}

TEST(Frame, PhasesRunInTheDocumentedOrder) {
    // Spelled out by hand instead of read from the enum, so moving a phase in both enum and table
    // still fails until this list is changed too.
    EXPECT_THAT(PhaseNames(false),
                ::testing::ElementsAre(
                    "clock", "callbacks", "headset input", "start", "fixed steps", "fixed update", "physics",
                    "fixed-step routines", "start after fixed steps", "first-frame notices", "update",
                    "navigation", "routines", "invocations", "delayed destroys", "tweens", "late update",
                    "scene operations", "end-of-frame routines", "layout", "relay serialisation",
                    "camera tracking", "captures", "observers", "remove destroyed"));
    EXPECT_THAT(PhaseNames(true), ::testing::ElementsAre("headset input", "physics", "navigation", "tweens",
                                                         "scene operations", "layout", "relay serialisation",
                                                         "camera tracking", "captures", "observers"));
    for (const FramePhaseInfo& info : FramePhases()) {
        bool inFixed = info.phase == FramePhase::FixedUpdate || info.phase == FramePhase::Physics ||
                       info.phase == FramePhase::FixedStepRoutines;
        EXPECT_EQ(info.inFixedStep, inFixed) << info.name;
    }
}

// The list that Stepper writes to. It must be set before the device steps, because the methods use
// it without a null check.
std::vector<std::string>* g_Ran = nullptr;

struct Stepper : Behaviour {
    void FixedUpdate() override { g_Ran->push_back("fixed update"); }
    void Update() override { g_Ran->push_back("update"); }
    void LateUpdate() override { g_Ran->push_back("late update"); }
    // The three routines write only after their wait is over, so an entry shows when the routine
    // was resumed and not when it was started.
    Routine WaitFixed() {
        co_await NextFixedStep();
        g_Ran->push_back("fixed-step routines");
    }
    Routine WaitFrame() {
        co_await NextFrame();
        g_Ran->push_back("routines");
    }
    Routine WaitEnd() {
        co_await EndOfFrame();
        g_Ran->push_back("end-of-frame routines");
    }
};

TEST(Frame, EveryPartRunsAtItsPhaseWhateverOrderTheHooksWereAddedIn) {
    Device device;
    std::vector<std::string> ran;
    g_Ran = &ran;
    Stepper* stepper = Entity::Create("S")->AddComponent<Stepper>();
    // This frame also takes Start and the first-frame notices out of the way, so that the measured
    // frame is an ordinary one.
    device.Step(0.01);  // starts; no fixed step yet (0.01 s of 0.02)
    ran.clear();

    auto phases = FramePhases();
    for (auto it = phases.rbegin(); it != phases.rend(); ++it) {  // last phase first: order is by phase
        if (it->hook) {
            std::string name = it->name;
            // The name is captured by value, as the loop variable is gone by the time the hook
            // runs; the list is captured by reference.
            device.AddFrameHook(it->phase, [&ran, name] { ran.push_back(name); });
        }
    }
    stepper->StartRoutine(stepper->WaitFixed());
    stepper->StartRoutine(stepper->WaitFrame());
    stepper->StartRoutine(stepper->WaitEnd());
    // With a delay of 0 it is due in the next frame, at the invocations phase.
    stepper->Invoke("Later", 0, [&ran] { ran.push_back("invocations"); });
    // The time left over from the first step counts: 0.01 + 0.01 reaches 0.02, so the fixed phases
    // run exactly once and their names appear once each.
    device.Step(0.01);  // one fixed step

    std::vector<std::string> expected;
    for (const std::string& name : PhaseNames(false)) {
        // Nothing in this test writes an entry for these phases: they take no hooks, and Stepper
        // has no method or routine that runs in them. A new phase without a hook must be given a
        // writer above or be left out here.
        if (name != "clock" && name != "callbacks" && name != "start" && name != "fixed steps" &&
            name != "start after fixed steps" && name != "first-frame notices" &&
            name != "delayed destroys" && name != "remove destroyed") {
            expected.push_back(name);
        }
    }
    EXPECT_EQ(ran, expected);
    // The vector is local to this test, so the global must not go on pointing to it.
    g_Ran = nullptr;
}

TEST(Frame, APhaseWithoutHooksRefusesOne) {
    Device device;
    testing::LogCapture capture;
    // 0 is the refusal value; real tokens start at 1.
    EXPECT_EQ(device.AddFrameHook(FramePhase::Update, [] {}), 0);
    EXPECT_EQ(capture.Count("The frame phase 'update' takes no hooks"), 1);
}

struct Idle : Behaviour {};
struct Ticking : Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};
// The empty body is enough: what counts for the pass is that the method is overridden, not what it
// does.
struct LateOnly : Behaviour {
    void LateUpdate() override {}
};

TEST(Frame, BehavioursThatDoNotOverrideAPerFrameMethodLeaveItsPass) {
    Device device;
    for (int i = 0; i < 5; ++i) {
        Entity::Create("Idle")->AddComponent<Idle>();
    }
    Ticking* ticking = Entity::Create("T")->AddComponent<Ticking>();
    Entity::Create("L")->AddComponent<LateOnly>();
    device.StepFrames(3);
    World& world = device.GetWorld();
    // Seven behaviours exist, but only Ticking overrides Update and only LateOnly overrides
    // LateUpdate, so the five Idle ones cost these passes nothing.
    EXPECT_EQ(world.PassSize(World::Pass::Update), 1u);
    EXPECT_EQ(world.PassSize(World::Pass::LateUpdate), 1u);
    EXPECT_EQ(world.PassSize(World::Pass::FixedUpdate), 0u);
    EXPECT_EQ(ticking->ticks, 3);
    ticking->SetEnabled(false);
    device.Step(1.0 / 72);
    ticking->SetEnabled(true);
    device.Step(1.0 / 72);
    // Three ticks from the first frames, none while disabled, one after enabling: 3 + 0 + 1 = 4.
    EXPECT_EQ(ticking->ticks, 4) << "a disabled behaviour keeps its place and updates again when enabled";
}

}  // namespace
}  // namespace platform
