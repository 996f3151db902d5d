#pragma once

#include <algorithm>

namespace tessel {

// The step of a shader transition: `value` moved towards `target` by the share `factor` of the way
// left, never past it.
inline float MoveTowards(float value, float target, float factor) {
    return value + (target - value) * std::min(factor, 1.0f);
}

// Whether a transition is on after this frame: the input button "Up" switches it on, "Down" off.
bool TransitionAfterButtons(bool transition);

}  // namespace tessel
