/*
 * Forwards a behaviour's enable switch to its device's World, and its routines and named
 * invocations to that device's Scheduler with itself as the owner. The calls dereference
 * GetDevice(), which is null without an entity, so the behaviour must be attached to one first.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Device.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"

namespace platform {

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    // Hooks run by the refresh must see this behaviour's own device as current, even when the
    // caller is in another device's scope.
    DeviceScope scope(GetDevice());
    GetDevice()->GetWorld().RefreshEnabled(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return GetDevice()->GetScheduler().StartRoutine(this, "", std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(const std::string& name, Routine routine) {
    return GetDevice()->GetScheduler().StartRoutine(this, name, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    // An empty handle, or one for another behaviour's routine, is ignored.
    if (handle && handle.State()->owner == this) {
        GetDevice()->GetScheduler().StopRoutine(handle.State());
    }
}

void Behaviour::StopRoutine(const std::string& name) {
    GetDevice()->GetScheduler().StopRoutines(this, &name);
}

void Behaviour::StopAllRoutines() {
    GetDevice()->GetScheduler().StopRoutines(this, nullptr);
}

void Behaviour::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
    // The period of -1 marks a call that does not repeat.
    GetDevice()->GetScheduler().ScheduleInvocation(this, name, delaySeconds, -1, std::move(call));
}

void Behaviour::InvokeRepeating(const std::string& name, float delaySeconds, float periodSeconds,
                                std::function<void()> call) {
    GetDevice()->GetScheduler().ScheduleInvocation(this, name, delaySeconds, periodSeconds, std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) {
    GetDevice()->GetScheduler().CancelInvocations(this, &name);
}

void Behaviour::CancelInvoke() {
    GetDevice()->GetScheduler().CancelInvocations(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    // The name is passed by pointer so that null can mean any name.
    return GetDevice()->GetScheduler().HasInvocation(this, &name);
}

bool Behaviour::IsInvoking() const {
    return GetDevice()->GetScheduler().HasInvocation(this, nullptr);
}

}  // namespace platform
