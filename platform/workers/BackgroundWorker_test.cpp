#include "platform/workers/BackgroundWorker.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/Device.h"

namespace platform {
namespace {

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
    device.StepFrames(3);
    EXPECT_TRUE(sawCancel);
    EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace platform
