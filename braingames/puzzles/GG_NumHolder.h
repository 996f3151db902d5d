#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"

namespace tessel {

// The profile of a gear or a groove: five entries, one per tooth and the rest alike. A gear fits a
// groove when all five are equal.
class GG_NumHolder : public platform::Component {
public:
    std::array<int32_t, 5> numHolder{};
};

}  // namespace tessel
