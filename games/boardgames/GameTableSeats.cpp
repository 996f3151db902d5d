#include "games/boardgames/GameTableSeats.h"

#include <string>

#include "games/boardgames/GameTableSeat.h"
#include "home/TesselPositionController.h"
#include "platform/core/PerDevice.h"
#include "platform/log/Log.h"
#include "platform/relay/RelayClient.h"
#include "rooms/room/PeerValues.h"

namespace tessel::boardgames {

namespace {

using Position::TesselPositionController;

platform::PerDevice<std::shared_ptr<GameTableSeats>> g_Seats;

// Of two claims, the one the service took first; the lower actor number where either order is
// unknown (a player whose properties came before the numbering, as seen by a late joiner).
bool ComesFirst(uint64_t order, int actor, uint64_t otherOrder, int otherActor) {
    if (order == 0 || otherOrder == 0 || order == otherOrder) {
        return actor < otherActor;
    }
    return order < otherOrder;
}

}  // namespace

GameTableSeats& GameTableSeats::Current() {
    std::shared_ptr<GameTableSeats>& seats = *g_Seats;
    if (!seats) {
        seats = std::make_shared<GameTableSeats>();
        seats->Follow(platform::relay::RelayClient::Current());
    }
    return *seats;
}

void GameTableSeats::Follow(platform::relay::RelayClient& client) {
    m_Client = &client;
    // The handlers find the holders through the device they run for, so none outlives them.
    client.OnJoinedRoom.Add([] { Current().Reset(Current().m_Client->CurrentRoom()); });
    client.OnLeftRoom.Add([] {
        // A claim belongs to the room it was made in.
        Current().m_Client->SetLocalPlayerProperties({{kClaimProperty, nullptr}});
        Current().Reset(nullptr);
    });
    client.OnPlayerEnteredRoom.Add([](const platform::relay::Player& player) { Current().Update(player); });
    client.OnPlayerPropertiesChanged.Add([](const platform::relay::Player& player,
                                            const platform::relay::Value&) { Current().Update(player); });
    client.OnPlayerLeftRoom.Add(
        [](const platform::relay::Player& player) { Current().Forget(player.actorNumber); });
    Reset(client.CurrentRoom());
}

void GameTableSeats::Reset(const platform::relay::Room* room) {
    m_Claims.clear();
    if (room) {
        for (const auto& [actor, player] : room->players) {
            Update(player);
        }
    }
    Settle();
}

std::optional<int32_t> GameTableSeats::ClaimedSeatOf(const platform::relay::Player& player) {
    const auto* claim = PeerValues::Find(player.customProperties, kClaimProperty);
    const auto seat = claim ? PeerValues::Int32Of(*claim) : std::nullopt;
    return seat && *seat >= 0 && *seat < kSeatCount ? seat : std::nullopt;
}

void GameTableSeats::Update(const platform::relay::Player& player) {
    const std::optional<int32_t> published = GameTableSeatOf(player);
    const bool atTheTable = published && *published >= 0 && *published < kSeatCount;
    // This device states its own player's claim once, when they sit down on another seat: the claim
    // and the service's number for it stay with the player while they walk about the room, so that
    // a device joining later reads the same claims as those that saw them made.
    if (m_Client && m_Client->InRoom() && player.actorNumber == m_Client->LocalActorNumber() && atTheTable &&
        ClaimedSeatOf(player) != published) {
        m_Client->SetLocalPlayerProperties({{kClaimProperty, *published}});
        return;  // the write comes back here with the claim
    }
    Claim claim;
    if (const std::optional<int32_t> claimed = ClaimedSeatOf(player)) {
        claim = {*claimed, player.OrderOf({kClaimProperty})};
    } else if (atTheTable) {
        // An older app states no claim: its table seat counts from when it was published.
        claim = {*published, player.OrderOf({TesselPositionController::kLocationProperty,
                                             TesselPositionController::kSeatProperty})};
    } else {
        return;  // elsewhere in the room: an earlier claim stays
    }
    auto found = m_Claims.find(player.actorNumber);
    if (found != m_Claims.end() && found->second.seat == claim.seat) {
        return;
    }
    m_Claims[player.actorNumber] = claim;
    Settle();
    if (!atTheTable) {
        return;
    }
    if (const std::optional<int> holder = HolderOf(claim.seat); holder && *holder != player.actorNumber) {
        platform::Log::Info("[Table] Seat " + std::to_string(claim.seat) + " is held by player " +
                            std::to_string(*holder) + "; player " + std::to_string(player.actorNumber) +
                            " only watches from it");
    }
}

void GameTableSeats::Forget(int actorNumber) {
    if (m_Claims.erase(actorNumber) > 0) {
        Settle();
    }
}

void GameTableSeats::Settle() {
    std::map<int32_t, int> holders;
    for (const auto& [actor, claim] : m_Claims) {
        auto held = holders.find(claim.seat);
        if (held == holders.end() ||
            ComesFirst(claim.order, actor, m_Claims.at(held->second).order, held->second)) {
            holders[claim.seat] = actor;
        }
    }
    if (holders == m_Holders) {
        return;
    }
    m_Holders = std::move(holders);
    OnHoldersChanged.Invoke();
}

std::optional<int> GameTableSeats::HolderOf(int32_t seat) const {
    auto found = m_Holders.find(seat);
    return found == m_Holders.end() ? std::nullopt : std::optional<int>(found->second);
}

std::optional<int32_t> GameTableSeats::SeatHeldBy(int actorNumber) const {
    for (const auto& [seat, actor] : m_Holders) {
        if (actor == actorNumber) {
            return seat;
        }
    }
    return std::nullopt;
}

std::optional<int32_t> GameTableSeats::LocalSeat() const {
    return m_Client && m_Client->InRoom() ? SeatHeldBy(m_Client->LocalActorNumber()) : std::nullopt;
}

}  // namespace tessel::boardgames
