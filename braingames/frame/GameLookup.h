#pragma once

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace tessel {

// The component of a brain game's own object tree (inactive parts included), else the scene's first
// one: the part a game copy uses of its template, also when another copy is in the scene.
template <typename T>
T* FindForGame(platform::Entity* member) {
    if (T* own = member->Root()->GetComponentInChildren<T>(true)) {
        return own;
    }
    return platform::FindFirst<T>();
}

}  // namespace tessel
