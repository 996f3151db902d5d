/*
 * Reads and writes a row's header text; without a label, reading gives an empty string and writing
 * does nothing.
 */
#include "training/platform/keyboard/InputCharRow.h"

namespace Mindloft::UI {

std::string InputCharRow::Header() const {
    return _label ? _label->GetText() : std::string();
}

void InputCharRow::SetHeader(const std::string& text) {
    if (_label) {
        _label->SetText(text);
    }
}

}  // namespace Mindloft::UI
