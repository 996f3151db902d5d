#pragma once

#include <cstdint>
#include <string>

namespace tessel {

// The number texts of the brain games' results panels and progress page: whole numbers as plain
// digits, floats in their shortest general form (at most seven significant digits, no trailing
// zeros, a point only with decimals): 66.67, 8.57, 60, 27.83333.
std::string ResultNumberText(int32_t value);
std::string ResultNumberText(float value);

}  // namespace tessel
