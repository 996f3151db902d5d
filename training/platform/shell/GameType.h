#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/EnumNames.h"

namespace Mindloft::REST::Data {
struct Game;
}

namespace Mindloft::Enums {

// The training games. A game's backend id is its value; its name is its scene name.
enum class GameType : int32_t {
    NotDefined = 0,
    React = 1,
    HideAndSeek = 2,
    MemoryWall = 3,
    Balance = 4,
    Pizza = 5
};

class GameTypeHelper {
public:
    // The packaged picture of a game, with the type's name in place of {0}.
    static constexpr const char* IMAGE_GAME_TYPE_FORMAT = "Images/GameType_{0}";

    static int32_t ToGameId(GameType type) { return static_cast<int32_t>(type); }
    // Any number, without a range check.
    static GameType ToGameType(int32_t gameId) { return static_cast<GameType>(gameId); }
    // The type named by a scene name, else NotDefined.
    static GameType ToGameType(std::string_view sceneName);
    static std::string ToSceneName(GameType type);
    // The localized game name, or the built-in English one when the key has no text; none for
    // NotDefined.
    static std::optional<std::string> ToLabel(GameType type);
    // A new game record of the type, for offline play: its label as title, its packaged picture, and
    // user data with no sessions and level 0.
    static REST::Data::Game ToGameData(GameType type);
};

}  // namespace Mindloft::Enums

template <>
struct platform::EnumNames<Mindloft::Enums::GameType> {
    using E = Mindloft::Enums::GameType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::NotDefined, "NotDefined"}, {E::React, "React"},     {E::HideAndSeek, "HideAndSeek"},
        {E::MemoryWall, "MemoryWall"}, {E::Balance, "Balance"}, {E::Pizza, "Pizza"}};
};
