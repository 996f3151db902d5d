/*
 * Fills the panel with one address and ties the confirm button to it.
 */
#include "content/portal/ConfirmEmailPanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel {

void ConfirmEmailPanel::SetupForEmail(const std::string& email,
                                      std::function<void(const std::string&)> onConfirm) {
    if (m_Text) {
        m_Text->SetText(email);
    }
    if (!m_ConfirmButton) {
        return;
    }
    // The panel is set up again for other addresses; without this, one press would confirm the
    // earlier ones too.
    m_ConfirmButton->onClick.Clear();
    m_ConfirmButton->onClick.Add([email, onConfirm = std::move(onConfirm)] {
        if (onConfirm) {
            onConfirm(email);
        }
    });
}

}  // namespace tessel
