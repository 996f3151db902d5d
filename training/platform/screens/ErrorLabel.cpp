/*
 * Shows or hides the error line by switching its whole entity, which works even when no label is
 * set.
 */
#include "training/platform/screens/ErrorLabel.h"

#include "platform/core/Entity.h"

namespace tessel {

void ErrorLabel::Enable(bool enable) {
    if (!enable && _label) {
        _label->SetText(std::string());
    }
    entity()->SetActive(enable);
}

void ErrorLabel::Enable(const std::string& message) {
    if (_label) {
        _label->SetText(message);
    }
    entity()->SetActive(true);
}

}  // namespace tessel
