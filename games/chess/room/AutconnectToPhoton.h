#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace tessel {

// Puts a chess scene run on its own into the relay room "Chess": connects with game version "0.1",
// joins the lobby once connected, then joins the room or creates it (open, a leaver's cached events
// cleaned up).
class AutconnectToPhoton : public platform::Behaviour {
public:
    static constexpr const char* kGameVersion = "0.1";
    static constexpr const char* kRoomName = "Chess";

    // The relay room joined; another table's scene run on its own names its own.
    std::string m_RoomName = kRoomName;

    void OnConnectedToMaster();
    void OnJoinedLobby();
    void OnJoinedRoom();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tessel
