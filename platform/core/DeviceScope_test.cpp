// Every call that can run an object's hooks runs them under the object's own device, whoever calls it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/testing/HookProbe.h"

namespace platform {
namespace {

using testing::HookProbe;

// One row of the test table: a way to trigger hooks, and the exact hook names, in order, each
// tagged with the device it should run under.
struct EntryPoint {
    const char* name;
    // Prepares objects on device B (inside B's scope); returns the call to make from elsewhere.
    std::function<std::function<void()>()> prepare;
    std::vector<std::string> expected;
};

std::vector<EntryPoint> EntryPoints() {
    return {
        {"AddComponent",
         [] {
             Entity* e = Entity::Create("E");
             // Only the returned lambda adds the probe, so waking and enabling both happen while
             // the caller is in A's scope.
             return [e] { e->AddComponent<HookProbe>(); };
         },
         {"Awake@B", "OnEnable@B"}},
        {"SetActive",
         [] {
             Entity* e = Entity::Create("E");
             // On an inactive entity the probe is not woken yet, which leaves Awake as well as
             // OnEnable for the SetActive call.
             e->SetActive(false);
             e->AddComponent<HookProbe>();
             return [e] { e->SetActive(true); };
         },
         {"Awake@B", "OnEnable@B"}},
        {"SetEnabled",
         [] {
             auto* r = Entity::Create("E")->AddComponent<HookProbe>();
             r->SetEnabled(false);
             // Drops the hooks recorded during preparation, so only the effect of the returned
             // call is compared.
             HookProbe::seen->clear();
             return [r] { r->SetEnabled(true); };
         },
         {"OnEnable@B"}},
        {"SetParent onto an inactive parent",
         [] {
             Entity* parent = Entity::Create("Parent");
             parent->SetActive(false);
             Entity* child = Entity::Create("Child");
             child->AddComponent<HookProbe>();
             HookProbe::seen->clear();
             // The child stays active itself; moving it under an inactive parent is what makes it
             // inactive in the hierarchy and fires OnDisable.
             return [parent, child] { child->SetParent(parent); };
         },
         {"OnDisable@B"}},
        {"DestroyImmediate",
         [] {
             Entity* e = Entity::Create("E");
             e->AddComponent<HookProbe>();
             HookProbe::seen->clear();
             return [e] { DestroyImmediate(e); };
         },
         {"OnDisable@B", "OnDestroy@B"}},
        {"ResumeWake",
         [] {
             Device* b = Device::Current();
             b->SuspendWake();
             // Added while waking is suspended, so the probe stays asleep until ResumeWake is
             // called from the other device.
             Entity::Create("E")->AddComponent<HookProbe>();
             return [b] { b->ResumeWake(); };
         },
         {"Awake@B", "OnEnable@B"}},
    };
}

TEST(DeviceScope, HooksRunUnderTheObjectsDeviceWhateverScopeTheCallerIsIn) {
    for (const EntryPoint& entry : EntryPoints()) {
        SCOPED_TRACE(entry.name);
        // A new simulation for each row, so no recorded hooks carry over from the row before.
        Simulation simulation;
        Device& a = simulation.AddDevice(testing::Named("A"));
        Device& b = simulation.AddDevice(testing::Named("B"));
        std::function<void()> call;
        b.Run([&] { call = entry.prepare(); });
        a.Run(call);  // the wrong device is current at the call
        // The record is read separately under each device: a hook run in the caller's scope would
        // show up under A and be absent from B's list.
        a.Run([] { EXPECT_TRUE(HookProbe::seen->empty()); });
        b.Run([&] { EXPECT_EQ(*HookProbe::seen, entry.expected); });
    }
}

TEST(DeviceScope, DeferredDestroyRunsItsHooksOnTheObjectsFrame) {
    Simulation simulation;
    Device& a = simulation.AddDevice(testing::Named("A"));
    Device& b = simulation.AddDevice(testing::Named("B"));
    Entity* e = nullptr;
    b.Run([&] {
        e = Entity::Create("E");
        e->AddComponent<HookProbe>();
        HookProbe::seen->clear();
    });
    // Called in A's scope, this only queues the destroy; the hooks are expected during the step
    // that follows.
    a.Run([&] { Destroy(e); });
    simulation.Step(1.0 / 72);
    a.Run([] { EXPECT_TRUE(HookProbe::seen->empty()); });
    b.Run([] { EXPECT_EQ(*HookProbe::seen, (std::vector<std::string>{"OnDisable@B", "OnDestroy@B"})); });
}

TEST(DeviceScope, OneLiveDeviceIsCurrentOutsideAnyScope) {
    EXPECT_EQ(Device::Current(), nullptr);
    Device device;
    EXPECT_EQ(Device::Current(), &device);
    // Current falls back to the only live device, while InScope reports just this thread's scope,
    // which was never opened here.
    EXPECT_EQ(Device::InScope(), nullptr);
}

#ifndef NDEBUG
// Built only without NDEBUG, the same condition under which ReportAmbiguousCurrent aborts instead
// of logging.
TEST(DeviceScopeDeathTest, CurrentOutsideAnyScopeWithTwoDevicesAborts) {
    // This style starts the test binary afresh for the death check instead of relying on a bare
    // fork, which is unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Simulation simulation;
            simulation.AddDevice();
            simulation.AddDevice();
            Device::Current();
        },
        "outside any device scope while 2 devices are live");
}
#endif

}  // namespace
}  // namespace platform
