/*
 * Keeps the player's score history in the settings store and a points track per category, and
 * passes results on to the leaderboards. LoadData comes first: it reads the stored history, sets
 * each track's cap and asks the platform for the user's standing, which arrives through callbacks.
 * SendScore then records a finished game, raises the category total up to the cap and saves the
 * whole history again. Because that save replaces the stored text, sending before loading would
 * lose the earlier records.
 */
#include "braingames/frame/scores/ThriveloScoresController.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "braingames/frame/scores/ThriveloOculusLeaderboardsController.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/json/JsonReader.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"

namespace tessel {
namespace {

using Leaderboards = ThriveloOculusLeaderboardsController;

// Empty text counts as blank too. The characters are taken as unsigned char because std::isspace
// is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void IndividualScore::AppendJson(std::string& out) const {
    // Numbers and ISO 8601 text need no escaping, so the text is written directly: a history of many
    // thousand records is written at the end of every game, within the frame.
    auto number = [&out](int32_t value) {
        // The longest value, -2147483648, takes 11 characters, and to_chars adds no terminator, so
        // 12 are enough.
        char digits[12];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    };
    out += R"({"GameId":)";
    number(GameId);
    out += R"(,"Score":)";
    number(Score);
    out += R"(,"Points":)";
    number(Points);
    out += R"(,"GameDate":")";
    GameDate.AppendIso8601(out);
    out += R"("})";
}

// Takes a record whole or not at all: a non-object, a failed field read or a date that does not
// parse gives nullopt. The keys must match those written by AppendJson.
std::optional<IndividualScore> IndividualScore::Read(const platform::json::Json& value) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    IndividualScore score;
    platform::json::JsonReader reader(value);
    reader.Read("GameId", score.GameId);
    reader.Read("Score", score.Score);
    reader.Read("Points", score.Points);
    std::string date;
    reader.Read("GameDate", date);
    auto parsed = platform::DateTimeOffset::ParseIso8601(date);
    if (!parsed || !reader.Ok()) {
        return std::nullopt;
    }
    score.GameDate = *parsed;
    return score;
}

// The tracks keep this listed order, which differs from the enum's numbers; that is why TrackOf
// searches by category instead of indexing.
ThriveloScoresController::TrackMap ThriveloScoresController::InitialTracks() {
    TrackMap tracks;
    for (Category category : {Category::Speed, Category::Logic, Category::Language, Category::Visual,
                              Category::Memory, Category::Focus}) {
        tracks.emplace_back(category, Track(static_cast<int32_t>(category), 0, 0));
    }
    return tracks;
}

// Adds a track when the category has none, so it always has one to return. Adding may move the
// others, so callers fetch the reference anew instead of keeping it.
Track& ThriveloScoresController::TrackOf(Category category) {
    TrackMap& tracks = TrackDictionary;
    auto found =
        std::find_if(tracks.begin(), tracks.end(), [category](const auto& t) { return t.first == category; });
    if (found == tracks.end()) {
        tracks.emplace_back(category, Track(static_cast<int32_t>(category), 0, 0));
        return tracks.back().second;
    }
    return found->second;
}

std::string ThriveloScoresController::HistoryText(const std::vector<IndividualScore>& scores) {
    std::string text;
    // An estimate that spares repeated growth: 1000 records reserve 90002 bytes. The fixed text of
    // a record takes 44 of its 90, and a longer record only costs a reallocation.
    text.reserve(scores.size() * 90 + 2);
    text += '[';
    for (size_t i = 0; i < scores.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        scores[i].AppendJson(text);
    }
    text += ']';
    return text;
}

// One unreadable record rejects the entire history, so the caller can keep the original text
// instead of silently saving a shortened list. The text [] is valid and gives an empty list.
std::optional<std::vector<IndividualScore>> ThriveloScoresController::ParseHistory(const std::string& text) {
    auto parsed = platform::json::Parse(text);
    if (!parsed || !parsed->is_array()) {
        return std::nullopt;
    }
    std::vector<IndividualScore> scores;
    scores.reserve(parsed->size());
    for (const auto& item : *parsed) {
        auto score = IndividualScore::Read(item);
        if (!score) {
            return std::nullopt;
        }
        scores.push_back(*score);
    }
    return scores;
}

void ThriveloScoresController::LoadHistory() {
    auto& store = platform::SettingsStore::Current();
    std::string text = store.GetString(QZ_INDIVIDUAL_SCORES_PROP, "");
    if (IsBlank(text)) {
        return;
    }
    if (auto scores = ParseHistory(text)) {
        AllScores = std::move(*scores);
        return;
    }
    platform::Log::Warning(std::string("The stored score history cannot be read; it is kept under ") +
                           kUnreadableScoresKey + " and a new history begins");
    // The copy is saved at once because the next SendScore overwrites the text under the main key.
    store.SetString(kUnreadableScoresKey, text);
    store.Save();
    AllScores->clear();
}

void ThriveloScoresController::LoadData() {
    LoadHistory();
    for (auto& [category, track] : *TrackDictionary) {
        // Each game is worth up to 100 points in the cap: Speed with 5 games gets 500, Language
        // with 3 gets 300.
        track.cognitiveTotalPoints = 100 * ThriveloData::GamesIn(category);
        // A plain copy for the lambda to capture by value, since C++17 does not allow capturing a
        // structured binding and the answer may outlast this loop.
        Category asked = category;
        Leaderboards::GetUserScoreForCategory(
            asked, [asked](const std::optional<Leaderboards::Entry>& entry, uint64_t count) {
                SetupTrackDictionaryEntryFromOculusLeaderboardEntry(entry, count, asked);
            });
    }
}

void ThriveloScoresController::SendScore(int32_t gameId, int32_t score, int32_t points) {
    // The raw score goes to the game's board, while the points count only towards the category
    // total below.
    Leaderboards::SendScore(gameId, score);
    auto category = ThriveloData::CategoryOf(gameId);
    if (!category) {
        platform::Log::Warning("Game id " + std::to_string(gameId) +
                               " is not a programme game; no score recorded");
        return;
    }
    AllScores->push_back(
        IndividualScore{gameId, score, points, platform::DeviceCalendar::Current().LocalNowWithOffset()});
    platform::Log::Info("Sending score for game with id " + std::to_string(gameId));

    Track& track = TrackOf(*category);
    // Added in 64 bits so that a huge award cannot wrap below the cap.
    int64_t sum = static_cast<int64_t>(track.userTotalPoints) + points;
    // With a cap of 500 and a total of 480, an award of 50 sums to 530 and is stored as 500. The
    // minimum is taken before the cast, so the narrowing sees the capped value.
    track.userTotalPoints = static_cast<int32_t>(std::min<int64_t>(sum, track.cognitiveTotalPoints));
    Leaderboards::SendCategoryScore(*category, track.userTotalPoints);

    auto& store = platform::SettingsStore::Current();
    store.SetString(QZ_INDIVIDUAL_SCORES_PROP, HistoryText(AllScores));
    store.Save();
}

// Overwrites the local standing with the platform's. A failed query arrives as no entry with count
// 0, giving rank 0 and 0 points.
void ThriveloScoresController::SetupTrackDictionaryEntryFromOculusLeaderboardEntry(
    const std::optional<platform::headsetplatform::LeaderboardEntry>& entry, uint64_t count,
    Category category) {
    Track& track = TrackOf(category);
    track.totalUserCount = count;
    if (entry) {
        track.userRank = entry->rank;
        track.userTotalPoints = static_cast<int32_t>(entry->score);
    } else {
        // Without an entry the user is ranked last, level with the number of entries: a count of
        // 40 gives rank 40.
        track.userRank = static_cast<int32_t>(count);
        track.userTotalPoints = 0;
    }
}

}  // namespace tessel
