#pragma once

#include <string>

#include "platform/core/Entity.h"

namespace tessel {

// The first object of this name below `root` (or `root` itself), shown or hidden, depth first: a
// game finds its own parts by name inside its copy, never another copy's.
inline platform::Entity* FindNamedBelow(platform::Entity* root, const std::string& name) {
    if (!root) {
        return nullptr;
    }
    if (root->Name() == name) {
        return root;
    }
    for (platform::Entity* child : root->Children()) {
        if (platform::Entity* found = FindNamedBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace tessel
