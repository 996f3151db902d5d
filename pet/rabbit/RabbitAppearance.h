#pragma once

#include <array>
#include <cstdint>

namespace tessel {

// A rabbit's look as a pure function of one seed: a skin (the index into the rabbit's materials)
// and the weights of its 13 blend shapes. A stored or sent seed gives the same rabbit everywhere.
struct RabbitAppearance {
    // Skins 0 to 11 are the regular ones, 12 to 27 the temporary ones after magic food.
    static constexpr int32_t REGULAR_MATERIAL_SIZE = 12;
    static constexpr int32_t CRAZY_MATERIAL_START_INDEX = 12;
    static constexpr int32_t CRAZY_MATERIAL_SIZE = 16;
    static constexpr int32_t BLENDSHAPES_SIZE = 13;

    int32_t MaterialID = 0;
    // 0 to 100 by blend-shape index.
    std::array<float, BLENDSHAPES_SIZE> BlendShapeWeights{};

    static RabbitAppearance RandomAppearance(int32_t randomSeed);
    static RabbitAppearance TemporaryRandomAppearance(int32_t randomSeed);
    // Whether the two seeds give the same regular skin.
    static bool RandomSkinsMatch(int32_t seedA, int32_t seedB);
    // The first draw below maxValue of a generator with this seed.
    static int32_t ValueForSeed(int32_t seed, int32_t maxValue);
    // A seed whose first draw is the next value (offsetDir +1 or -1, wrapping within the set) after
    // currentSeed's, searched among currentSeed / 2 + 1 ... + 99. None: seed 1 and false.
    static bool GetSeedThatProducesNextValue(int32_t currentSeed, int32_t offsetDir, int32_t maxValueInSet,
                                             int32_t& seed);
};

}  // namespace tessel
