#pragma once

#include "platform/core/Behaviour.h"
#include "platform/events/PointerEventData.h"

namespace platform::events {

class EventSystem;

// A source of events (a pointer, a controller). The event system activates one module at a time:
// the first one on its entity whose ShouldActivateModule answers true.
class BaseInputModule : public Behaviour {
public:
    EventSystem* GetEventSystem() const;
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    // Runs for every module each frame, active or not.
    virtual void UpdateModule() {}
    // Runs for the active module each frame.
    virtual void Process() = 0;
    virtual bool IsPointerOverGameObject(int pointerId) const {
        (void)pointerId;
        return false;
    }
    bool IsActiveModule() const { return m_Active; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    bool m_Active = false;
};

}  // namespace platform::events
