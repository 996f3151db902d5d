#pragma once

#include <cstdint>

#include "platform/core/PerDevice.h"

namespace tessel {

// Numbers for the experience's tweens and delayed calls that are cancelled later by number; per
// device, from 0 up (0 is a number like any other).
struct TweenIds {
    static int32_t Next() { return (*next)++; }

private:
    static inline platform::PerDevice<int32_t> next{0};
};

}  // namespace tessel
