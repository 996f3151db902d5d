/*
 * Turns a seed into a look, and searches for seeds that give a wanted skin. Both rest on one rule:
 * the skin is the generator's first draw, so a single draw answers skin questions without building
 * the whole look.
 */
#include "pet/rabbit/RabbitAppearance.h"

#include "pet/rabbit/SeededRandom.h"

namespace tessel {
namespace {

constexpr int32_t kCandidates = 99;

// The draw order is part of the result: skin first, then one draw each for shapes 1 and 4 to 12.
// Reordering or adding draws would change the look of existing seeds.
RabbitAppearance LookOf(int32_t seed, int32_t firstSkin, int32_t skins) {
    SeededRandom generator(seed);
    RabbitAppearance look;
    look.MaterialID = firstSkin + generator.Below(skins);
    for (int32_t index = 0; index < RabbitAppearance::BLENDSHAPES_SIZE; ++index) {
        if (index == 0) {
            look.BlendShapeWeights[index] = 100.0f;
        } else if (index == 2 || index == 3) {
            look.BlendShapeWeights[index] = 0.0f;  // these shapes never vary and take no draw
        } else {
            // Tens from 0 to 90; 100 occurs only at index 0.
            look.BlendShapeWeights[index] = static_cast<float>(generator.Below(10) * 10);
        }
    }
    return look;
}

}  // namespace

RabbitAppearance RabbitAppearance::RandomAppearance(int32_t randomSeed) {
    return LookOf(randomSeed, 0, REGULAR_MATERIAL_SIZE);
}

RabbitAppearance RabbitAppearance::TemporaryRandomAppearance(int32_t randomSeed) {
    return LookOf(randomSeed, CRAZY_MATERIAL_START_INDEX, CRAZY_MATERIAL_SIZE);
}

bool RabbitAppearance::RandomSkinsMatch(int32_t seedA, int32_t seedB) {
    return ValueForSeed(seedA, REGULAR_MATERIAL_SIZE) == ValueForSeed(seedB, REGULAR_MATERIAL_SIZE);
}

int32_t RabbitAppearance::ValueForSeed(int32_t seed, int32_t maxValue) {
    return SeededRandom(seed).Below(maxValue);
}

bool RabbitAppearance::GetSeedThatProducesNextValue(int32_t currentSeed, int32_t offsetDir,
                                                    int32_t maxValueInSet, int32_t& seed) {
    int32_t target = ValueForSeed(currentSeed, maxValueInSet) + offsetDir;
    if (target >= maxValueInSet) {
        target = 0;
    } else if (target < 0) {
        target = maxValueInSet - 1;
    }
    // Division truncates toward zero: 1001 searches 501 to 599, and -1001 searches -499 to -401.
    const int64_t base = currentSeed / 2;
    for (int64_t candidate = base + 1; candidate <= base + kCandidates; ++candidate) {
        if (ValueForSeed(static_cast<int32_t>(candidate), maxValueInSet) == target) {
            seed = static_cast<int32_t>(candidate);
            return true;
        }
    }
    seed = 1;
    return false;
}

}  // namespace tessel
