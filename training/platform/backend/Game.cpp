/*
 * Converts the game records between JSON and structs and derives the values callers ask for from
 * the optional parts. Each FromJson fills a default record by key through a RecordReader, and each
 * ToJson writes the same keys through a RecordWriter. Game and GameMeta are serialised apart:
 * Game's JSON carries no Meta, so whoever stores a game must store its Meta as well and attach it
 * again after reading. Levels are stored counted from 1 and handed out counted from 0.
 */
#include "training/platform/backend/Game.h"

#include <algorithm>

#include "training/platform/backend/RecordJson.h"
#include "training/platform/backend/Wod.h"

namespace Mindloft::REST::Data {

GameType GameType::FromJson(const platform::json::Json& json) {
    GameType record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("title", record.title);
    r.Read("excerpt", record.excerpt);
    return record;
}

platform::json::OrderedJson GameType::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("title", title).Write("excerpt", excerpt);
    return w.Take();
}

GameLevel GameLevel::FromJson(const platform::json::Json& json) {
    GameLevel record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("level", record.level);
    r.Read("sublevel", record.sublevel);
    r.Read("levelable_type", record.levelable_type);
    r.Read("levelable", record.levelable);
    r.Read("created_at", record.created_at);
    r.Read("updated_at", record.updated_at);
    return record;
}

platform::json::OrderedJson GameLevel::ToJson() const {
    RecordWriter w;
    w.Write("id", id)
        .Write("level", level)
        .Write("sublevel", sublevel)
        .Write("levelable_type", levelable_type);
    // Levelable is a shared pointer to a Game and is left out when null, so a level without one
    // produces no such key.
    w.Write("levelable", levelable, Omit::IfNull)
        .Write("created_at", created_at)
        .Write("updated_at", updated_at);
    return w.Take();
}

int32_t GameMeta::Level() const {
    // A stored level of 5 gives 4, and a stored 0 gives max(0, -1) = 0. Unlike Game::Level, a
    // missing level also gives 0 here.
    return level ? std::max(0, level->level - 1) : 0;
}

GameMeta GameMeta::FromJson(const platform::json::Json& json) {
    GameMeta record;
    RecordReader r(json);
    r.Read("highscore", record.highscore);
    r.Read("level", record.level);
    r.Read("sessions", record.sessions);
    r.Read("total_played", record.total_played);
    return record;
}

platform::json::OrderedJson GameMeta::ToJson() const {
    RecordWriter w;
    w.Write("highscore", highscore)
        .Write("level", level, Omit::IfNull)
        .Write("sessions", sessions, Omit::IfNull);
    w.Write("total_played", total_played);
    return w.Take();
}

// GameType() is computed from id, so setting id here is what ties the record to its type. Meta
// stays null until someone attaches it.
Game::Game(Enums::GameType type) : id(Enums::GameTypeHelper::ToGameId(type)), m_ConstructedType(type) {}

const std::vector<GameSubCategory>& Game::Subcategories() const {
    // The shared empty list is static so that the returned reference stays valid after the call.
    static const std::vector<GameSubCategory> kNone;
    return sub_categories ? *sub_categories : kNone;
}

int32_t Game::Level() const {
    if (!Meta || !Meta->level) {
        // -1 tells "no level known" apart from the first level, which is 0.
        return -1;
    }
    return std::max(0, Meta->level->level - 1);
}

std::optional<std::vector<GameRequirementType>> Game::Requirements() const {
    if (!needs_headphone) {
        return std::nullopt;
    }
    return std::vector<GameRequirementType>{GameRequirementType::Headphones};
}

std::vector<Session>& Game::LastSessions() {
    if (!m_LastSessions) {
        if (Meta && Meta->sessions) {
            // The backend's order is turned in place, so Meta->sessions changes too: [C, B, A]
            // becomes [A, B, C] for both views. The check on m_LastSessions keeps a second call
            // from turning it back.
            std::reverse(Meta->sessions->begin(), Meta->sessions->end());
            // The kept list is Meta's own, and keeps that Meta alive.
            m_LastSessions = std::shared_ptr<std::vector<Session>>(Meta, &*Meta->sessions);
        } else {
            m_LastSessions = std::make_shared<std::vector<Session>>();
        }
    }
    return *m_LastSessions;
}

Game Game::FromJson(const platform::json::Json& json) {
    Game record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("title", record.title);
    r.Read("excerpt", record.excerpt);
    r.Read("body", record.body);
    r.Read("image", record.image);
    r.Read("is_standing", record.is_standing);
    r.Read("is_two_handed", record.is_two_handed);
    r.Read("needs_headphone", record.needs_headphone);
    r.Read("created_at", record.created_at);
    r.Read("updated_at", record.updated_at);
    r.Read("game_type", record.game_type);
    r.Read("category", record.category);
    r.Read("sub_categories", record.sub_categories);
    return record;
}

platform::json::OrderedJson Game::ToJson() const {
    RecordWriter w;
    w.Write("id", id)
        .Write("title", title)
        .Write("excerpt", excerpt)
        .Write("body", body)
        .Write("image", image);
    w.Write("is_standing", is_standing).Write("is_two_handed", is_two_handed);
    w.Write("needs_headphone", needs_headphone)
        .Write("created_at", created_at)
        .Write("updated_at", updated_at);
    // These three optional parts are left out when absent, so reading the text back leaves them
    // absent.
    w.Write("game_type", game_type, Omit::IfNull).Write("category", category, Omit::IfNull);
    w.Write("sub_categories", sub_categories, Omit::IfNull);
    return w.Take();
}

}  // namespace Mindloft::REST::Data
