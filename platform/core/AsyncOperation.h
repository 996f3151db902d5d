#pragma once

#include <functional>
#include <vector>

namespace platform {

// Background loading priority: low 0, below normal 1, normal 2, high 4.
enum class LoadPriority : int { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// An operation that completes over frames (scene loads, unloads, requests). Routines can wait for it
// with WaitForOperation; completion callbacks run on the device's frame.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return m_Done; }
    float Progress() const { return m_Progress; }
    LoadPriority Priority() const { return m_Priority; }
    void SetPriority(LoadPriority priority) { m_Priority = priority; }

    // Called once when the operation completes; at once if it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

protected:
    void SetProgress(float progress) { m_Progress = progress; }
    void Complete();

private:
    bool m_Done = false;
    float m_Progress = 0.0f;
    LoadPriority m_Priority = LoadPriority::Normal;
    std::vector<std::function<void(AsyncOperation&)>> m_Completed;
};

}  // namespace platform
