/*
 * Fills the pooled list with one button per candidate and passes a button's choice on as the
 * layout's own CharSelected event.
 */
#include "training/platform/keyboard/InputLayoutChars.h"

#include "training/platform/keyboard/InputChar.h"

namespace Mindloft::UI {

void InputLayoutChars::SetChars(const std::vector<ZhChar>& chars) {
    Reset();
    for (const ZhChar& candidate : chars) {
        auto* item = dynamic_cast<InputChar*>(GetInstance());
        if (!item) {
            return;
        }
        item->SetLabel(candidate.Char);
        // A reused item already has this handler; adding it again would report one click twice.
        item->Selected.Remove(this, &InputLayoutChars::OnItemSelected);
        item->Selected.Add(this, &InputLayoutChars::OnItemSelected);
    }
}

void InputLayoutChars::OnItemSelected(InputChar*, std::string character) {
    CharSelected.Invoke(this, character);
}

}  // namespace Mindloft::UI
