/*
 * Keeps one shared reference to the current experience and ties the seats to it. On waking, an
 * object has the older one removed, makes itself current and then places its seats; on destruction
 * it puts the seats back unless a newer one has taken over. Player events are simply passed to
 * callbacks.
 */
#include "rooms/experiences/TesselThirdPartyExperience.h"

#include <algorithm>

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/relay/RelayClient.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel {

using Host = TesselThirdPartyExperienceController;

// Accepts null, so callers can pass a reference that may be empty.
bool TesselThirdPartyExperience::IsLive(const TesselThirdPartyExperience* experience) {
    return experience && !experience->entity()->IsDestroyPending();
}

void TesselThirdPartyExperience::Awake() {
    // Must come before the reference is replaced, because the older experience is found through
    // it.
    RemoveOlderExperience();
    Host::CurrentThirdPartyExperience = platform::Ref<TesselThirdPartyExperience>(this);
    if (m_Data.ExperienceType == ThirdPartyExperienceType::NewScene) {
        return;
    }
    ClaimSeats();
}

// One experience at a time: the master client removes the older one for everybody.
void TesselThirdPartyExperience::RemoveOlderExperience() {
    TesselThirdPartyExperience* older = Host::LiveExperience();
    auto& relay = platform::relay::RelayClient::Current();
    if (older && older != this && relay.IsMasterClient()) {
        relay.Destroy(older->entity());
    }
}

void TesselThirdPartyExperience::ClaimSeats() {
    PositionControllerView& positions = Seam<PositionControllerView>::Get();
    // The count must match exactly: three or five seats lead to a reset just as none do. It also
    // keeps the copy below within the fixed-size array.
    if (userPositions.size() != PositionControllerView::SeatPoints().size()) {
        positions.ResetThirdPartySpawnPoints(m_Data.ExperienceType);
        return;
    }
    PositionControllerView::SeatPoints seats;
    std::copy(userPositions.begin(), userPositions.end(), seats.begin());
    positions.SetThirdPartySpawnPoints(seats, m_Data.ExperienceType);
}

void TesselThirdPartyExperience::OnDestroy() {
    PositionControllerView& positions = Seam<PositionControllerView>::Get();
    // A newer experience that replaced this one has placed its own seats already.
    TesselThirdPartyExperience* current = Host::LiveExperience();
    // If A is destroyed while B is current, B's seats stay. With no live experience, or with this
    // one still current, the seats are reset.
    bool replaced = current && current != this;
    if (positions.Exists() && !replaced) {
        positions.ResetThirdPartySpawnPoints(m_Data.ExperienceType);
    }
}

void TesselThirdPartyExperience::PlayerJoinedAtPosition(const platform::relay::Player& player,
                                                        int32_t positionIndex) {
    // The callback is optional, and calling an empty std::function would throw.
    if (m_OnPlayerJoinedAtPosition) {
        m_OnPlayerJoinedAtPosition(player, positionIndex);
    }
}

void TesselThirdPartyExperience::PlayerLeft(const platform::relay::Player& player) {
    if (m_OnPlayerLeft) {
        m_OnPlayerLeft(player);
    }
}

}  // namespace tessel
