#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Stopwatch.h"

namespace Kettleforge {

// The timings of one named code section.
struct ProfileData {
    std::string key;
    int32_t numCalls = 0;
    int64_t maxCalltime = 0;    // milliseconds, the longest single timing
    int64_t totalCalltime = 0;  // milliseconds, all timings together
    platform::Stopwatch watch;  // measures the running timing
    bool isOn = false;
};

}  // namespace Kettleforge
