#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/EnumNames.h"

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
    static int32_t ToGameId(GameType type) { return static_cast<int32_t>(type); }
    // Any number, without a range check.
    static GameType ToGameType(int32_t gameId) { return static_cast<GameType>(gameId); }
    // The type named by a scene name, else NotDefined.
    static GameType ToGameType(std::string_view sceneName);
    static std::string ToSceneName(GameType type);
    // The localized game name, or the built-in English one when the key has no text; none for
    // NotDefined.
    static std::optional<std::string> ToLabel(GameType type);
};

}  // namespace Mindloft::Enums

template <>
struct platform::EnumNames<Mindloft::Enums::GameType> {
    using E = Mindloft::Enums::GameType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::NotDefined, "NotDefined"}, {E::React, "React"},     {E::HideAndSeek, "HideAndSeek"},
        {E::MemoryWall, "MemoryWall"}, {E::Balance, "Balance"}, {E::Pizza, "Pizza"}};
};
