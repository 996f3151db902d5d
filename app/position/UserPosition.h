#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel::Position {

// The named places of the home room. The number is what a shared room publishes for a player's
// place; the name is the analytics detail of a move and what tutorial steps name.
enum class UserPosition : int32_t {
    Entertainment = 0,
    Family = 1,
    Health = 2,  // the porch with the porch TV
    Travel = 3,
    InitialSpawn = 4,
    Hallway1 = 5,
    Hallway2 = 6,
    Hallway3 = 7,
    Hallway4 = 8,
    Hallway5 = 9,
    Balcony1 = 10,
    Balcony2 = 11,
    Balcony3 = 12,
    Balcony4 = 13,
    Balcony5 = 14,
    MediaPlayer = 15,  // inside the VR video player
    ThirdPartyRoom = 16,
    ThirdPartyTable = 17,
    None = 18,            // no position
    SphericalPhoto = 19,  // inside the 360-photo sphere
};

// How a position is used; a move never switches the collider or probe of an `Immersed` one.
enum class PositionState : int32_t {
    None = 0,
    Outside = 1,
    Important = 2,
    Immersed = 3,
};

}  // namespace tessel::Position

template <>
struct platform::EnumNames<tessel::Position::UserPosition> {
    using E = tessel::Position::UserPosition;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::Entertainment, "Entertainment"},
        {E::Family, "Family"},
        {E::Health, "Health"},
        {E::Travel, "Travel"},
        {E::InitialSpawn, "InitialSpawn"},
        {E::Hallway1, "Hallway1"},
        {E::Hallway2, "Hallway2"},
        {E::Hallway3, "Hallway3"},
        {E::Hallway4, "Hallway4"},
        {E::Hallway5, "Hallway5"},
        {E::Balcony1, "Balcony1"},
        {E::Balcony2, "Balcony2"},
        {E::Balcony3, "Balcony3"},
        {E::Balcony4, "Balcony4"},
        {E::Balcony5, "Balcony5"},
        {E::MediaPlayer, "MediaPlayer"},
        {E::ThirdPartyRoom, "ThirdPartyRoom"},
        {E::ThirdPartyTable, "ThirdPartyTable"},
        {E::None, "None"},
        {E::SphericalPhoto, "SphericalPhoto"},
    };
};

template <>
struct platform::EnumNames<tessel::Position::PositionState> {
    using E = tessel::Position::PositionState;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::Outside, "Outside"},
        {E::Important, "Important"},
        {E::Immersed, "Immersed"},
    };
};
