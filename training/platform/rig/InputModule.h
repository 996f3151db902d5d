#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventSystem.h"

namespace tessel {

// Switches the UI event system on its object on and off.
class InputModule : public platform::Behaviour {
public:
    platform::Ref<platform::events::EventSystem> _eventSystem;

    virtual void Enable(bool enable);

protected:
    void Awake() override;
};

// The modules of the other headset families add nothing of their own.
class ViveInputModule : public InputModule {};
class XRSpaceInputModule : public InputModule {};

}  // namespace tessel
