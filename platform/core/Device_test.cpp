/*
 * Checks what several simulated devices in one process share and what each keeps for itself. A
 * test usually reaches a device's statics and world through Run, which makes that device current
 * for the callback. Two tests fork a child process, kill it and read its settings folder from the
 * parent, so that only what reached the disk counts. The last ones drive a lone device's clock and
 * compare frame counts, scaled time and fixed steps.
 */
#include "platform/core/Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/TempDir.h"

namespace platform {
namespace {

struct Counter {
    static inline PerDevice<int> instances;
    static inline PerDevice<std::vector<std::string>> names{std::vector<std::string>{"seed"}};
};

TEST(Device, TwoDevicesKeepSeparateStatics) {
    Simulation simulation;
    Device& a = simulation.AddDevice();
    Device& b = simulation.AddDevice();
    a.Run([] {
        Counter::instances = 5;
        Counter::names->push_back("a");
    });
    // Device b has not written the value yet, so 0 + 1 gives 1; a value shared with a would give
    // 6.
    b.Run([] { Counter::instances.Get() += 1; });
    a.Run([] {
        EXPECT_EQ(*Counter::instances, 5);
        EXPECT_EQ(Counter::names->size(), 2u);
    });
    b.Run([] {
        EXPECT_EQ(*Counter::instances, 1);
        EXPECT_EQ(Counter::names->size(), 1u) << "each device starts from the declared initial value";
    });
}

TEST(Device, StepMakesTheSteppingDeviceCurrent) {
    struct Probe : Behaviour {
        Device* seen = nullptr;
        void Update() override { seen = Device::Current(); }
    };
    Simulation simulation;
    Device& a = simulation.AddDevice();
    Device& b = simulation.AddDevice();
    Probe* pa = nullptr;
    Probe* pb = nullptr;
    // Create without a parent uses the current device, so each probe has to be made inside its own
    // device's Run.
    a.Run([&] { pa = Entity::Create("P")->AddComponent<Probe>(); });
    b.Run([&] { pb = Entity::Create("P")->AddComponent<Probe>(); });
    simulation.StepFrames(2);
    EXPECT_EQ(pa->seen, &a);
    EXPECT_EQ(pb->seen, &b);
    a.Run([&] { EXPECT_EQ(FindAll<Probe>().size(), 1u); });
}

TEST(Device, TwoDevicesKeepSeparateSettingsStores) {
    Simulation simulation;
    Device& a = simulation.AddDevice();
    Device& b = simulation.AddDevice();
    platform::SettingsStore::Of(a).SetInt("SeatedMode", 1);
    EXPECT_TRUE(platform::SettingsStore::Of(a).HasKey("SeatedMode"));
    EXPECT_FALSE(platform::SettingsStore::Of(b).HasKey("SeatedMode"));
}

// Runs `work` on a device of `folder` in a child process, which is then killed; true once it was.
bool KilledAfter(const std::filesystem::path& folder, const std::function<void(Device&)>& work) {
    pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        Device::Options options;
        options.dataDir = folder;
        options.writeLogFile = false;
        Device device(options);
        work(device);
        // SIGKILL cannot be caught and runs no destructors, so nothing the device might write on
        // shutdown can reach the folder.
        kill(getpid(), SIGKILL);
        // Reached only if the signal could not be sent; the child then exits normally and the
        // parent gets false.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

TEST(Device, SettingSavedBeforeACrashIsReadBack) {
    testing::TempDir dir("device-crash");
    ASSERT_TRUE(KilledAfter(dir.Path(), [](Device& device) {
        platform::SettingsStore::Of(device).SetString("username", "ada");
        platform::SettingsStore::Of(device).Save();
        // Set after Save, so the kill should leave it only in the child's memory.
        platform::SettingsStore::Of(device).SetString("unsaved", "lost");
    }));

    Device::Options options;
    options.dataDir = dir.Path();
    Device device(options);
    EXPECT_EQ(platform::SettingsStore::Of(device).GetString("username"), "ada");
    EXPECT_FALSE(platform::SettingsStore::Of(device).HasKey("unsaved"));
}

TEST(Device, SettingsSetBeforeAPauseOrAQuitSurviveAKill) {
    struct Case {
        const char* name;
        void (*end)(Device&);
    };
    const Case cases[] = {
        {"pause", [](Device& device) { device.SendPause(true); }},
        {"quit", [](Device& device) { device.Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case keeps the value stored by the pause case from passing the
        // quit case.
        testing::TempDir dir("device-kill");
        ASSERT_TRUE(KilledAfter(dir.Path(), [&c](Device& device) {
            // No Save here: the value has to reach the disk through the pause or the quit.
            device.Run([] { SettingsStore::Current().SetInt("Muted", 1); });
            c.end(device);
        }));
        EXPECT_EQ(SettingsStore(dir.Path()).GetInt("Muted"), 1);
    }
}

TEST(Device, WorkPostedFromAnotherThreadRunsOnTheDevicesFrame) {
    Device device;
    std::thread::id ranOn;
    int64_t frame = -1;
    std::thread worker([&device, &ranOn, &frame] {
        device.MainQueue().Post([&ranOn, &frame] {
            ranOn = std::this_thread::get_id();
            frame = Time::FrameCount();
        });
    });
    // After the join the post has certainly happened, and a frame still at -1 shows that posting
    // alone runs nothing.
    worker.join();
    EXPECT_EQ(frame, -1);
    // The step runs the queued work on the calling thread, with the frame count already at 1.
    device.Step(1.0 / 72);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(frame, 1);
}

TEST(Device, ClockFollowsTimeScaleAndCountsFrames) {
    Device device;
    device.Advance(1.0);
    EXPECT_EQ(device.GetClock().frameCount, 72);
    EXPECT_NEAR(device.GetClock().time, 1.0, 1e-9);
    device.Run([] { Time::SetTimeScale(0.5); });
    device.Advance(1.0);
    // 1.0 s at full speed plus 1.0 s at half speed gives 1.5, while unscaled time reaches 2.0.
    EXPECT_NEAR(device.GetClock().time, 1.5, 1e-9);
    EXPECT_NEAR(device.GetClock().unscaledTime, 2.0, 1e-9);
    // Fixed time moves in whole steps, so it may trail by up to one step of 0.02 s.
    EXPECT_NEAR(device.GetClock().fixedTime, 1.5, 0.02 + 1e-9);
}

TEST(Device, FixedStepsRunEveryFiftiethOfASecondOfScaledTime) {
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Device device;
    auto* fixed = Entity::Create("F")->AddComponent<Fixed>();
    device.Advance(1.0);
    // 1.0 s / 0.02 s = 50 steps over 72 frames, so some frames run no fixed step.
    EXPECT_EQ(fixed->steps, 50);
}

TEST(Device, ALongFrameIsClampedToItsCappedFixedStepsSoFixedTimeKeepsUp) {
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Device device;
    auto* fixed = Entity::Create("F")->AddComponent<Fixed>();
    device.Step(1.0);
    const Clock& clock = device.GetClock();
    EXPECT_EQ(fixed->steps, Clock::kMaxFixedStepsPerFrame);
    EXPECT_NEAR(clock.deltaTime, Clock::kMaxDeltaTime, 1e-9);
    EXPECT_NEAR(clock.time, Clock::kMaxDeltaTime, 1e-9);
    EXPECT_NEAR(clock.unscaledTime, 1.0, 1e-9) << "real time is not clamped";
    for (int i = 0; i < 100; ++i) {
        // Odd frames last 1 s and even ones 1/72 s, so a backlog left by each long frame would
        // pile up over the 50 long ones.
        device.Step(i % 2 ? 1.0 : 1.0 / 72);
        ASSERT_LT(clock.time - clock.fixedTime, Clock::kFixedDeltaTime + 1e-9) << "frame " << i;
    }
}

}  // namespace
}  // namespace platform
