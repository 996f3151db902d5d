#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/routines/Routine.h"

namespace platform {

class Collider;
struct Collision;

// A component with a lifecycle: wake, enable, start, per-frame updates, disable and destroy, the
// application notifications, routines and delayed invocations by name.
class Behaviour : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an entity that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_EnableDelivered; }
    bool HasStarted() const { return m_Started; }

    // Components with a lower order update first; equal orders update in creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Routines. The first step runs inside the call. Starting one while the entity is inactive fails
    // with a log line and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(const std::string& name, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

    // Delayed and repeating invocations by name, in scaled time. They keep running while the entity
    // is inactive and end when the component is removed.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delaySeconds, float periodSeconds,
                         std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

protected:
    Behaviour() { m_IsBehaviour = true; }

    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame methods. Their default bodies tell the world that this behaviour does not
    // override them, so the frame stops visiting it for them.
    virtual void Update() { m_NotOverridden |= 1u << 0; }
    virtual void LateUpdate() { m_NotOverridden |= 1u << 1; }
    virtual void FixedUpdate() { m_NotOverridden |= 1u << 2; }
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics messages, delivered by the device's physics world after each physics step.
    friend class PhysicsWorld;
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class World;
    friend class Device;  // application notifications
    friend class Entity;

    bool m_Enabled = true;
    bool m_EnableDelivered = false;
    bool m_Started = false;
    bool m_StartQueued = false;
    uint8_t m_NotOverridden = 0;  // one bit per World::Pass
    int m_UpdateOrder = 0;
    size_t m_PassIndex[3] = {0, 0, 0};
};

}  // namespace platform
