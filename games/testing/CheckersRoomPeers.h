#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/checkers/GameController.h"
#include "games/checkers/board/BoardController.h"
#include "games/checkers/room/CheckersNetworkController.h"
#include "games/checkers/room/CheckersRoomTemplate.h"
#include "games/checkers/room/UiViewController.h"
#include "games/chess/testing/ChessRoomPeers.h"
#include "games/testing/SoundRecorder.h"
#include "platform/core/Device.h"
#include "platform/core/Simulation.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "platform/testing/RelayPeers.h"

namespace tessel::checkerstesting {

// Several people around the checkers table of one shared relay room, each on a device of their own.
// Each person sits on a seat of the game table (publishing it as the room controller does) before the
// table is made; the master client creates the networked table, and every device runs its own copy
// with its own model, board, relay layer and panels. Time runs in frames of 1/72 s.
struct CheckersRoomPeers {
    static constexpr const char* kRoom = "CheckersRoom";
    static constexpr int kSpectatorSeat = 2;
    // Long enough for a deal (24 pieces) to end.
    static constexpr int kDealFrames = 300;

    platform::Simulation sim;
    std::vector<platform::Device*> people;
    std::vector<std::unique_ptr<testing::SoundRecorder>> sounds;

    CheckersRoomPeers() { CheckersRoomTemplate::Register(); }
    ~CheckersRoomPeers() { platform::relay::RelayService::Shared().SetLatencyFrames(0); }

    // A person who joins the room and sits on a seat of the game table (a negative seat: away from it).
    platform::Device& Join(int seat) {
        platform::Device& device = sim.AddDevice();
        people.push_back(&device);
        sounds.push_back(std::make_unique<testing::SoundRecorder>(device));
        platform::testing::JoinRoom(sim, device, kRoom);
        if (seat >= 0) {
            chesstesting::ChessRoomPeers::Sit(device, seat);
        }
        sim.StepFrames(2);
        return device;
    }

    // The master client creates the table for everyone; each table starts on its device's next frame.
    void CreateTable() {
        people.front()->Run([] {
            platform::relay::RelayClient::Current().InstantiateSceneObject(
                CheckersRoomTemplate::kTemplate, glm::vec3(0, 0.75f, 0.45f), glm::quat(1, 0, 0, 0));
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

    CheckersNetworkController* Network(size_t person) {
        return On(person, [] { return CheckersNetworkController::Instance(); });
    }
    Checkers::UiViewController* Ui(size_t person) {
        CheckersNetworkController* network = Network(person);
        return network ? network->m_Ui.Get() : nullptr;
    }
    Checkers::GameController* Game(size_t person) {
        CheckersNetworkController* network = Network(person);
        return network ? network->m_GameController.Get() : nullptr;
    }
    BoardController* Board(size_t person) {
        CheckersNetworkController* network = Network(person);
        return network ? network->m_Board.Get() : nullptr;
    }
    Checkers::Core* Model(size_t person) {
        Checkers::GameController* game = Game(person);
        return game ? game->CoreInstance.get() : nullptr;
    }
    platform::relay::RelayClient& Relay(size_t person) {
        return platform::testing::ClientOf(*people.at(person));
    }
    platform::relay::Value RoomProperties() {
        return platform::relay::RelayService::Shared().RoomProperties(kRoom).value_or(
            platform::relay::Value());
    }
    void SetRoomProperties(size_t person, const platform::relay::Value& changes) {
        On(person, [&] { Relay(person).SetRoomProperties(changes); });
    }

    // A click as the person's pointer sends it: with their seat's colour, through the relay layer.
    void ClickPiece(size_t person, int32_t id) {
        On(person, [&] { Game(person)->Relay->ClickChecker(id, Game(person)->CurrentUserColor); });
    }
    void ClickSquare(size_t person, int32_t id) {
        On(person, [&] { Game(person)->Relay->ClickSquare(id, Game(person)->CurrentUserColor); });
    }
    // Sends a remote call of the table from a person's client with any arguments.
    template <typename... A>
    void SendCall(size_t person, const char* name, A... args) {
        On(person, [&] {
            Network(person)->GetComponent<platform::relay::NetworkView>()->Call(
                name, platform::relay::CallTarget::All, args...);
        });
    }

    // Where every piece of a person's model stands: "id@square" (a "k" for a king), by id.
    std::string Pieces(size_t person) {
        Checkers::Core* model = Model(person);
        if (!model) {
            return "(no game)";
        }
        std::vector<std::pair<int32_t, std::string>> pieces;
        for (const auto& [id, checker] : model->CheckersMap()) {
            pieces.emplace_back(id, std::to_string(id) + "@" + std::to_string(checker->Square->Id) +
                                        (checker->IsSuperChecker ? "k" : ""));
        }
        std::sort(pieces.begin(), pieces.end());
        std::string text;
        for (const auto& [id, piece] : pieces) {
            text += (text.empty() ? "" : " ") + piece;
        }
        return text;
    }
};

}  // namespace tessel::checkerstesting
