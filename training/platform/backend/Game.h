#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/text/EnumNames.h"
#include "training/platform/backend/GameCategory.h"
#include "training/platform/backend/Session.h"
#include "training/platform/shell/GameType.h"

namespace Mindloft::REST::Data {

struct Game;
struct Wod;

enum class GameRequirementType : int32_t { NotDefined = 0, Headphones = 1 };

// The backend's description of a kind of game (not the GameType enumeration of the games).
struct GameType {
    int32_t id = 0;
    std::string title;
    std::string excerpt;

    static GameType FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// The level the user reached in a game.
struct GameLevel {
    int32_t id = 0;
    int32_t level = 0;  // counted from 1
    int32_t sublevel = 0;
    std::string levelable_type;
    std::shared_ptr<Game> levelable;
    int32_t created_at = 0;
    int32_t updated_at = 0;

    static GameLevel FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// The user's data for one game.
struct GameMeta {
    int32_t highscore = 0;
    std::optional<GameLevel> level;
    std::optional<std::vector<Session>> sessions;  // newest first, as the backend lists them
    int32_t total_played = 0;

    // The 0-based level: `level.level` - 1, and 0 below 1 or without a level.
    int32_t Level() const;

    static GameMeta FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

// A training game. Its JSON members are the backend's; `Meta`, `Wod`, `PlayerIndex` and the cached list
// of last sessions are the client's own.
struct Game {
    int32_t id = 0;  // the value of the game's GameType
    std::string title;
    std::string excerpt;
    std::string body;
    std::string image;  // absolute URL, or a packaged resource path for offline games
    bool is_standing = false;
    bool is_two_handed = false;
    bool needs_headphone = false;
    int32_t created_at = 0;
    int32_t updated_at = 0;
    std::optional<Data::GameType> game_type;
    std::optional<GameCategory> category;
    std::optional<std::vector<GameSubCategory>> sub_categories;

    std::shared_ptr<Data::Wod> Wod;  // the workout of the day it is played in
    int32_t PlayerIndex = -1;
    std::shared_ptr<GameMeta> Meta;

    Game() = default;
    explicit Game(Enums::GameType type);

    int32_t Id() const { return id; }
    const std::string& Title() const { return title; }
    const std::string& Description() const { return body; }
    const std::optional<GameCategory>& Category() const { return category; }
    // `sub_categories`, or an empty list when absent.
    const std::vector<GameSubCategory>& Subcategories() const;
    // Derived from `id`, never from `game_type`.
    Enums::GameType GameType() const { return Enums::GameTypeHelper::ToGameType(id); }
    // The 0-based level to start at: -1 without a level in Meta, else level - 1 and at least 0.
    int32_t Level() const;
    int32_t Highscore() const { return Meta ? Meta->highscore : 0; }
    int32_t TimesPlayed() const { return Meta ? Meta->total_played : 0; }
    // Headphones when needed, otherwise none (not an empty list).
    std::optional<std::vector<GameRequirementType>> Requirements() const;
    // Oldest first. The first use reverses Meta's list in place and keeps it (a new empty list when
    // there is no Meta or no sessions); later uses return the kept list.
    std::vector<Session>& LastSessions();

    static Game FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;

private:
    Enums::GameType m_ConstructedType = Enums::GameType::NotDefined;
    std::shared_ptr<std::vector<Session>> m_LastSessions;
};

}  // namespace Mindloft::REST::Data

template <>
struct platform::EnumNames<Mindloft::REST::Data::GameRequirementType> {
    using E = Mindloft::REST::Data::GameRequirementType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::NotDefined, "NotDefined"},
                                                         {E::Headphones, "Headphones"}};
};
