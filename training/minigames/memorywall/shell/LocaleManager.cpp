/*
 * Finds a text by comparing the key, case and all, with a small constant table; a key that is not
 * there gives nullopt, so each caller chooses its own fallback, and "{0}" marks where a value
 * goes.
 */
#include "training/minigames/memorywall/shell/LocaleManager.h"

#include <utility>

namespace Mindloft::MemoryWall {

std::optional<std::string> LocaleManager::Localize(std::string_view key) {
    static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
        {COUNTDOWN_START, "Start"},
        {PANEL_GAME_ROUND_FORMAT, "Round\n{0}"},
        {PANEL_GAME_SCORE_FORMAT, "Score\n{0}"},
        {PANEL_GAME_TIME_FORMAT, "Time\n{0}"},
    };
    for (const auto& [known, text] : kTexts) {
        if (key == known) {
            return std::string(text);
        }
    }
    return std::nullopt;
}

}  // namespace Mindloft::MemoryWall
