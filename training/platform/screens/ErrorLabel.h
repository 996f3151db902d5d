#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// The inline error line of the sign-in and registration forms.
class ErrorLabel : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> _label;  // set in the scene

    // Shows or hides the line; hiding also clears its text.
    void Enable(bool enable);
    // Sets the text and shows the line.
    void Enable(const std::string& message);
    // A text, not a switch (a literal would otherwise pick the bool overload).
    void Enable(const char* message) { Enable(std::string(message)); }

    bool IsShown() const { return entity()->ActiveInHierarchy(); }
    std::string Text() const { return _label ? _label->GetText() : std::string(); }
};

}  // namespace tessel
