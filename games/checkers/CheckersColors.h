#pragma once

#include <cstdint>
#include <optional>

namespace tessel {

// The numbers are stored in the board's JSON form and sent with every click; never renumber them.
enum class CheckerColor : int32_t { White = 0, Black = 1 };
enum class SquareColor : int32_t { White = 0, Black = 1 };
enum class UserColor : int32_t { White = 0, Black = 1, Inactive = 2 };

inline CheckerColor OtherColor(CheckerColor color) {
    return color == CheckerColor::White ? CheckerColor::Black : CheckerColor::White;
}

inline const char* ColorName(CheckerColor color) {
    return color == CheckerColor::White ? "White" : "Black";
}

// The side a seat plays for, or none for a spectator.
inline std::optional<CheckerColor> CheckerColorOf(UserColor user) {
    switch (user) {
        case UserColor::White:
            return CheckerColor::White;
        case UserColor::Black:
            return CheckerColor::Black;
        default:
            return std::nullopt;
    }
}

inline UserColor UserColorOf(CheckerColor color) {
    return color == CheckerColor::White ? UserColor::White : UserColor::Black;
}

}  // namespace tessel

namespace Checkers {
using tessel::CheckerColor;
using tessel::SquareColor;
using tessel::UserColor;
}  // namespace Checkers
