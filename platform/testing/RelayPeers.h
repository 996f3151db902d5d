#pragma once

#include <string>

#include "platform/core/Device.h"
#include "platform/core/Simulation.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"

namespace platform::testing {

using relay::RelayClient;
using relay::RelaySettings;
using relay::RoomOptions;

inline RelayClient& ClientOf(Device& device) {
    RelayClient* client = nullptr;
    device.Run([&] { client = &relay::RelayClient::Current(); });
    return *client;
}

// Steps the simulation until `done` holds (at most `frames` frames); false when it never did.
template <typename F>
bool StepUntil(Simulation& sim, F done, int frames = 20) {
    for (int i = 0; i < frames && !done(); ++i) {
        sim.Step(1.0 / 72.0);
    }
    return done();
}

// Connects the device's client, waits for the lobby, then joins or creates the room.
inline bool JoinRoom(Simulation& sim, Device& device, const std::string& room,
                     const RoomOptions& options = {}, const std::string& nickName = "") {
    RelayClient& client = ClientOf(device);
    device.Run([&] {
        client.SetNickName(nickName.empty() ? device.Name() : nickName);
        if (!client.IsConnected()) {
            client.Connect(RelaySettings{}, "0.1");
        }
    });
    if (!StepUntil(sim, [&] { return client.InLobby(); })) {
        return false;
    }
    device.Run([&] { client.JoinOrCreateRoom(room, options); });
    return StepUntil(sim, [&] { return client.InRoom(); });
}

}  // namespace platform::testing
