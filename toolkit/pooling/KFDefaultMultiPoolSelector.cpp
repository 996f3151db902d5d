/*
 * Draws one of the given names with equal chance, using a generator kept per device and made on
 * the first draw.
 */
#include "toolkit/pooling/KFDefaultMultiPoolSelector.h"

namespace Kettleforge::Pooling {

std::mt19937& KFDefaultMultiPoolSelector::Rnd() {
    std::optional<std::mt19937>& generator = rnd.Get();
    if (!generator) {
        // Default construction starts from the standard fixed seed, so a fresh generator repeats
        // the same sequence.
        generator.emplace();
    }
    return *generator;
}

std::string KFDefaultMultiPoolSelector::Select(const std::vector<std::string>& choices) {
    if (choices.empty()) {
        return {};
    }
    std::uniform_int_distribution<size_t> pick(0, choices.size() - 1);
    return choices[pick(Rnd())];
}

}  // namespace Kettleforge::Pooling
