/*
 * Writes the coin balance into the text on its own object at start and again at each progress
 * update, until OnDestroy cancels the subscription.
 */
#include "games/casual/themes/CoinsCounter.h"

#include <string>

namespace tessel {

void CoinsCounter::Start() {
    m_Text = platform::Ref<platform::ui::Text>(GetComponent<platform::ui::Text>());
    Show();
    m_Progress.Listen(
        UserProgress::Shared(), &UserProgress::ProgressUpdate, [this] { Show(); }, this);
}

void CoinsCounter::Show() {
    if (m_Text) {
        m_Text->SetText(std::to_string(UserProgress::Current().Coins()));
    }
}

void CoinsCounter::OnDestroy() {
    m_Progress.Cancel();
}

}  // namespace tessel
