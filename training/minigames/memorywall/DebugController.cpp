/*
 * Shows the round, level and score it is given, each in its own text label. The setters share one
 * helper that skips an unset label, so any of the three may be left out.
 */
#include "training/minigames/memorywall/DebugController.h"

#include <string>

#include "platform/ui/Text.h"

namespace Mindloft::MiniGames::MemoryWall {

namespace {

void ShowDebugValue(const platform::Ref<platform::ui::Text>& label, const char* caption, int32_t value) {
    if (label) {
        // std::to_string makes this a string join, not pointer arithmetic on `caption`: 3 gives
        // "Round: 3".
        label->SetText(caption + std::to_string(value));
    }
}

}  // namespace

void DebugController::SetRound(int32_t round) {
    ShowDebugValue(_labelRound, "Round: ", round);
}

void DebugController::SetLevel(int32_t level) {
    ShowDebugValue(_labelLevel, "Level: ", level);
}

void DebugController::SetScore(int32_t score) {
    ShowDebugValue(_labelScore, "Score: ", score);
}

}  // namespace Mindloft::MiniGames::MemoryWall
