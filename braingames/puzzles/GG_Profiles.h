#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tessel {

// The profiles of the 81 gear and groove pairs. Gears 0-8 have two teeth, 9-29 three, 30-51 four and
// 52-80 five. Within a series each gear's teeth spell a different word of three tooth sizes, and
// entry i of its profile names the first i + 1 teeth, so two gears of a series that part at tooth k
// differ in every entry from k to the last tooth; the entries past the teeth are 0. Any groove of the
// series then stops any other gear of it at a tooth the gear animations show.
class GG_Profiles {
public:
    static constexpr int32_t kCount = 81;
    static constexpr int32_t kToothSizes = 3;
    // The gear animations: a whole turn into the groove, or stuck at the first tooth (0) or after one
    // to four teeth (A to D), per series.
    static constexpr std::array<std::string_view, 19> kGearStates = {
        "2Full", "3Full", "4Full", "5Full", "20", "30", "40", "50", "2A", "2B",
        "3A",    "3B",    "4A",    "4B",    "4C", "5A", "5B", "5C", "5D"};

    static constexpr int32_t Series(int32_t index) {
        return index < 9 ? 2 : index < 30 ? 3 : index < 52 ? 4 : 5;
    }
    // 0, 1 or 2: the size of tooth `tooth` (0 to the series - 1).
    static constexpr int32_t Tooth(int32_t index, int32_t tooth) {
        const int32_t series = Series(index);
        int32_t word = index - FirstOf(series);
        for (int32_t i = series - 1; i > tooth; --i) {
            word /= kToothSizes;
        }
        return word % kToothSizes;
    }
    static constexpr std::array<int32_t, 5> Profile(int32_t index) {
        std::array<int32_t, 5> profile{};
        int32_t prefix = 0;
        for (int32_t tooth = 0; tooth < Series(index); ++tooth) {
            prefix = prefix * kToothSizes + Tooth(index, tooth);
            profile[static_cast<size_t>(tooth)] = (tooth + 1) * 1000 + prefix;
        }
        return profile;
    }

private:
    static constexpr int32_t FirstOf(int32_t series) {
        return series == 2 ? 0 : series == 3 ? 9 : series == 4 ? 30 : 52;
    }
};

}  // namespace tessel
