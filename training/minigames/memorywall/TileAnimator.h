#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
}

namespace Mindloft::MiniGames::MemoryWall {

// Drives a tile's animation: the bool "hover" while the pointer is on it, the trigger "wrong" on a
// wrong pick.
class TileAnimator : public platform::Behaviour {
public:
    static constexpr const char* kHover = "hover";
    static constexpr const char* kWrong = "wrong";

    platform::Ref<platform::Animator> _animator;

    void Hover(bool hover);
    void Wrong();
};

}  // namespace Mindloft::MiniGames::MemoryWall
