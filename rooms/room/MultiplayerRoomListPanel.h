#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// A panel listing the relay lobby's rooms: showing it connects to the relay service, whose lobby
// then sends the list.
class MultiplayerRoomListPanel : public platform::Behaviour {
public:
    // Connects when the relay client is disconnected ("Connecting via refresh").
    static void ConnectForRoomList();

protected:
    void OnEnable() override;
};

}  // namespace tessel
