#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Mindloft::MemoryWall {

// The stand-alone wall's own texts: four fixed English keys ("\n" breaks a line).
class LocaleManager {
public:
    static constexpr const char* COUNTDOWN_START = "COUNTDOWN_START";
    static constexpr const char* PANEL_GAME_ROUND_FORMAT = "PANEL_GAME_ROUND_FORMAT";
    static constexpr const char* PANEL_GAME_SCORE_FORMAT = "PANEL_GAME_SCORE_FORMAT";
    static constexpr const char* PANEL_GAME_TIME_FORMAT = "PANEL_GAME_TIME_FORMAT";

    // The key's text; none for any other key.
    static std::optional<std::string> Localize(std::string_view key);
};

}  // namespace Mindloft::MemoryWall
