#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace tessel {

// On each CircleCount circle: its entry in the board's tables, in order of placement for the numbered
// circles, 6 for every plain one.
class CirC_TextHolder : public platform::Component {
public:
    int32_t num = 0;
};

}  // namespace tessel
