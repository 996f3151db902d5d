#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// What a partner experience can be used with, as a bit set.
enum class PlatformFlags : int32_t {
    None = 0,
    HandTrackingSupported = 1,
    MultiplayerSupported = 2,
};

constexpr PlatformFlags operator|(PlatformFlags a, PlatformFlags b) {
    return static_cast<PlatformFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr PlatformFlags operator&(PlatformFlags a, PlatformFlags b) {
    return static_cast<PlatformFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// True when every bit of `flag` is set in `flags`.
constexpr bool HasFlag(PlatformFlags flags, PlatformFlags flag) {
    return (flags & flag) == flag;
}

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::PlatformFlags> {
    using E = tessel::PlatformFlags;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::HandTrackingSupported, "HandTrackingSupported"},
        {E::MultiplayerSupported, "MultiplayerSupported"},
    };
};
