#include "platform/core/Behaviour.h"

#include "platform/core/Device.h"

namespace platform {

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    DeviceScope scope(GetDevice());
    GetDevice()->RefreshEnabled(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return GetDevice()->StartRoutine(this, "", std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(const std::string& name, Routine routine) {
    return GetDevice()->StartRoutine(this, name, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (handle && handle.State()->owner.Raw() == this) {
        GetDevice()->StopRoutine(handle.State());
    }
}

void Behaviour::StopRoutine(const std::string& name) {
    GetDevice()->StopRoutines(this, &name);
}

void Behaviour::StopAllRoutines() {
    GetDevice()->StopRoutines(this, nullptr);
}

void Behaviour::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
    GetDevice()->ScheduleInvocation(this, name, delaySeconds, -1, std::move(call));
}

void Behaviour::InvokeRepeating(const std::string& name, float delaySeconds, float periodSeconds,
                                std::function<void()> call) {
    GetDevice()->ScheduleInvocation(this, name, delaySeconds, periodSeconds, std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) {
    GetDevice()->CancelInvocations(this, &name);
}

void Behaviour::CancelInvoke() {
    GetDevice()->CancelInvocations(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return GetDevice()->HasInvocation(this, &name);
}

bool Behaviour::IsInvoking() const {
    return GetDevice()->HasInvocation(this, nullptr);
}

}  // namespace platform
