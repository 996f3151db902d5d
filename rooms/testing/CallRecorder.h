#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace tessel::testing {

// What a fake was asked to do, as short texts ("SetUserPosition Family"), in order.
struct CallRecorder {
    std::vector<std::string> calls;
    void Record(std::string call) { calls.push_back(std::move(call)); }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

}  // namespace tessel::testing
