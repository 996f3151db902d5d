#pragma once

#include <utility>

namespace Mindloft::MiniGames {

// Calls a single-handler event slot when a handler is set. The handler is called on a copy, so it may
// assign the slot anew while it runs.
template <class Slot, class... Args>
void Raise(const Slot& slot, Args&&... args) {
    if (!slot) {
        return;
    }
    Slot handler = slot;
    handler(std::forward<Args>(args)...);
}

}  // namespace Mindloft::MiniGames
