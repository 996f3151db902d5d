#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {

class Behaviour;
class Component;
class Device;
class Entity;
class Object;
struct Clock;

// The timed work of one device: routines and what they wait for, delayed and repeating invocations,
// and destroys waiting for the end of the frame or for their delay. The frame (Device::Step) calls its
// passes; everything else reaches it through Behaviour and the world's Destroy functions.
class Scheduler final : public RoutineHost {
public:
    explicit Scheduler(Device& device);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Routines. Starting one runs its first step inside the call; an inactive owner starts nothing.
    RoutineHandle StartRoutine(Behaviour* owner, const std::string& name, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    // Every routine of the owner (of that name, when given).
    void StopRoutines(const Behaviour* owner, const std::string* name);

    // Invocations by name, in scaled time.
    void ScheduleInvocation(Behaviour* owner, const std::string& name, double delay, double period,
                            std::function<void()> call);
    void CancelInvocations(const Behaviour* owner, const std::string* name);
    bool HasInvocation(const Behaviour* owner, const std::string* name) const;

    // Destroys: at the end of the frame, or with a delay (in scaled time) and then at the end of that frame.
    void Destroy(Entity* entity, double delaySeconds);
    void Destroy(Component* component, double delaySeconds);

    // Frame passes.
    void ResumeFixedStepRoutines();
    void ResumeDueRoutines();
    void ResumeEndOfFrameRoutines();
    void RunDueInvocations();
    void RunDueDelayedDestroys();
    // Removes everything destroyed during the frame, then forgets finished routines.
    void RemoveDestroyed();
    // Ends every routine without resuming it and forgets all pending work (the device is going).
    void Clear();

    // RoutineHost.
    int64_t Frame() const override;
    double ScaledTime() const override;
    double RealTime() const override;
    RoutineHandle StartChild(const RoutineState& parent, Routine child) override;

private:
    struct Invocation {
        Ref<Behaviour> owner;
        std::string name;
        double due = 0;
        double period = -1;  // negative: once
        std::function<void()> call;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };

    const Clock& GetClock() const;
    void ResumeRoutine(const std::shared_ptr<RoutineState>& state);
    void FinishRoutine(const std::shared_ptr<RoutineState>& state);
    void ResumeWaiters(RoutineState& finished);
    bool WaitSatisfied(const RoutineState& state) const;
    template <typename Pred>
    void ResumeWhere(Pred ready);
    void ScheduleDestroy(Object* target, bool& pendingFlag, double delaySeconds);

    Device& m_Device;
    std::vector<std::shared_ptr<RoutineState>> m_Routines;
    std::vector<Invocation> m_Invocations;
    std::vector<Ref<Object>> m_DestroyQueue;
    std::vector<DelayedDestroy> m_DelayedDestroys;
};

}  // namespace platform
