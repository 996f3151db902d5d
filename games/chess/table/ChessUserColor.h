#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// The colour the local user plays at the game table: seat 0 White, seat 1 Black, the other seats watch.
enum class ChessUserColor : int32_t { White = 0, Black = 1, Inactive = 2 };

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::ChessUserColor> {
    static constexpr platform::EnumEntry<tessel::ChessUserColor> entries[] = {
        {tessel::ChessUserColor::White, "White"},
        {tessel::ChessUserColor::Black, "Black"},
        {tessel::ChessUserColor::Inactive, "Inactive"}};
};
