#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "braingames/frame/scores/ThriveloData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformRecords.h"

namespace platform {
class Entity;
}

namespace tessel {

// The programme's leaderboards on the headset platform: one per game and one total per cognitive
// category. The static operations are what the score layer uses; the component itself can page
// through a game's list and make list rows.
class ThriveloOculusLeaderboardsController : public platform::Behaviour {
public:
    using Entry = platform::headsetplatform::LeaderboardEntry;
    using Page = platform::headsetplatform::LeaderboardPage;
    using EntryCallback = std::function<void(const std::optional<Entry>&)>;
    using CategoryEntryCallback = std::function<void(const std::optional<Entry>&, uint64_t count)>;
    using LeaderboardUpdated = std::function<void(const std::map<int32_t, Entry>&)>;

    static const std::map<ThriveloData::ThriveloGameId, std::string> ThriveloLeaderboardKeysDictionary;
    static const std::map<ThriveloData::ThriveloCognitiveCategory, std::string>
        ThriveloLeaderboardCategoryKeysDictionary;

    static constexpr int32_t TOP_N_COUNT = 5;
    static constexpr float LEADERBOARD_POLL_FREQ = 30.0f;

    // Scene-set: where list rows go and the template of one row.
    platform::Ref<platform::Entity> m_LeaderboardEntriesContainer;
    std::string m_LeaderboardEntryPrefab;

    float _NextCheckTime = 0.0f;
    bool _FoundLocalUserEntry = false;
    int64_t _Score = 0;
    LeaderboardUpdated _Callback;

    // The user's entry of a game's leaderboard: called once per entry of the user in the answer (not
    // at all when it holds none), or with no entry when the query failed.
    static void GetUserHighScoreForGame(int32_t gameId, EntryCallback callback);
    // The top entry of a game's leaderboard, or no entry when the query failed.
    static void GetTopScoreForGame(int32_t gameId, EntryCallback callback);
    // The user's entry of a category's total leaderboard with the leaderboard's entry count; no entry
    // and 0 when the query failed.
    static void GetUserScoreForCategory(ThriveloData::ThriveloCognitiveCategory category,
                                        CategoryEntryCallback callback);
    static void SendScore(int32_t gameId, int32_t score);
    static void SendCategoryScore(ThriveloData::ThriveloCognitiveCategory category, int32_t points);

    void SetLeaderboardUpdatedCallback(LeaderboardUpdated callback) { _Callback = std::move(callback); }
    // Looks for the user's entry from the top of a game's list, page by page, then once around the user.
    void QueryLeaderboardForGame(int32_t gameId);
    void ScoreGetEntriesCallback(const platform::headsetplatform::Message<Page>& answer, int32_t gameId);
    void CheckForUpdates();
    platform::Entity* CreateLeaderboardEntryPanel(const Entry& entry);

private:
    // True once the search of the running query has asked around the user.
    bool m_SearchedAroundUser = false;
};

}  // namespace tessel
