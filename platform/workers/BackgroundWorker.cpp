/*
 * Runs one task at a time on its own thread and posts the result to the device's main queue.
 * StartErased refuses while a task runs, then replaces the token, the running flag and the thread.
 * A counter kept per device lets AnyBusy answer for all workers started on it. Cancelling drops a
 * result not yet delivered.
 */
#include "platform/workers/BackgroundWorker.h"

#include "platform/core/Device.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using BusyCounter = std::shared_ptr<std::atomic<int>>;

BusyCounter& BusyCounterOf(Device& device) {
    static PerDeviceObject<BusyCounter> counters;
    return counters.In(device.Statics(),
                       [] { return std::make_shared<BusyCounter>(std::make_shared<std::atomic<int>>(0)); });
}

}  // namespace

bool BackgroundWorker::AnyBusy(Device& device) {
    return BusyCounterOf(device)->load() > 0;
}

BackgroundWorker::~BackgroundWorker() {
    // Cancelled first, so the task can see it and stop early while Join waits.
    Cancel();
    Join();
}

bool BackgroundWorker::Busy() const {
    return m_Running && m_Running->load();
}

void BackgroundWorker::Cancel() {
    m_Token.Cancel();
}

void BackgroundWorker::Join() {
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

bool BackgroundWorker::StartErased(std::function<std::function<void()>(const CancelToken&)> task) {
    if (Busy()) {
        Log::Warning("BackgroundWorker: a task is already running");
        return false;
    }
    Device* device = Device::Current();
    if (!device) {
        Log::Error("BackgroundWorker: no device to deliver the result to");
        return false;
    }
    // The last thread has finished its task but may still be joinable, and assigning over a
    // joinable std::thread terminates the program.
    Join();
    m_Token.Cancel();  // a finished task's result still waiting for delivery is superseded
    m_Token = CancelToken();
    m_Queue = device->MainQueuePtr();
    m_Running = std::make_shared<std::atomic<bool>>(true);
    BusyCounter busy = BusyCounterOf(*device);
    busy->fetch_add(1);
    m_Thread = std::thread([task = std::move(task), token = m_Token, queue = m_Queue, running = m_Running,
                            busy, device]() mutable {
        std::function<void()> deliver;
        {
            DeviceScope scope(device);  // per-device values, random and log inside the task
            deliver = task(token);
        }
        // From here Busy is false although the result may not have been delivered yet.
        running->store(false);
        busy->fetch_sub(1);
        if (!token.IsCancelled()) {
            queue->Post([deliver = std::move(deliver), token] {
                // Checked again on delivery, as a cancel may come after the post.
                if (!token.IsCancelled()) {
                    deliver();
                }
            });
        }
    });
    return true;
}

}  // namespace platform
