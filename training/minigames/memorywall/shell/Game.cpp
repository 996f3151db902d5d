/*
 * Converts the wall's game and meta records to and from JSON and answers questions about progress.
 * The level is stored counting from 1 and handed out counting from 0. Game's JSON leaves Meta out,
 * so whoever loads a game attaches it, as DataManager and GameData::GetGame do. LastSessions and
 * GameType keep their answers, so what Meta or the title holds at the first call matters.
 */
#include "training/minigames/memorywall/shell/Game.h"

#include <algorithm>

#include "training/platform/backend/RecordJson.h"

namespace Mindloft::MemoryWall {

using REST::Data::Omit;
using REST::Data::RecordReader;
using REST::Data::RecordWriter;

int32_t GameMeta::Level() const {
    // A stored 3 gives 2; a stored 1 or 0 gives 0.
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
    w.Write("highscore", highscore).Write("level", level, Omit::IfNull);
    // A missing session list is written as an empty one, whereas a missing level is left out.
    w.Write("sessions", std::optional(sessions.value_or(std::vector<Session>{})));
    w.Write("total_played", total_played);
    return w.Take();
}

bool Game::TutorialFinished() const {
    // True from the second level on, where Level() is at least 1.
    return Meta && Meta->level && Meta->level->level > 1;
}

int32_t Game::Level() const {
    if (!Meta || !Meta->level) {
        // Lets a caller tell a missing record from the first level, which is 0.
        return -1;
    }
    return std::max(0, Meta->level->level - 1);
}

const std::vector<Session>& Game::LastSessions() {
    if (!m_LastSessions) {
        if (Meta && Meta->sessions) {
            // The kept list is Meta's own, and keeps that Meta alive.
            m_LastSessions = std::shared_ptr<const std::vector<Session>>(Meta, &*Meta->sessions);
        } else {
            // The empty list is kept too, so a Meta attached after this call is not looked at.
            m_LastSessions = std::make_shared<const std::vector<Session>>();
        }
    }
    return *m_LastSessions;
}

Enums::GameType Game::GameType() {
    if (m_GameType != Enums::GameType::NotDefined) {
        return m_GameType;
    }
    // The search is case-sensitive and the first match wins: a title with "Hide", "Seek" and
    // "React" counts as HideAndSeek. Without a match the type stays NotDefined, and the next call
    // searches the title again.
    auto has = [this](const char* word) { return title.find(word) != std::string::npos; };
    if (has("Hide") && has("Seek")) {
        m_GameType = Enums::GameType::HideAndSeek;
    } else if (has("React")) {
        m_GameType = Enums::GameType::React;
    } else if (has("Memory") && has("Wall")) {
        m_GameType = Enums::GameType::MemoryWall;
    }
    return m_GameType;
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
    w.Write("game_type", game_type)
        .Write("category", category)
        .Write("sub_categories", std::optional(sub_categories));
    return w.Take();
}

std::optional<Game> GameData::GetGame() const {
    if (!data) {
        return std::nullopt;
    }
    Game game = *data;
    // The game gets its own copy of the meta record, so sessions or scores added to it do not
    // reach this wrapper. Without a meta record the game's Level() is -1.
    game.Meta = meta ? std::make_shared<GameMeta>(*meta) : nullptr;
    return game;
}

GameData GameData::FromJson(const platform::json::Json& json) {
    GameData record;
    RecordReader r(json);
    r.Read("data", record.data);
    r.Read("meta", record.meta);
    return record;
}

platform::json::OrderedJson GameData::ToJson() const {
    RecordWriter w;
    w.Write("data", data).Write("meta", meta);
    return w.Take();
}

GamesData GamesData::FromJson(const platform::json::Json& json) {
    GamesData record;
    RecordReader(json).Read("data", record.data);
    return record;
}

platform::json::OrderedJson GamesData::ToJson() const {
    return RecordWriter().Write("data", data).Take();
}

}  // namespace Mindloft::MemoryWall
