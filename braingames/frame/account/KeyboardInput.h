#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"

namespace platform {
class Entity;
}

namespace tessel {

// Watches the account fields: any change or end of an edit shows `key`. It logs that a field
// changed and whether an edit ended with text, never what was typed.
class KeyboardInput : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> key;
    std::vector<platform::Ref<platform::ui::InputField>> inputFields;

protected:
    void Start() override;

private:
    void ShowKey();
};

}  // namespace tessel
