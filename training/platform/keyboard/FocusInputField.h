#pragma once

#include "platform/ui/InputField.h"

namespace Mindloft::UI {

// A text input field that the event system's selection neither activates nor deactivates: pressing a
// key of the in-scene keyboard moves the selection to the key, and the field must go on editing.
class FocusInputField : public platform::ui::InputField {
public:
    void OnSelect(platform::events::BaseEventData& eventData) override;
    void OnDeselect(platform::events::BaseEventData& eventData) override;
};

}  // namespace Mindloft::UI
