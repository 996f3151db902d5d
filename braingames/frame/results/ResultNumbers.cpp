/*
 * Turns result values into text, with one overload for whole numbers and one for floats.
 */
#include "braingames/frame/results/ResultNumbers.h"

#include "platform/text/NumberFormat.h"

namespace tessel {

std::string ResultNumberText(int32_t value) {
    return std::to_string(value);
}

std::string ResultNumberText(float value) {
    return platform::text::FormatNumber(value);
}

}  // namespace tessel
