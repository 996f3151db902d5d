#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace tessel {

// Shows which controller the headset reports as active.
class DebugControllerType : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> text;

protected:
    void Update() override;
};

}  // namespace tessel
