#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/Event.h"

namespace platform::relay {
class RelayClient;
struct Player;
struct Room;
}  // namespace platform::relay

namespace tessel::boardgames {

// Who holds each seat of the room's game table. Every device works the holders out alike from the
// players' position properties, so a device that publishes someone else's seat (an old or modified
// app) only watches from it:
//   - a player claims the table seat they publish (their device states the claim in kClaimProperty);
//     of the claims on one seat, the one the relay service took first holds it (the lower actor
//     number where the order is not known);
//   - the claim lasts until the player publishes another seat of the table or leaves the room, so
//     walking elsewhere in the room keeps the seat, and a seat whose holder gave it up passes to the
//     next claimant still on it.
class GameTableSeats {
public:
    static constexpr int32_t kSeatCount = 4;
    // The player property in which each device states the seat its own player claimed last.
    static constexpr const char* kClaimProperty = "GameTableSeatClaim";

    // The holders of the calling device's room, followed from the first call on.
    static GameTableSeats& Current();

    std::optional<int> HolderOf(int32_t seat) const;
    std::optional<int32_t> SeatHeldBy(int actorNumber) const;
    // The seat this device's own player holds.
    std::optional<int32_t> LocalSeat() const;

    // Raised on this device whenever a seat changes hands.
    platform::Event<> OnHoldersChanged;

private:
    struct Claim {
        int32_t seat = -1;
        uint64_t order = 0;  // the service's number of the change that made it; 0 when unknown
    };

    static std::optional<int32_t> ClaimedSeatOf(const platform::relay::Player& player);
    void Follow(platform::relay::RelayClient& client);
    void Reset(const platform::relay::Room* room);
    void Update(const platform::relay::Player& player);
    void Forget(int actorNumber);
    void Settle();

    platform::relay::RelayClient* m_Client = nullptr;
    std::map<int, Claim> m_Claims;     // by actor number
    std::map<int32_t, int> m_Holders;  // seat to actor number
};

}  // namespace tessel::boardgames
