/*
 * Derives a player's seat at the game table from two custom properties, location and seat. The
 * room overload only looks the player up and passes them to the other one.
 */
#include "games/boardgames/GameTableSeat.h"

#include "app/position/UserPosition.h"
#include "home/TesselPositionController.h"
#include "platform/relay/RelayTypes.h"
#include "rooms/room/PeerValues.h"

namespace tessel::boardgames {

using Position::TesselPositionController;

std::optional<int32_t> GameTableSeatOf(const platform::relay::Player& player) {
    const auto* location =
        PeerValues::Find(player.customProperties, TesselPositionController::kLocationProperty);
    const auto* seat = PeerValues::Find(player.customProperties, TesselPositionController::kSeatProperty);
    if (!location || !seat) {
        return std::nullopt;
    }
    const auto where = PeerValues::Int32Of(*location);
    // A seat number counts only together with the table's location, so the same number published
    // from anywhere else gives none.
    if (!where || *where != static_cast<int32_t>(Position::UserPosition::ThirdPartyTable)) {
        return std::nullopt;
    }
    return PeerValues::Int32Of(*seat);
}

std::optional<int32_t> GameTableSeatOf(const platform::relay::Room* room, int actorNumber) {
    const platform::relay::Player* player = room ? room->GetPlayer(actorNumber) : nullptr;
    return player ? GameTableSeatOf(*player) : std::nullopt;
}

}  // namespace tessel::boardgames
