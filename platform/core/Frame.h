#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class Device;

// Every phase of a device's frame, in the order Frame::Run runs them (see FramePhases()). The phases
// marked "hook" are where subsystems of higher layers take part (Frame::AddHook); the hooks of one
// phase run in the order they were added.
enum class FramePhase {
    Clock,               // the clock advances; the scaled delta is clamped to Clock::kMaxDeltaTime
    Callbacks,           // work posted from other threads: HTTP, platform services, relay, workers
    HeadsetInput,        // hook: the simulated headset takes this frame's input
    Start,               // Start of enabled components that have not started
    FixedSteps,          // as many fixed steps as the scaled time needs, each running these three:
    FixedUpdate,         //   FixedUpdate in execution order
    Physics,             //   hook: the physics step and its trigger and collision messages
    FixedStepRoutines,   //   routines waiting for the next fixed step
    StartAfterFixed,     // Start of components enabled during the fixed steps
    FirstFrameNotices,   // first frame only: OnApplicationPause(false), OnApplicationFocus(true)
    Update,              // Update in execution order
    Navigation,          // hook: navigation agents move along their paths
    Routines,            // routines waiting for a frame, time, a condition, a routine or an operation
    Invocations,         // delayed and repeating invocations that are due
    DelayedDestroys,     // destroys asked for with a delay that are due
    Tweens,              // hook: tweens and delayed tween calls
    LateUpdate,          // LateUpdate in execution order
    SceneOperations,     // hook: the scene manager runs queued loads, asynchronous loads and unloads
    EndOfFrameRoutines,  // routines waiting for the end of the frame
    Layout,              // hook: layout groups of every root canvas
    RelaySerialisation,  // hook: networked objects write their streams
    CameraTracking,      // hook: cameras measure their velocity
    Captures,            // hook: screen captures asked for at the end of the frame
    Observers,           // hook: recorders that look at the finished frame (tests, tools)
    RemoveDestroyed,     // objects destroyed during the frame are removed; handles read as null
};

struct FramePhaseInfo {
    FramePhase phase;
    const char* name;
    bool hook;         // higher layers take part here
    bool inFixedStep;  // runs once per fixed step, inside FixedSteps
};

// The phases in running order.
std::span<const FramePhaseInfo> FramePhases();
const FramePhaseInfo& InfoOf(FramePhase phase);

// The hooks of one device's frame, per phase.
class FrameHooks {
public:
    // Returns a token for Remove, or 0 (with a log line) for a phase that takes no hooks.
    int Add(FramePhase phase, std::function<void()> hook);
    // Marked here and dropped at the end of the frame, so a hook may remove hooks while they run.
    void Remove(int token);
    // Runs the phase's hooks; hooks added meanwhile first run the next time.
    void Run(FramePhase phase);
    void DropRemoved();
    void Clear();

private:
    struct Hook {
        int token;
        std::shared_ptr<std::function<void()>> call;
    };
    static constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::RemoveDestroyed) + 1;

    std::array<std::vector<Hook>, kPhaseCount> m_Hooks;
    int m_NextToken = 1;
    bool m_Removed = false;
};

}  // namespace platform
