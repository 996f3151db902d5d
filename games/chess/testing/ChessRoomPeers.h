#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/position/UserPosition.h"
#include "games/boardgames/AudioController.h"
#include "games/chess/room/ChessNetworkController.h"
#include "games/chess/room/ChessRoomTemplate.h"
#include "games/chess/room/ChessUiViewController.h"
#include "games/chess/table/cgChessBoardScript.h"
#include "games/chess/table/cgChessPieceScript.h"
#include "games/chess/table/cgSquareScript.h"
#include "home/TesselPositionController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Device.h"
#include "platform/core/Simulation.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "platform/testing/RelayPeers.h"

namespace tessel::chesstesting {

// Several people around the chess table of one shared relay room, each on a device of their own.
// Each person sits on a seat of the game table (publishing it as the room controller does) before
// the table is made; the master client creates the networked table, and every device runs its own
// copy with its own board, network layer and panels.
struct ChessRoomPeers {
    static constexpr const char* kRoom = "ChessRoom";
    static constexpr int kSpectatorSeat = 2;

    platform::Simulation sim;
    std::vector<platform::Device*> people;

    ChessRoomPeers() { ChessRoomTemplate::Register(); }

    // A person who joins the room and sits on a seat of the game table (a negative seat: away from it).
    platform::Device& Join(int seat) {
        platform::Device& device = sim.AddDevice();
        people.push_back(&device);
        platform::testing::JoinRoom(sim, device, kRoom);
        if (seat >= 0) {
            Sit(device, seat);
        }
        sim.StepFrames(2);
        return device;
    }

    static void Sit(platform::Device& device, int seat) {
        device.Run([seat] {
            Position::TesselPositionController::CurrentUserPosition = Position::UserPosition::ThirdPartyTable;
            Position::TesselPositionController::CurrentUserPositionIndex = seat;
            platform::relay::RelayClient::Current().SetLocalPlayerProperties(
                {{Position::TesselPositionController::kLocationProperty,
                  static_cast<int32_t>(Position::UserPosition::ThirdPartyTable)},
                 {Position::TesselPositionController::kSeatProperty, seat}});
        });
    }

    // The master client creates the table for everyone; each table starts on its device's next frame.
    void CreateTable() {
        people.front()->Run([] {
            platform::relay::RelayClient::Current().InstantiateSceneObject(
                ChessRoomTemplate::kTemplate, glm::vec3(0, 0.8f, 0.55f), glm::quat(1, 0, 0, 0));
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

    ChessNetworkController* Network(size_t person) {
        return On(person, [] { return ChessNetworkController::Instance(); });
    }
    Chess::ChessUiViewController* Ui(size_t person) {
        return On(person, [] { return Chess::ChessUiViewController::getInstance(); });
    }
    cgChessBoardScript* Table(size_t person) {
        ChessNetworkController* network = Network(person);
        return network ? network->m_Board.Get() : nullptr;
    }
    platform::relay::RelayClient& Relay(size_t person) {
        return platform::testing::ClientOf(*people.at(person));
    }
    platform::relay::Value RoomProperties() {
        return platform::relay::RelayService::Shared().RoomProperties(kRoom).value_or(
            platform::relay::Value());
    }

    // The figure on a named square of a person's table picked, then dropped on another, through the
    // table's own operations.
    void Move(size_t person, const std::string& from, const std::string& to) {
        On(person, [&] {
            cgChessBoardScript* table = Table(person);
            const cgBoard& board = *table->_abstractBoard;
            table->_pieceDown(table->livePieceOn(table->squareAt(board.IndexFromCellName(from))));
        });
        sim.Advance(0.2);
        On(person, [&] {
            cgChessBoardScript* table = Table(person);
            table->_SelectMoveForPiece(table->squareAt(table->_abstractBoard->IndexFromCellName(to)));
        });
    }
    // The game on a person's board in the stored notation.
    std::string Game(size_t person) {
        return On(person, [&] {
            return cgNotation(*Table(person)->_abstractBoard)
                .writeFullNotation(cgNotation::NotationType::Algebraic, cgNotation::FormatType::None);
        });
    }
    // Gives a person's sounds a clip for each result, named after it.
    void GiveResultSounds(size_t person) {
        On(person, [] {
            AudioController* audio = AudioController::Instance();
            audio->WinAudioClip = std::make_shared<platform::AudioClip>("Win", 1.0f);
            audio->LoseAudioClip = std::make_shared<platform::AudioClip>("Lose", 1.0f);
        });
    }
};

}  // namespace tessel::chesstesting
