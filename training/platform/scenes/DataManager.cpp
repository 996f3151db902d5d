/*
 * Keeps one game record in memory and mirrors it in the settings store as two JSON texts, one for
 * the game and one for its Meta. The constructor loads the record or makes a new one. AddSession
 * updates it and ends in Store, which writes both texts whole.
 */
#include "training/platform/scenes/DataManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"

namespace Mindloft::Tessel {

namespace {

int64_t WholeUnixSecondsNow() {
    // Rounds down: 1900000000.75 becomes 1900000000.
    return static_cast<int64_t>(std::floor(platform::DeviceCalendar::Current().UnixNow()));
}

}  // namespace

DataManager::DataManager() {
    Load();
}

REST::Data::Game DataManager::NewRecord() {
    REST::Data::Game game;
    game.id = Enums::GameTypeHelper::ToGameId(Enums::GameType::MemoryWall);
    game.Meta = std::make_shared<REST::Data::GameMeta>();
    game.Meta->sessions.emplace();
    game.Meta->level.emplace();
    return game;
}

void DataManager::Load() {
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    const std::string data = settings.GetString(KEY_PREFS_DATA, "");
    // The game text decides: when it is missing or unreadable, the stored Meta is not used either.
    if (data.empty()) {
        m_Data = NewRecord();
        return;
    }
    const auto game = platform::json::Parse(data);
    const auto meta = platform::json::Parse(settings.GetString(KEY_PREFS_META, "{}"));
    if (!game || !game->is_object()) {
        platform::Log::Warning(std::string("Tessel::DataManager: ") + KEY_PREFS_DATA +
                               " is not readable; starting anew");
        m_Data = NewRecord();
        return;
    }
    m_Data = REST::Data::Game::FromJson(*game);
    // An unreadable Meta costs only the statistics; the game's own fields are kept. Meta is set
    // after every load, but its sessions and level may still be absent, which is why AddSession
    // checks for them.
    m_Data.Meta = std::make_shared<REST::Data::GameMeta>(
        meta && meta->is_object() ? REST::Data::GameMeta::FromJson(*meta) : REST::Data::GameMeta{});
}

void DataManager::AddSession(int32_t score, int32_t level) {
    REST::Data::Session session;
    // Whole seconds, 64-bit like every session time: a 32-bit copy would wrap in 2038.
    const int64_t now = WholeUnixSecondsNow();
    session.created_at = now;
    session.updated_at = now;
    session.started_at = now;
    if (!m_Data.Meta) {
        m_Data.Meta = std::make_shared<REST::Data::GameMeta>();
    }
    REST::Data::GameMeta& meta = *m_Data.Meta;
    if (!meta.sessions) {
        meta.sessions.emplace();
    }
    // The id is the count before appending, so the first session gets 0 and the third gets 2.
    session.id = static_cast<int32_t>(meta.sessions->size());
    session.score = score;
    meta.sessions->push_back(session);
    meta.highscore = std::max(meta.highscore, score);
    if (!meta.level) {
        meta.level.emplace();
    }
    // The level only rises: with 2 stored, playing 4 makes it 4 and playing 1 leaves 2.
    if (meta.Level() < level) {
        meta.level->level = level;
    }
    ++meta.total_played;
    Store();
}

void DataManager::Store() {
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    // Meta must exist here; AddSession makes sure of it before calling.
    settings.SetString(KEY_PREFS_META, platform::json::Dump(m_Data.Meta->ToJson()));
    settings.SetString(KEY_PREFS_DATA, platform::json::Dump(m_Data.ToJson()));
    // After a failed save the session is still in memory, and the next AddSession writes it again
    // with the rest.
    if (!settings.Save()) {
        platform::Log::Error("Tessel::DataManager: the Memory Wall's statistics were not saved");
    }
}

}  // namespace Mindloft::Tessel
