#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// One BlinkingLights layout: the points whose world positions take the round's lights.
struct BL_Positions {
    std::vector<platform::Ref<platform::Entity>> position;
};

}  // namespace tessel
