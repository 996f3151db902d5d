/*
 * Empty overrides keep the base field's own reaction to selection changes from running.
 */
#include "training/platform/keyboard/FocusInputField.h"

namespace Mindloft::UI {

void FocusInputField::OnSelect(platform::events::BaseEventData&) {}

void FocusInputField::OnDeselect(platform::events::BaseEventData&) {}

}  // namespace Mindloft::UI
