#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "app/position/UserPosition.h"
#include "home/TesselPositionController.h"
#include "platform/core/Device.h"
#include "platform/core/Simulation.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "platform/testing/RelayPeers.h"

namespace tessel::testing {

// Several people around a board game's table in one shared relay room, each on a device of their
// own. Each person sits on a seat of the game table (publishing it as the room controller does) before
// the table is made; the master client creates the networked table from its template, and every
// device runs its own copy. Time runs in frames of 1/72 s.
struct TableRoomPeers {
    const std::string room;
    const std::string tableTemplate;
    const glm::vec3 tablePosition;
    platform::Simulation sim;
    std::vector<platform::Device*> people;

    TableRoomPeers(std::string roomName, std::string templateName, glm::vec3 position)
        : room(std::move(roomName)), tableTemplate(std::move(templateName)), tablePosition(position) {}

    // A person who joins the room and sits on a seat of the game table (a negative seat: away from it).
    platform::Device& Join(int seat) {
        platform::Device& device = sim.AddDevice();
        people.push_back(&device);
        platform::testing::JoinRoom(sim, device, room);
        if (seat >= 0) {
            Sit(device, seat);
        }
        sim.StepFrames(2);
        return device;
    }

    static void Sit(platform::Device& device, int seat) {
        GoTo(device, Position::UserPosition::ThirdPartyTable, seat);
    }

    // Puts a person on a seat of a place and publishes it, as the position controller does before it
    // tells its listeners.
    static void GoTo(platform::Device& device, Position::UserPosition position, int seat) {
        device.Run([position, seat] {
            Position::TesselPositionController::CurrentUserPosition = position;
            Position::TesselPositionController::CurrentUserPositionIndex = seat;
            platform::relay::RelayClient::Current().SetLocalPlayerProperties(
                {{Position::TesselPositionController::kLocationProperty, static_cast<int32_t>(position)},
                 {Position::TesselPositionController::kSeatProperty, seat}});
        });
    }

    // The master client creates the table for everyone; each table starts on its device's next frame.
    void CreateTable() {
        people.front()->Run([this] {
            platform::relay::RelayClient::Current().InstantiateSceneObject(tableTemplate, tablePosition,
                                                                           glm::quat(1, 0, 0, 0));
        });
        sim.StepFrames(3);
    }

    void Step(int frames = 3) { sim.StepFrames(frames); }

    template <typename F>
    auto On(size_t person, F work) {
        using R = decltype(work());
        if constexpr (std::is_void_v<R>) {
            people.at(person)->Run(work);
        } else {
            R result{};
            people.at(person)->Run([&] { result = work(); });
            return result;
        }
    }

    platform::relay::RelayClient& Relay(size_t person) {
        return platform::testing::ClientOf(*people.at(person));
    }
    platform::relay::Value RoomProperties() {
        return platform::relay::RelayService::Shared().RoomProperties(room).value_or(
            platform::relay::Value());
    }
};

}  // namespace tessel::testing
