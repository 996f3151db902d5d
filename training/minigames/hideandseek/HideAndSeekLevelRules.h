#pragma once

#include <cstdint>

namespace tessel {

// One row of Hide and Seek's level table, indexed by the 0-based level.
struct HideAndSeekLevelRules {
    // The gun's cone radius is its initial size times this.
    int32_t flashlightConeSize = 6;
    // Points of a find before its multiplier.
    int32_t basePoints = 50;
    // Distractors placed at each hide.
    int32_t numDistractors = 0;
    bool robotInLowerPlaces = false;
    bool robotInMidPlaces = false;
    bool robotInHigherPlaces = false;
    // The hint interval lies between this minus 1 and this plus 1 seconds.
    int32_t secondsToHint = 15;
    // A new hiding spot should lie farther than this many metres from the robot.
    float spawnPointsVariation = 3.5f;
};

}  // namespace tessel
