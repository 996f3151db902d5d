/*
 * Shows a score as text and keeps it current through two subscriptions: one to the progress
 * record, which decides the game state to read, and one to that state, which redraws the number.
 */
#include "games/casual/base/ScoreCounter.h"

#include <string>

namespace tessel {

int32_t ScoreCounter::Value() const {
    // Show calls this virtually, so a subclass can put another number in the same text.
    return m_State ? m_State->Score() : 0;
}

void ScoreCounter::Start() {
    m_Text = platform::Ref<platform::ui::Text>(GetComponent<platform::ui::Text>());
    OnProgressUpdate();
    m_Progress.Listen(
        UserProgress::Shared(), &UserProgress::ProgressUpdate, [this] { OnProgressUpdate(); }, this);
}

void ScoreCounter::OnProgressUpdate() {
    UserProgress& progress = UserProgress::Current();
    // Fetched on every progress update, since the current game may have changed.
    m_State = progress.GetGameState<GameState>(progress.CurrentGameId());
    m_StateUpdate.Listen(
        m_State, &GameState::StateUpdate, [this] { Show(); }, this);
    Show();
}

void ScoreCounter::Show() {
    if (m_Text) {
        m_Text->SetText(std::to_string(Value()));
    }
}

void ScoreCounter::OnDestroy() {
    m_Progress.Cancel();
    m_StateUpdate.Cancel();
}

}  // namespace tessel
