#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// How long a session of a partner experience typically lasts, as its content panel shows it.
enum class AverageTime : int32_t {
    None = 0,
    NoLength = 1,
    Short = 2,
    Medium = 3,
    Long = 4,
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::AverageTime> {
    using E = tessel::AverageTime;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::None, "None"},     {E::NoLength, "NoLength"}, {E::Short, "Short"},
        {E::Medium, "Medium"}, {E::Long, "Long"},
    };
};
