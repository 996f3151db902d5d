/*
 * Keeps a row's address and shows it when the text is wired.
 */
#include "content/portal/VerifyEmailRow.h"

#include "platform/ui/Text.h"

namespace tessel {

void VerifyEmailRow::SetupForEmailAddress(const std::string& email) {
    m_AssociatedEmailAddress = email;
    if (m_EmailText) {
        m_EmailText->SetText(email);
    }
}

}  // namespace tessel
