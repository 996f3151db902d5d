#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/checkers/GameController.h"
#include "games/checkers/board/BoardController.h"
#include "games/checkers/room/CheckersNetworkController.h"
#include "games/checkers/room/CheckersRoomTemplate.h"
#include "games/checkers/room/UiViewController.h"
#include "games/testing/SoundRecorder.h"
#include "games/testing/TableRoomPeers.h"
#include "platform/core/Device.h"
#include "platform/core/Simulation.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "platform/testing/RelayPeers.h"

namespace tessel::checkerstesting {

// Several people around the checkers table of one shared relay room (see TableRoomPeers), every
// device with its own model, board, relay layer and panels, and its sounds recorded.
struct CheckersRoomPeers : testing::TableRoomPeers {
    static constexpr const char* kRoom = "CheckersRoom";
    static constexpr int kSpectatorSeat = 2;
    // Long enough for a deal (24 pieces) to end.
    static constexpr int kDealFrames = 240;

    std::vector<std::unique_ptr<testing::SoundRecorder>> sounds;

    CheckersRoomPeers() : TableRoomPeers(kRoom, CheckersRoomTemplate::kTemplate, glm::vec3(0, 0.75f, 0.45f)) {
        CheckersRoomTemplate::Register();
    }
    ~CheckersRoomPeers() { platform::relay::RelayService::Shared().SetLatencyFrames(0); }

    // A person who joins the room and sits on a seat (see TableRoomPeers), their sounds recorded.
    platform::Device& Join(int seat) {
        platform::Device& device = TableRoomPeers::Join(seat);
        sounds.push_back(std::make_unique<testing::SoundRecorder>(device));
        return device;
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
