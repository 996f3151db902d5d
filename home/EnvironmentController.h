#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// The home room's backdrop controller. So far it holds the backdrops a shared room carries by number.
class EnvironmentController {
public:
    enum class EnvironmentType : int32_t {
        None = 0,
        Mountains = 1,
        Meadow = 2,
        Desert = 3,
        Ocean = 4,
    };
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::EnvironmentController::EnvironmentType> {
    using E = tessel::EnvironmentController::EnvironmentType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::None, "None"},     {E::Mountains, "Mountains"}, {E::Meadow, "Meadow"},
        {E::Desert, "Desert"}, {E::Ocean, "Ocean"},
    };
};
