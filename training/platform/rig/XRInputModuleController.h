#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/rig/InputType.h"

namespace Mindloft {

class XRInputModule;

// Feeds the UI input module the index trigger and the sticks of the input system.
class XRInputModuleController : public platform::Behaviour {
public:
    platform::Ref<XRInputModule> _inputModule;

    static bool IsCorrectInput(tessel::InputType input) { return input == tessel::InputType::TriggerIndex; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTriggerDown(platform::Object* sender, tessel::InputType input);
    void OnTriggerHold(platform::Object* sender, tessel::InputType input);
    void OnTriggerUp(platform::Object* sender, tessel::InputType input);
    // Not added to the input system's events: a click happens on the trigger going down.
    void OnTriggerPressed(platform::Object* sender, tessel::InputType input);
    void OnInput2d(platform::Object* sender, glm::vec2 vector, tessel::InputType input);

    bool m_Subscribed = false;
};

}  // namespace Mindloft
