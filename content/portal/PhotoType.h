#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// How a family-portal photo is projected. The numbers travel in the "VrPhoto" player property and
// the names in the portal's answers, so both are fixed.
enum class PhotoType : int32_t {
    flat = 0,
    hemispherical = 1,
    spherical = 2,
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::PhotoType> {
    using E = tessel::PhotoType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::flat, "flat"},
        {E::hemispherical, "hemispherical"},
        {E::spherical, "spherical"},
    };
};
