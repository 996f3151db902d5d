#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "platform/core/MainThreadQueue.h"

namespace platform {

class Device;

// Cancellation flag shared between a background task and its owner.
class CancelToken {
public:
    bool IsCancelled() const { return m_Cancelled->load(); }
    void Cancel() { m_Cancelled->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> m_Cancelled = std::make_shared<std::atomic<bool>>(false);
};

// Runs one task on its own thread and delivers the result on the frame of the device that started it.
// The task's thread works for that device (Device::Current() is the starting device there). A
// cancelled task's completion is not delivered, nor is one superseded by a later Start before it was
// delivered. Destroying the worker cancels and joins the task.
class BackgroundWorker {
public:
    // Whether a task started on the device is still running on its thread (the runner keeps simulated
    // time at the wall clock's pace meanwhile, so that a script waits for real work).
    static bool AnyBusy(Device& device);

    BackgroundWorker() = default;
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // `work` runs on the worker thread and should poll the token; `done` runs on the device's frame.
    template <typename Result>
    bool Start(std::function<Result(const CancelToken&)> work, std::function<void(Result)> done) {
        return StartErased([work = std::move(work), done = std::move(done)](
                               const CancelToken& token) mutable -> std::function<void()> {
            auto result = std::make_shared<Result>(work(token));
            return [done = std::move(done), result]() mutable { done(std::move(*result)); };
        });
    }

    void Cancel();
    // The task is still running on its thread.
    bool Busy() const;

private:
    bool StartErased(std::function<std::function<void()>(const CancelToken&)> task);
    void Join();

    std::thread m_Thread;
    CancelToken m_Token;
    std::shared_ptr<std::atomic<bool>> m_Running;
    MainThreadQueuePtr m_Queue;
};

}  // namespace platform
