#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "training/minigames/memorywall/shell/Session.h"
#include "training/platform/backend/Game.h"
#include "training/platform/backend/GameCategory.h"
#include "training/platform/shell/GameType.h"

namespace Mindloft::MemoryWall {

using GameLevel = REST::Data::GameLevel;
using GameCategory = REST::Data::GameCategory;
using GameSubCategory = REST::Data::GameSubCategory;

// The stand-alone wall's record of what the player has done: best score, stored level, finished
// games (oldest first) and their count.
struct GameMeta {
    int32_t highscore = 0;
    // Only its `level` is used: the stored level counted from 1, 0 when no game raised it.
    std::optional<GameLevel> level;
    std::optional<std::vector<Session>> sessions;
    int32_t total_played = 0;

    // The stored level less one and at least 0; 0 without a level record.
    int32_t Level() const;

    static GameMeta FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// The stand-alone wall's game record. Its JSON members are the programme's; the game type kept
// apart, the workout, the player index, the cached session list and Meta are the shell's own.
class Game {
public:
    int32_t id = 0;
    std::string title;
    std::string excerpt;
    std::string body;
    std::string image;
    bool is_standing = false;
    bool is_two_handed = false;
    bool needs_headphone = false;
    int32_t created_at = 0;
    int32_t updated_at = 0;
    Enums::GameType game_type = Enums::GameType::NotDefined;
    GameCategory category;
    std::vector<GameSubCategory> sub_categories;

    std::shared_ptr<GameMeta> Meta;
    std::shared_ptr<REST::Data::Wod> Wod;
    int32_t PlayerIndex = -1;

    Game() = default;
    // A new record of a game of this type.
    Game(int32_t gameId, Enums::GameType type) : id(gameId), m_GameType(type) {}

    int32_t Id() const { return id; }
    const std::string& Title() const { return title; }
    const std::string& Description() const { return body; }
    const GameCategory& Category() const { return category; }
    const std::vector<GameSubCategory>& Subcategories() const { return sub_categories; }
    int32_t Highscore() const { return Meta ? Meta->highscore : 0; }
    int32_t TimesPlayed() const { return Meta ? Meta->total_played : 0; }
    // The stored level is above 1.
    bool TutorialFinished() const;
    // The level to start at: -1 without a meta or level record, else the stored level less one and at
    // least 0.
    int32_t Level() const;
    // Meta's session list, oldest first (an empty list without one); the first answer is kept.
    const std::vector<Session>& LastSessions();
    // The kept type, or one told by the title and kept from then on.
    Enums::GameType GameType();

    static Game FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;

private:
    Enums::GameType m_GameType = Enums::GameType::NotDefined;
    std::shared_ptr<const std::vector<Session>> m_LastSessions;
};

// A game with its meta record, in the programme's wrapper form.
struct GameData {
    std::optional<Game> data;
    std::optional<GameMeta> meta;

    // `data` with `meta` attached as its Meta; none without `data`.
    std::optional<Game> GetGame() const;

    static GameData FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct GamesData {
    std::optional<std::vector<Game>> data;

    // `data`, or an empty list.
    std::vector<Game> Games() const { return data.value_or(std::vector<Game>{}); }

    static GamesData FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace Mindloft::MemoryWall
