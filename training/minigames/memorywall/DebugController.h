#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace Mindloft::MiniGames::MemoryWall {

// Three developer labels for the round, the level and the score; the game itself never writes them.
class DebugController : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> _labelRound;
    platform::Ref<platform::ui::Text> _labelLevel;
    platform::Ref<platform::ui::Text> _labelScore;

    void SetRound(int32_t round);
    void SetLevel(int32_t level);
    void SetScore(int32_t score);
};

}  // namespace Mindloft::MiniGames::MemoryWall
