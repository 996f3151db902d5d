#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content/catalogue/ThirdPartyExperienceData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/relay/RelayTypes.h"

namespace platform {
class Entity;
}

namespace tessel {

// On the root of every partner experience, a networked object the relay service creates on each
// device of the room. The newest experience object is the current one: when one wakes, the master
// client removes an older one for everybody, and an object with exactly four seat points gives them
// to the experience table or room while it lives.
class TesselThirdPartyExperience : public platform::Behaviour {
public:
    ThirdPartyExperienceData m_Data;
    // The experience's own seats; exactly four replace the seats of its place.
    std::vector<platform::Ref<platform::Entity>> userPositions;
    std::function<void(const platform::relay::Player&, int32_t)> m_OnPlayerJoinedAtPosition;
    std::function<void(const platform::relay::Player&)> m_OnPlayerLeft;

    void PlayerJoinedAtPosition(const platform::relay::Player& player, int32_t positionIndex);
    void PlayerLeft(const platform::relay::Player& player);

    // True while the object exists and no destroy of it is pending.
    static bool IsLive(const TesselThirdPartyExperience* experience);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RemoveOlderExperience();
    void ClaimSeats();
};

}  // namespace tessel
