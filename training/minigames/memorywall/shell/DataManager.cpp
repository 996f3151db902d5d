/*
 * Loads the player's record at construction and saves it again after a finished game. The game and
 * its meta record are stored apart and joined in memory through Meta. AddSession changes the
 * memory copy first, then writes set-aside texts, then both records.
 */
#include "training/minigames/memorywall/shell/DataManager.h"

#include <algorithm>
#include <cmath>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"

namespace Mindloft::MemoryWall {

DataManager::DataManager() {
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    const std::string dataText = settings.GetString(kDataKey);
    std::optional<platform::json::Json> data =
        dataText.empty() ? std::nullopt : ReadEntry(kDataKey, dataText);
    if (!data) {
        MakeFreshRecords();
        return;
    }
    m_Data = std::make_shared<Game>(Game::FromJson(*data));
    const std::string metaText = settings.GetString(kMetaKey);
    std::optional<platform::json::Json> meta =
        metaText.empty() ? std::nullopt : ReadEntry(kMetaKey, metaText);
    // Game::FromJson does not fill Meta, so it is attached here.
    if (meta) {
        m_Data->Meta = std::make_shared<GameMeta>(GameMeta::FromJson(*meta));
    } else {
        // Without its meta record the game would have no level to start at: it starts afresh.
        platform::Log::Warning(std::string("MemoryWall: no readable ") + kMetaKey +
                               "; the player's record starts afresh");
        m_Data->Meta = FreshMeta();
    }
}

void DataManager::MakeFreshRecords() {
    m_Data = std::make_shared<Game>(kGameId, Enums::GameType::MemoryWall);
    m_Data->Meta = FreshMeta();
}

std::shared_ptr<GameMeta> DataManager::FreshMeta() {
    auto meta = std::make_shared<GameMeta>();
    // Both members are given a value, since Game::Level answers -1 without a level record.
    meta->sessions.emplace();
    meta->level.emplace();
    return meta;
}

std::optional<platform::json::Json> DataManager::ReadEntry(const char* key, const std::string& text) {
    std::optional<platform::json::Json> json = platform::json::Parse(text);
    // Valid JSON that is not an object, such as a list or a number, also counts as unreadable.
    if (json && json->is_object()) {
        return json;
    }
    platform::Log::Warning(std::string("MemoryWall: ") + key + " cannot be read; it is kept as " + key +
                           kUnreadableSuffix);
    m_UnreadableEntries.emplace_back(std::string(key) + kUnreadableSuffix, text);
    return std::nullopt;
}

void DataManager::KeepUnreadableEntries() {
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    for (const auto& [key, text] : m_UnreadableEntries) {
        settings.SetString(key, text);
    }
    // Emptied so that later games do not write the same texts again.
    m_UnreadableEntries.clear();
}

void DataManager::AddSession(int32_t score, int32_t level) {
    Session session;
    const auto now = static_cast<int64_t>(std::floor(platform::DeviceCalendar::Current().UnixNow()));
    session.started_at = now;
    session.created_at = now;
    session.updated_at = now;
    if (!m_Data->Meta) {
        m_Data->Meta = std::make_shared<GameMeta>();
    }
    GameMeta& meta = *m_Data->Meta;
    if (!meta.sessions) {
        meta.sessions.emplace();
    }
    // The id is the list's size before the session is added: 0 for the first, 3 when three are
    // already kept.
    session.id = static_cast<int32_t>(meta.sessions->size());
    session.score = score;
    session.end_level = level;
    meta.sessions->push_back(session);
    meta.highscore = std::max(meta.highscore, score);
    if (!meta.level) {
        meta.level.emplace();
    }
    // The end level counts from 0 and the stored one from 1. With 3 stored, Level() is 2; ending
    // at 4 stores 5, while ending at 2 or lower changes nothing, so the stored level never falls
    // here.
    if (level > meta.Level()) {
        meta.level->level = level + 1;
    }
    ++meta.total_played;

    // Has to come before the records are written, as those writes replace the old texts under the
    // same keys.
    KeepUnreadableEntries();
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    settings.SetString(kMetaKey, platform::json::Dump(meta.ToJson()));
    settings.SetString(kDataKey, platform::json::Dump(m_Data->ToJson()));
    // After a failed save the session stays in memory, and the next finished game writes the full
    // records again.
    if (!settings.Save()) {
        platform::Log::Warning("MemoryWall: the finished game could not be saved yet");
    }
}

}  // namespace Mindloft::MemoryWall
