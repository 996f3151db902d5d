#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "games/casual/base/NumberedBrick.h"
#include "platform/core/Ref.h"

namespace Varnesse {

// A brick on its way to the brick it merges into, and the cells it still has to cross.
struct BrickPath {
    platform::Ref<tessel::NumberedBrick> brick;
    std::vector<glm::ivec2> path;
};

}  // namespace Varnesse
