#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {
class SceneLabelEffect;
}

namespace Mindloft::MiniGames::MemoryWall {

// The large label that announces the coming round's number of tiles ("5 Tiles").
class TilesDisplay : public platform::Behaviour {
public:
    platform::Ref<tessel::SceneLabelEffect> _label;

    void SetTiles(int32_t count);
    // On shows the label and plays its animation; off hides it and clears its text.
    void Enable(bool enable);
};

}  // namespace Mindloft::MiniGames::MemoryWall
