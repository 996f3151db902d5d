#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// The phone edition's manager of play over the local network, kept as the player facade's
// multiplayer mode expects it: its role, its object and a lost-connection event. Nothing here
// connects, so stopping does nothing and the event is never raised.
class LiteNetLibAutoNetworkManager : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Event<>> OnLostConnectionToHost;

    bool isHost = false;

    platform::Entity* gameObject() const { return entity(); }
    void StopHost() {}
    void StopClient() {}
};

}  // namespace tessel
