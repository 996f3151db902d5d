#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "braingames/frame/scores/ThriveloData.h"
#include "platform/calendar/DateTimeOffset.h"
#include "platform/core/PerDevice.h"
#include "platform/headsetplatform/PlatformRecords.h"
#include "platform/json/Json.h"

namespace tessel {

// One finished game of the score history.
struct IndividualScore {
    int32_t GameId = 0;
    int32_t Score = 0;
    int32_t Points = 0;
    // The local time when the score was handed over, with the zone's offset then.
    platform::DateTimeOffset GameDate;

    // The record as a JSON object with the members "GameId", "Score", "Points", "GameDate" in this order.
    void AppendJson(std::string& out) const;
    // None when the value is not an object or its "GameDate" is not ISO 8601 text.
    static std::optional<IndividualScore> Read(const platform::json::Json& value);
};

// The user's progress in one cognitive category.
struct Track {
    int32_t id = 0;
    int32_t cognitiveTotalPoints = 0;
    int32_t userTotalPoints = 0;
    int32_t userRank = 0;
    uint64_t totalUserCount = 0;

    Track() = default;
    Track(int32_t id, int32_t cognitiveTotalPoints, int32_t userTotalPoints)
        : id(id), cognitiveTotalPoints(cognitiveTotalPoints), userTotalPoints(userTotalPoints) {}
};

// The points of one day.
struct DatePoints {
    int32_t latestPoints = 0;
    std::string selected_date;

    DatePoints() = default;
    DatePoints(int32_t latestPoints, std::string selectedDate)
        : latestPoints(latestPoints), selected_date(std::move(selectedDate)) {}
};

// The user's score history and per-category progress. The history is kept in the settings store; the
// category totals come from the headset platform's leaderboards and grow locally with every score.
class ThriveloScoresController {
public:
    using Category = ThriveloData::ThriveloCognitiveCategory;
    // The categories in the order they were first listed (Speed, Logic, Language, Visual, Memory, Focus).
    using TrackMap = std::vector<std::pair<Category, Track>>;

    static constexpr const char* QZ_INDIVIDUAL_SCORES_PROP = "ThriveloIndividualScores";
    static constexpr const char* QZ_TRACK_SCORES_PROP = "ThriveloTrackScores";
    // Where a stored history that cannot be read is kept, so that nothing of it is lost.
    static constexpr const char* kUnreadableScoresKey = "ThriveloIndividualScores_unreadable";

    // The six records at start, every number 0.
    static TrackMap InitialTracks();
    static inline platform::PerDevice<TrackMap> TrackDictionary{InitialTracks()};
    static inline platform::PerDevice<std::vector<IndividualScore>> AllScores;
    static inline platform::PerDevice<std::vector<DatePoints>> datepoints;

    // Loads the history and asks the platform for the user's category totals.
    static void LoadData();
    // Records a finished game: its leaderboard, the history, the category total and its leaderboard.
    static void SendScore(int32_t gameId, int32_t score, int32_t points);
    static void SetupTrackDictionaryEntryFromOculusLeaderboardEntry(
        const std::optional<platform::headsetplatform::LeaderboardEntry>& entry, uint64_t count,
        Category category);
    static void GetDatePoints() {}

    // The record of a category.
    static Track& TrackOf(Category category);
    // The history as stored: a JSON array of the records.
    static std::string HistoryText(const std::vector<IndividualScore>& scores);
    // None when the text is not such an array.
    static std::optional<std::vector<IndividualScore>> ParseHistory(const std::string& text);

private:
    static void LoadHistory();
};

}  // namespace tessel
