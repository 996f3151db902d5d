/*
 * Passes a name and a number to two text labels; without its label a write does nothing and the
 * name reads back empty.
 */
#include "training/platform/screens/ScoreBox.h"

namespace tessel {

std::string ScoreBox::Name() const {
    return _labelName ? _labelName->GetText() : std::string();
}

void ScoreBox::SetName(const std::string& name) {
    if (_labelName) {
        _labelName->SetText(name);
    }
}

void ScoreBox::SetValue(int32_t value) {
    if (_labelValue) {
        _labelValue->SetText(std::to_string(value));
    }
}

}  // namespace tessel
