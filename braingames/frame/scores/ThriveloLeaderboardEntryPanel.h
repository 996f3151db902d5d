#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// One row of a leaderboard list: the player's name, score and rank.
class ThriveloLeaderboardEntryPanel : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> m_PlayerName;
    platform::Ref<platform::ui::Text> m_PlayerScore;
    platform::Ref<platform::ui::Text> m_PlayerRank;

    void SetupPanel(const std::string& name, const std::string& score, const std::string& rank);
};

}  // namespace tessel
