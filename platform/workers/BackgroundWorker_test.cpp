/*
 * Exercises a worker whose tasks run on a real thread while the test thread steps the device's
 * frames by hand. Each test starts a task while running as a device, then steps and sleeps until
 * the outcome shows. Results therefore arrive only during a step, and the tests use the gap
 * between a finished task and its delivery to check cancelling, superseding and device ownership.
 */
#include "platform/workers/BackgroundWorker.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/Device.h"
#include "platform/core/Simulation.h"

namespace platform {
namespace {

// Gives up after 2000 rounds, so a condition that never holds ends the wait instead of hanging the
// run. It reports nothing in that case, which is why callers check the outcome again afterwards.
void StepUntil(Device& device, const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        device.Step(1.0 / 72);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(BackgroundWorker, ResultArrivesOnTheDevicesFrameThread) {
    Device device;
    BackgroundWorker worker;
    std::thread::id workerThread, deliveredOn;
    int result = 0;
    ASSERT_TRUE(device.MainQueue().Empty());
    device.Run([&] {
        worker.Start<int>(
            [&workerThread](const CancelToken&) {
                workerThread = std::this_thread::get_id();
                return 42;
            },
            [&](int value) {
                result = value;
                deliveredOn = std::this_thread::get_id();
            });
    });
    // Zero is the starting value and the task returns 42, so a nonzero result means the completion
    // has run.
    StepUntil(device, [&] { return result != 0; });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_NE(workerThread, deliveredOn);
}

TEST(BackgroundWorker, CancelledTaskDeliversNothing) {
    Device device;
    BackgroundWorker worker;
    std::atomic<bool> sawCancel = false;
    bool delivered = false;
    device.Run([&] {
        worker.Start<int>(
            [&sawCancel](const CancelToken& token) {
                // The loop has no other way out, so sawCancel can become true only if the token
                // copy seen by the task reflects the owner's Cancel.
                while (!token.IsCancelled()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                sawCancel = true;
                return 1;
            },
            [&delivered](int) { delivered = true; });
    });
    worker.Cancel();
    StepUntil(device, [&] { return sawCancel.load() && !worker.Busy(); });
    // The task did return a value, so a few further frames give a wrongly queued completion the
    // chance to show up.
    device.StepFrames(3);
    EXPECT_TRUE(sawCancel);
    EXPECT_FALSE(delivered);
}

TEST(BackgroundWorker, TaskThreadWorksForTheDeviceThatStartedIt) {
    static PerDevice<int> touched;
    Simulation simulation;
    Device& a = simulation.AddDevice();
    Device& b = simulation.AddDevice();
    BackgroundWorker worker;
    std::atomic<Device*> seenOnThread = nullptr;
    Device* deliveredUnder = nullptr;
    b.Run([&] {
        worker.Start<int>(
            [&seenOnThread](const CancelToken&) {
                seenOnThread = Device::Current();
                // Written from the task's thread; the value lands under the starting device, so b
                // reads 7 below while a still reads the default 0.
                touched = 7;
                return 0;
            },
            [&deliveredUnder](int) { deliveredUnder = Device::Current(); });
    });
    // Steps the whole simulation, since the delivery has to pick the right one of two devices.
    for (int i = 0; i < 2000 && !deliveredUnder; ++i) {
        simulation.Step(1.0 / 72);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(seenOnThread.load(), &b);
    EXPECT_EQ(deliveredUnder, &b);
    b.Run([] { EXPECT_EQ(*touched, 7); });
    a.Run([] { EXPECT_EQ(*touched, 0); });
}

TEST(BackgroundWorker, AResultSupersededByALaterStartIsDropped) {
    Device device;
    BackgroundWorker worker;
    std::vector<int> delivered;
    auto start = [&](int value) {
        device.Run([&] {
            worker.Start<int>([value](const CancelToken&) { return value; },
                              [&delivered](int v) { delivered.push_back(v); });
        });
    };
    start(1);
    // No frame is stepped in this loop, so the value 1 cannot be delivered before the second start
    // replaces it.
    while (worker.Busy()) {  // finished, its result posted but not yet delivered
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    start(2);
    StepUntil(device, [&] { return !delivered.empty() && !worker.Busy(); });
    device.StepFrames(3);
    EXPECT_EQ(delivered, std::vector<int>{2});
}

TEST(BackgroundWorker, AnyBusy_HoldsOnlyForTheDeviceWhoseTaskRuns) {
    Device first({.name = "first"});
    Device second({.name = "second"});
    BackgroundWorker worker;
    // Holds the task open, so both busy checks see it running however the threads are scheduled.
    std::atomic<bool> release = false;
    first.Run([&] {
        worker.Start<int>(
            [&release](const CancelToken&) {
                while (!release) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                return 0;
            },
            [](int) {});
    });
    EXPECT_TRUE(BackgroundWorker::AnyBusy(first));
    EXPECT_FALSE(BackgroundWorker::AnyBusy(second));
    release = true;
    StepUntil(first, [&] { return !BackgroundWorker::AnyBusy(first); });
    EXPECT_FALSE(BackgroundWorker::AnyBusy(first));
}

}  // namespace
}  // namespace platform
