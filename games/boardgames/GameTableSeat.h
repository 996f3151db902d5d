#pragma once

#include <cstdint>
#include <optional>

namespace platform::relay {
struct Player;
struct Room;
}  // namespace platform::relay

namespace tessel::boardgames {

// The seat (0 to 3) at the room's game table that a player publishes through their position
// properties, or none when they are elsewhere or publish something else.
std::optional<int32_t> GameTableSeatOf(const platform::relay::Player& player);
// The same for the room's player with this actor number; none outside a room or for a stranger.
std::optional<int32_t> GameTableSeatOf(const platform::relay::Room* room, int actorNumber);

}  // namespace tessel::boardgames
