/*
 * Fills the three texts of a leaderboard row with ready-made strings, skipping a text that is not
 * set so the others still show.
 */
#include "braingames/frame/scores/ThriveloLeaderboardEntryPanel.h"

namespace tessel {

void ThriveloLeaderboardEntryPanel::SetupPanel(const std::string& name, const std::string& score,
                                               const std::string& rank) {
    for (auto [text, value] :
         {std::pair{m_PlayerName, &name}, std::pair{m_PlayerScore, &score}, std::pair{m_PlayerRank, &rank}}) {
        if (text) {
            text->SetText(*value);
        }
    }
}

}  // namespace tessel
