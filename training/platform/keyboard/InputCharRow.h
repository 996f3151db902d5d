#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "training/platform/keyboard/InputLayoutItem.h"

namespace Mindloft::UI {

class InputLayoutChars;

// One row of the stroke tab: its stroke count as the header, its candidates in a list of its own.
class InputCharRow : public InputLayoutItem {
public:
    // Set in the template.
    platform::Ref<platform::ui::Text> _label;
    platform::Ref<InputLayoutChars> _layout;

    std::string Header() const;
    void SetHeader(const std::string& text);
    InputLayoutChars* Layout() const { return _layout.Get(); }
};

}  // namespace Mindloft::UI
