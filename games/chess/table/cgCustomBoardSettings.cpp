/*
 * Stores one start position per board size and generates those that are asked for before being
 * added. Both ways in use the key from GetKey, and the first list under a key stays, so
 * AddPiecePlacement has an effect only before the first GetPiecePlacements of that size.
 */
#include "games/chess/table/cgCustomBoardSettings.h"

#include <algorithm>
#include <array>

#include "platform/math/Rounding.h"

namespace tessel {

std::string cgCustomBoardSettings::GetKey(int32_t width, int32_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

void cgCustomBoardSettings::AddPiecePlacement(int32_t width, int32_t height, std::vector<int8_t> placements) {
    PiecePlacements->try_emplace(GetKey(width, height), std::move(placements));
}

const std::vector<int8_t>& cgCustomBoardSettings::GetPiecePlacements(int32_t width, int32_t height) {
    auto& stored = PiecePlacements.Get();
    const std::string key = GetKey(width, height);
    auto found = stored.find(key);
    if (found == stored.end()) {
        found = stored.emplace(key, _generate(width, height)).first;
    }
    // Map nodes do not move, so the reference stays valid when other sizes are added.
    return found->second;
}

std::vector<int8_t> cgCustomBoardSettings::_generate(int32_t width, int32_t height) {
    static constexpr std::array<int8_t, 8> backRow = {2, 3, 4, 5, 6, 4, 3, 2};
    const int32_t offset = std::max(0, platform::math::RoundToEvenInt(static_cast<double>(width - 8) / 2.0));
    std::vector<int8_t> placements;
    placements.reserve(static_cast<size_t>(std::max(0, width * height)));
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t column = 0; column < width; ++column) {
            const int32_t p = column - offset;
            int8_t code = 0;
            // On narrower boards the right end is cut off: at width 7, p stops at 6 and the last
            // rook is missing.
            if (p >= 0 && p < 8) {
                if (row == 0) {
                    code = static_cast<int8_t>(-backRow[static_cast<size_t>(p)]);
                } else if (row == 1) {
                    // Tested before the white rows, so on a board of height 2 row 1 holds black
                    // pawns.
                    code = -1;
                } else if (row == height - 1) {
                    code = backRow[static_cast<size_t>(p)];
                } else if (row == height - 2) {
                    code = 1;
                }
            }
            placements.push_back(code);
        }
    }
    return placements;
}

}  // namespace tessel
