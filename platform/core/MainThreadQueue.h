#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Work handed back to a device's main thread. Any thread may post; the device drains the queue at the
// start of each frame, so callbacks never run on a worker thread. Each device owns one queue; layers
// that do background work capture the queue of the device that started it.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);

    // Runs everything posted before the call, in posting order. Work posted while draining runs on the
    // next drain. Returns the number of callbacks run.
    int Drain();

    bool Empty() const;
    // How many callbacks wait for the next drain.
    size_t Size() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Pending;
};

using MainThreadQueuePtr = std::shared_ptr<MainThreadQueue>;

}  // namespace platform
