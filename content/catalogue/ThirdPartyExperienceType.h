#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// How a partner experience is hosted: at the experience table, in the experience room, elsewhere in
// the home, in its own scene or as another application.
enum class ThirdPartyExperienceType : int32_t {
    Tabletop = 0,
    Room = 1,
    OtherLocationInHome = 2,
    NewScene = 3,
    DeepLink = 4,
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::ThirdPartyExperienceType> {
    using E = tessel::ThirdPartyExperienceType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::Tabletop, "Tabletop"}, {E::Room, "Room"},         {E::OtherLocationInHome, "OtherLocationInHome"},
        {E::NewScene, "NewScene"}, {E::DeepLink, "DeepLink"},
    };
};
