/*
 * Serves the app's data requests from local state. A request is worked out from the settings
 * store, the locale table or the game records, and its answer is then delivered directly or
 * through AnswerAtEndOfFrame. Single games go through GameData, which looks in the cache, then in
 * the store, then makes a fresh record. EndGameSession changes that cached record in place and
 * StoreGame writes it under two keys, one for the game and one for its meta, which StoredGame
 * joins again.
 */
#include "training/platform/backend/LocalService.h"

#include <algorithm>
#include <cmath>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Ref.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/storage/FileRoots.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/EnumNames.h"
#include "training/platform/backend/ServerRequestsConstants.h"
#include "training/platform/localization/LocaleSettings.h"
#include "training/platform/scenes/SceneData.h"

namespace Mindloft::REST {
namespace {

using Enums::GameType;
using Enums::GameTypeHelper;

std::string TypeName(GameType type) {
    return platform::EnumToString(type);
}

// Tutorial flags are keyed by number, so game 2 uses "quenda_2_tutorial", while records are keyed
// by type name, as in "quenda_React_data".
std::string TutorialKey(int32_t gameId) {
    return ServerRequestsConstants::Format(LocalService::KEY_PREFS_TUTORIAL_FORMAT, gameId);
}

std::string DataKey(GameType type) {
    return ServerRequestsConstants::FormatText(LocalService::KEY_PREFS_DATA_FORMAT, TypeName(type));
}

std::string MetaKey(GameType type) {
    return ServerRequestsConstants::FormatText(LocalService::KEY_PREFS_META_FORMAT, TypeName(type));
}

// A stored JSON text read as an object; none (with a log line) when it is there but unreadable.
std::optional<platform::json::Json> StoredObject(const std::string& key, const std::string& text) {
    auto json = platform::json::Parse(text);
    // Text such as "[1," fails to parse, and a valid array such as "[]" fails the object test.
    // Both end here, so the FromJson calls on the result start from an object.
    if (!json || !json->is_object()) {
        platform::Log::Warning("LocalService: the stored " + key + " is not a JSON object; ignored");
        return std::nullopt;
    }
    return json;
}

std::shared_ptr<platform::Texture> PackagedTexture(const std::string& path) {
    // The extension is added here, so callers pass "Images/GameType_React" without it. A missing
    // file and an undecodable one both give null.
    auto file = platform::FileRoots::Current().ResolveResource(path + ".png");
    if (!file) {
        return nullptr;
    }
    auto image = platform::media::ImageCodec::DecodeFile(file->string());
    return image ? platform::Texture::FromImage(*image) : nullptr;
}

}  // namespace

RestService::RequestPtr LocalService::DefaultRequest() {
    // A new request is built for each answer, so no two callbacks share one.
    RequestPtr request = Request::Builder("").Build();
    ServerResponse response;
    response.SetSuccess(true);
    request->Response = response;
    return request;
}

bool LocalService::IsAvailable(GameType type) const {
    // An empty list is treated like an absent one, so it cannot be used to switch off all games.
    if (!AvailableGames || AvailableGames->empty()) {
        return true;
    }
    return std::any_of(AvailableGames->begin(), AvailableGames->end(),
                       [type](const auto& game) { return game.GameType == type; });
}

// The answer is taken by value because the routine outlives the call that started it; a reference
// would dangle after the wait.
platform::Routine LocalService::AfterFrame(std::function<void()> answer) {
    co_await platform::EndOfFrame();
    answer();
}

void LocalService::AnswerAtEndOfFrame(std::function<void()> answer) {
    StartRoutine(AfterFrame(std::move(answer)));
}

void LocalService::GetLanguages(OnLanguagesReturned callback) {
    std::vector<Data::Language> languages = Localization::LocaleSettings::GetLanguages();
    for (const Data::Language& language : languages) {
        if (Localization::LocaleConfig* locale = Localization::LocaleSettings::GetLocale(language)) {
            // The table's locale is changed in place, before the answer goes out, so a callback
            // already finds the server ids set.
            locale->ServerId = language.id;
        }
    }
    // The list is moved into the closure after the loop has finished with it, and travels as an
    // optional because the callback expects one.
    AnswerAtEndOfFrame([callback, languages = std::optional(std::move(languages))] {
        if (callback) {
            callback(DefaultRequest(), languages);
        }
    });
}

void LocalService::UpdateUser(const Localization::LocaleConfig& localeConfig, OnUserReturned callback) {
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    // The locale is stored as its enumeration number, so renumbering that enumeration would change
    // the meaning of saved settings. The store is written before the answer is queued.
    settings.SetInt(KEY_PREFS_LOCALE, static_cast<int32_t>(localeConfig.ReferenceType));
    settings.Save();
    AnswerAtEndOfFrame([callback] {
        if (callback) {
            callback(DefaultRequest(), std::nullopt);
        }
    });
}

void LocalService::GetTutorial(int32_t gameId, OnTutorialReturned callback) {
    // No flag gives no tutorial, and a set flag gives one with id 1, whatever the game.
    std::optional<Data::Tutorial> tutorial;
    if (platform::SettingsStore::Current().GetInt(TutorialKey(gameId), 0) != 0) {
        tutorial = Data::Tutorial{1};
    }
    if (callback) {
        callback(DefaultRequest(), tutorial);
    }
}

void LocalService::SetTutorialCompleted(int32_t gameId, OnTutorialReturned callback) {
    platform::SettingsStore::Current().SetInt(TutorialKey(gameId), 1);
    // The flag is written first, so this read finds it and answers with the completed tutorial.
    GetTutorial(gameId, std::move(callback));
}

void LocalService::GetGamesList(OnGamesReturned callback) {
    std::vector<Data::Game> games;
    // This fixed order is the order of the answer; AvailableGames filters it but does not reorder
    // it.
    for (GameType type :
         {GameType::React, GameType::HideAndSeek, GameType::MemoryWall, GameType::Balance, GameType::Pizza}) {
        if (IsAvailable(type)) {
            // Records are made new from the type, bypassing cache and store, so the list carries
            // no stored scores or levels. GetGameDetail gives those.
            games.push_back(GameTypeHelper::ToGameData(type));
        }
    }
    AnswerAtEndOfFrame([callback, games = std::optional(std::move(games))] {
        if (callback) {
            callback(DefaultRequest(), games);
        }
    });
}

void LocalService::GetGameDetail(int32_t gameId, OnGameReturned callback) {
    // This closure needs the service itself when the frame ends, so it holds a Ref and checks it
    // before use. The closures that capture plain values need no such check.
    platform::Ref<LocalService> self(this);
    AnswerAtEndOfFrame([self, gameId, callback] {
        if (self && callback) {
            // The record is looked up when the answer is delivered, not when it is asked for, so a
            // session ended later in the same frame is included. The caller receives the cached
            // object and sees later changes to it.
            callback(DefaultRequest(), self->GameData(gameId));
        }
    });
}

void LocalService::CreateGameSession(int32_t gameId, int32_t startLevel, int32_t /*wodId*/,
                                     OnSessionReturned callback) {
    // The clock's fraction is dropped: 1767225600.75 becomes 1767225600.
    auto now = static_cast<int64_t>(std::floor(platform::DeviceCalendar::Current().UnixNow()));
    Data::Session session;
    session.started_at = session.created_at = session.updated_at = now;
    session.start_level = startLevel;  // kept 0-based here
    session.sessionable = Data::Sessionable{gameId};
    // Nothing is stored at this point; a session enters the game's history when EndGameSession
    // receives it.
    AnswerAtEndOfFrame([callback, session = std::optional(session)] {
        if (callback) {
            callback(DefaultRequest(), session);
        }
    });
}

void LocalService::AbandonGameSession(const Data::Game&, const Data::Session&, OnSessionReturned callback) {
    AnswerAtEndOfFrame([callback] {
        if (callback) {
            callback(DefaultRequest(), std::nullopt);
        }
    });
}

void LocalService::EndGameSession(const Data::Game& game, const Data::Session& session,
                                  const tessel::SceneDataFromGame& data, OnSessionReturned callback) {
    // Just the id of the passed game is used. The changes go to the cached record, so the caller's
    // copy may be incomplete.
    std::shared_ptr<Data::Game> record = GameData(game.id);
    Data::GameMeta& meta = *record->Meta;
    if (!meta.sessions) {
        meta.sessions.emplace();
    } else if (meta.sessions->size() > kMaxStoredSessions - 1) {
        meta.sessions->erase(meta.sessions->begin());
    }
    Data::Session stored = session;
    // The id is the number of sessions held just before the insertion: 0 for the first, 7 for the
    // eighth and, after the oldest is dropped, 7 again for the ninth.
    stored.id = static_cast<int32_t>(meta.sessions->size());
    meta.sessions->push_back(stored);
    if (data.Score > static_cast<float>(meta.highscore)) {
        // The fraction is cut off, so 120.9 is kept as 120.
        meta.highscore = static_cast<int32_t>(data.Score);
    }
    if (!meta.level) {
        meta.level.emplace();
    }
    // The highest level wins: after 5, a session at level 3 leaves 5. The game's 0-based level 4
    // arrives here as 5, matching the 1-based stored form.
    meta.level->level = std::max(meta.level->level, data.CurrentLevel());
    ++meta.total_played;
    // Stored before the answer is queued, so the callback runs when the new state is already in
    // the settings.
    StoreGame(*record);
    AnswerAtEndOfFrame([callback, stored = std::optional(stored)] {
        if (callback) {
            callback(DefaultRequest(), stored);
        }
    });
}

platform::crypto::Guid LocalService::LoadImage(const std::string& url, OnImageReturned callback) {
    std::shared_ptr<platform::Texture> texture = PackagedTexture(url);
    if (callback) {
        // The response is a success even without a texture, so callers must test the texture. The
        // temporary request lives until this call returns, so a callback must copy the response to
        // keep it.
        callback(*DefaultRequest()->Response, texture);
    }
    return platform::crypto::Guid();
}

std::shared_ptr<Data::Game> LocalService::GameData(int32_t gameId) {
    GameType type = GameTypeHelper::ToGameType(gameId);
    if (auto cached = m_GameCache.find(type); cached != m_GameCache.end()) {
        return cached->second;
    }
    std::shared_ptr<Data::Game> game = StoredGame(type);
    if (!game) {
        game = std::make_shared<Data::Game>(GameTypeHelper::ToGameData(type));
    }
    // Fresh records are cached too, so each later request for this type gets the same object.
    m_GameCache[type] = game;
    return game;
}

std::shared_ptr<Data::Game> LocalService::StoredGame(GameType type) {
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    std::string dataKey = DataKey(type);
    std::string metaKey = MetaKey(type);
    std::string dataText = settings.GetString(dataKey);
    if (dataText.empty() && type == GameType::MemoryWall) {
        // Both keys switch together, so the older data is never paired with the newer meta.
        // StoreGame writes under the type's own keys, so after the first stored session this
        // branch is no longer taken.
        dataKey = KEY_PREFS_MW_DATA;
        metaKey = KEY_PREFS_MW_META;
        dataText = settings.GetString(dataKey);
    }
    if (dataText.empty()) {
        return nullptr;
    }
    std::optional<platform::json::Json> data = StoredObject(dataKey, dataText);
    if (!data) {
        return nullptr;
    }
    auto game = std::make_shared<Data::Game>(Data::Game::FromJson(*data));
    // The "{}" default lets an absent meta parse quietly; HasKey then tells it apart from a stored
    // one, so one warning is logged instead of two.
    std::optional<platform::json::Json> meta = StoredObject(metaKey, settings.GetString(metaKey, "{}"));
    if (!meta || !settings.HasKey(metaKey)) {
        platform::Log::Warning("LocalService: no readable " + metaKey +
                               "; the game starts with fresh user data");
        // The game's own data is kept even when its meta is lost, and the Meta is never null, as
        // EndGameSession and StoreGame dereference it.
        game->Meta = std::make_shared<Data::GameMeta>();
    } else {
        game->Meta = std::make_shared<Data::GameMeta>(Data::GameMeta::FromJson(*meta));
    }
    // Taking the last sessions reverses the stored list in place; turned back, both read oldest first.
    std::vector<Data::Session>& sessions = game->LastSessions();
    std::reverse(sessions.begin(), sessions.end());
    return game;
}

void LocalService::StoreGame(const Data::Game& game) {
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    GameType type = GameTypeHelper::ToGameType(game.id);
    // Game::ToJson does not include Meta, so it is stored under its own key. The caller must pass
    // a game whose Meta is set.
    settings.SetString(MetaKey(type), platform::json::Dump(game.Meta->ToJson()));
    settings.SetString(DataKey(type), platform::json::Dump(game.ToJson()));
    // A failed save is logged and the answer still goes out; the values stay set in the settings
    // store.
    if (!settings.Save()) {
        platform::Log::Warning("LocalService: the session of " + TypeName(type) + " could not be saved yet");
    }
}

}  // namespace Mindloft::REST
